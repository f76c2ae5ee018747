// A window draws a frame only when it would look different from the one it shows: an unchanged
// tree draws nothing new, and every kind of change that reaches the screen draws exactly one
// new frame (or one a step while it goes on).
#include "engine/render/shown_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene2d/node2d.h"
#include "engine/scene2d/sprite.h"
#include "engine/ui/label.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A 2D node that draws one rectangle of a size of its own.
class Box : public Node2D {
public:
    explicit Box(std::string name = "Box") : Node2D(std::move(name)) {}
    void set_size(double size) {
        size_ = size;
        queue_redraw();
    }

protected:
    void _draw(DrawList& draw) override { draw.rect({0, 0, size_, size_}, colors::WHITE); }

private:
    double size_ = 10;
};

class ShownFrames : public test_support::EngineTest {
protected:
    ShownFrames() {
        eng().display().set_headless_size({200, 200});
        layer_ = root()->add_child(std::make_unique<CanvasLayer>("Ui", 1));
        box_ = root()->add_child(std::make_unique<Box>());
        picture_ = Texture::from_colors(2, 2, std::vector<Color>(4, colors::WHITE));
        sprite_ = layer_->add_child(std::make_unique<Sprite>("Sprite"));
        sprite_->set_texture(picture_);
        label_ = layer_->add_child(std::make_unique<Label>("Label"));
        label_->set_text("ready");
        step();
    }

    // Whether the next frame, after a step, would be drawn.
    bool next_frame_drawn() {
        step();
        return eng().display().prepare_frame(tree());
    }
    // Frames until the tree's look settles (at most `limit`), each of them drawn.
    int frames_until_unchanged(int limit = 600) {
        int drawn = 0;
        while (drawn < limit && next_frame_drawn()) ++drawn;
        return drawn;
    }

    CanvasLayer* layer_ = nullptr;
    Box* box_ = nullptr;
    Sprite* sprite_ = nullptr;
    Label* label_ = nullptr;
    std::shared_ptr<Texture> picture_;
};

TEST_F(ShownFrames, AnUnchangedTreeDrawsItsFirstFrameAndThenNoNewOne) {
    EXPECT_TRUE(eng().display().prepare_frame(tree()));
    for (int i = 0; i < 120; ++i) ASSERT_FALSE(next_frame_drawn()) << "frame " << i;
    // A window that lost what it showed draws again, once.
    eng().display().window_lost_frame();
    EXPECT_TRUE(eng().display().prepare_frame(tree()));
    EXPECT_FALSE(next_frame_drawn());
}

TEST_F(ShownFrames, EveryChangeThatReachesTheScreenDrawsOneNewFrame) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    int made = 0;
    const Case cases[] = {
        {"a move",
         [&] {
             box_->set_position({5, 5});
         }},
        {"a turn of the parent layer",
         [&] {
             layer_->set_offset({3, 0});
         }},
        {"the world's view",
         [&] {
             eng().display().set_canvas_transform({{1, 0}, {0, 1}, {4, 0}});
         }},
        {"a tint", [&] { box_->set_modulate(Color(1, 0, 0)); }},
        {"a tint of the item alone", [&] { sprite_->set_self_modulate(Color(0, 1, 0)); }},
        {"hidden", [&] { box_->hide(); }},
        {"shown again", [&] { box_->show(); }},
        {"a hidden layer", [&] { layer_->set_visible(false); }},
        {"the layer shown again", [&] { layer_->set_visible(true); }},
        {"drawn above another", [&] { sprite_->set_z_index(5); }},
        {"a drawing recorded anew", [&] { box_->set_size(20); }},
        {"a text", [&] { label_->set_text("steady"); }},
        {"a picture's pixels", [&] { picture_->pixels_changed(); }},
        {"a picture replaced", [&] { sprite_->set_texture(Texture::make_placeholder()); }},
        {"a material", [&] { box_->set_material(std::make_shared<Material>()); }},
        {"a material's parameter", [&] { box_->get_material()->set_param("flash_modifier", 1.0); }},
        {"the background", [&] { eng().display().clear_color = colors::BLACK; }},
        {"an item added", [&] { root()->add_child(std::make_unique<Box>("Box2")); }},
        {"an item freed", [&] { root()->find_child("Box2")->queue_free(); }},
        {"one freed and one made in its place",
         [&] {
             box_->queue_free();
             box_ = root()->add_child(std::make_unique<Box>("Box" + std::to_string(++made)));
         }},
    };
    ASSERT_TRUE(eng().display().prepare_frame(tree()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(next_frame_drawn());
        EXPECT_FALSE(next_frame_drawn());
    }
}

TEST_F(ShownFrames, ChangesThatLeaveTheLookAsItWasDrawNothing) {
    box_->set_material(std::make_shared<Material>());
    box_->get_material()->set_param("flash_modifier", 0.5);
    ASSERT_TRUE(eng().display().prepare_frame(tree()));
    box_->set_position(box_->get_position());
    box_->get_material()->set_param("flash_modifier", 0.5);
    label_->set_text(label_->get_text());
    // Hidden items are not drawn, so their changes are not seen.
    sprite_->hide();
    EXPECT_TRUE(next_frame_drawn());
    sprite_->set_position({40, 40});
    sprite_->set_modulate(Color(1, 0, 0));
    EXPECT_FALSE(next_frame_drawn());
}

TEST_F(ShownFrames, AnAnimationDrawsEveryFrameWhileItRunsAndThenStops) {
    ASSERT_TRUE(eng().display().prepare_frame(tree()));
    auto tween = box_->create_tween();
    tween->tween_method<double>(
        [this](const double& x) {
            box_->set_position({x, 0});
        },
        0, 60, 0.5);
    const int drawn = frames_until_unchanged();
    // Half a second of a 60th steps, give or take the first and the last.
    EXPECT_NEAR(drawn, 30, 2);
    EXPECT_FALSE(next_frame_drawn());
}

}  // namespace
