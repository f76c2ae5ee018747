// A frame that changes a small part of the screen is drawn only there, into the kept copy of
// the window's pixels, and the window then shows exactly what drawing the whole frame shows:
// checked pixel by pixel against a whole drawing, on windows of several sizes, with moves,
// new texts, pictures under a clip, a clip the change cuts into and an outlined picture.
#include "engine/render/retained_frame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/canvas_item.h"
#include "engine/render/material.h"
#include "engine/render/shown_frame.h"
#include "engine/render/texture.h"
#include "engine/render/uploaded_textures.h"
#include "engine/scene2d/node2d.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr double WIDTH = 1080;
constexpr double HEIGHT = 1920;

// A 2D node that draws what the test hands it.
class Painter : public Node2D {
public:
    explicit Painter(std::function<void(DrawList&)> paint, std::string name = "Painter")
        : Node2D(std::move(name)), paint_(std::move(paint)) {}
    void repaint(std::function<void(DrawList&)> paint) {
        paint_ = std::move(paint);
        queue_redraw();
    }

protected:
    void _draw(DrawList& draw) override { paint_(draw); }

private:
    std::function<void(DrawList&)> paint_;
};

// A window's pixels as the software renderer makes them: `pixels` wide, logical units 1080
// wide as the game's window has them.
struct SoftWindow {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<UploadedTextures> uploads;

    SoftWindow(int width, int height) {
        // Of the kept picture's own kind, so that both blend alike.
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(renderer, static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
        uploads = std::make_unique<UploadedTextures>(renderer);
    }
    ~SoftWindow() {
        uploads.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftWindow(const SoftWindow&) = delete;
    SoftWindow& operator=(const SoftWindow&) = delete;

    Uint32 pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

class RetainedFrames : public test_support::EngineTest {
protected:
    RetainedFrames() {
        eng().display().set_headless_size({WIDTH, HEIGHT});
        root()->add_child(std::make_unique<Painter>([](DrawList& d) {
            d.rect({0, 0, WIDTH, HEIGHT}, Color::from_rgba8(40, 60, 80));
            d.circle({540, 900}, 300, Color(1, 1, 1, 0.3));
        }));
        mover_ = root()->add_child(std::make_unique<Painter>([](DrawList&) {}, "Mover"));
        // A clipping box holding a picture wider than itself.
        box_ = root()->add_child(std::make_unique<Control>("Box"));
        box_->set_position({333.3, 700.7});
        box_->set_size({301.1, 201.7});
        box_->set_clip_contents(true);
        std::vector<Color> stripes;
        for (int i = 0; i < 64 * 16; ++i)
            stripes.push_back(i % 3 ? Color(0.2, 0.9, 0.3) : Color(1, 1, 1, 0.5));
        auto picture = Texture::from_colors(64, 16, stripes);
        clipped_ = box_->add_child(std::make_unique<Painter>(
            [picture](DrawList& d) {
                d.texture_rect(picture, {-50.5, 20.2, 500, 120});
            },
            "Clipped"));
        // A picture drawn mirrored, ringed by its material's outline.
        ringed_ = root()->add_child(std::make_unique<Painter>(
            [picture](DrawList& d) {
                d.texture_rect(picture, {120, 0, -120, 30});
            },
            "Ringed"));
        auto ring = std::make_shared<Material>();
        ring->set_param("outline_color", Color(1, 1, 0));
        ring->set_param("outline_width", 8.0);
        ringed_->set_material(ring);
        label_ = root()->add_child(std::make_unique<Label>("Label"));
        label_->set_position({100, 1500});
        put_back();
    }

    // Every changing item as it was at first.
    void put_back() {
        mover_->repaint([](DrawList& d) {
            d.rect({0, 0, 101.3, 57.7}, Color(0.9, 0.4, 0.1, 0.8));
        });
        mover_->set_position({200.4, 300.6});
        mover_->set_rotation(0);
        ringed_->set_position({700, 1200});
        clipped_->set_position({});
        clipped_->set_modulate(colors::WHITE);
        label_->set_text("Power 20/25");
        step();
    }

    // The frame drawn into `window` as the display draws it: only where it changed when the
    // change is small. Returns where it changed.
    std::optional<Rect2> show(SoftWindow& window, RetainedFrame& retained) {
        CanvasRenderer& renderer = eng().display().canvas_renderer();
        const auto& items = renderer.prepare(root(), eng().display().get_canvas_transform());
        shown_.take(items, background_);
        const std::optional<Rect2> area = shown_.changed_area();
        EXPECT_TRUE(retained.draw(renderer, *window.uploads, background_, area));
        SDL_RenderPresent(window.renderer);
        return area;
    }
    // The pixels of `window` that differ from the whole frame drawn afresh.
    int pixels_unlike_a_whole_drawing(const SoftWindow& window) {
        SoftWindow whole(window.surface->w, window.surface->h);
        SDL_SetRenderDrawColor(whole.renderer, static_cast<Uint8>(background_.r8()),
                               static_cast<Uint8>(background_.g8()),
                               static_cast<Uint8>(background_.b8()), 255);
        SDL_RenderClear(whole.renderer);
        SDL_SetRenderDrawBlendMode(whole.renderer, SDL_BLENDMODE_BLEND);
        eng().display().canvas_renderer().render(root(), eng().display().get_canvas_transform(),
                                                 whole.renderer, *whole.uploads);
        SDL_RenderPresent(whole.renderer);
        int differ = 0;
        for (int y = 0; y < window.surface->h; ++y) {
            for (int x = 0; x < window.surface->w; ++x) {
                if ((window.pixel(x, y) & 0xffffffu) != (whole.pixel(x, y) & 0xffffffu)) ++differ;
            }
        }
        return differ;
    }

    Painter* mover_ = nullptr;
    Control* box_ = nullptr;
    Painter* clipped_ = nullptr;
    Painter* ringed_ = nullptr;
    Label* label_ = nullptr;
    ShownFrame shown_;
    Color background_ = Color::from_rgba8(24, 22, 30);
};

TEST_F(RetainedFrames, ASmallChangeRedrawsOnlyItsPartAndTheWindowMatchesAWholeDrawing) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    std::vector<Case> cases = {
        {"a move",
         [&] {
             mover_->set_position({230.7, 330.2});
         }},
        {"a turn", [&] { mover_->set_rotation(0.3); }},
        {"a new text", [&] { label_->set_text("Power 21/25"); }},
        {"a ringed mirrored picture moved",
         [&] {
             ringed_->set_position({713.3, 1240.9});
         }},
        {"a tint under the clip", [&] { clipped_->set_modulate(Color(1, 0.5, 0.5)); }},
        {"a move across the clip's edge",
         [&] {
             mover_->set_position({300.1, 690.9});
         }},
        {"a picture sliding under the clip",
         [&] {
             clipped_->set_position({17.3, -9.1});
         }},
        {"a drawing recorded anew",
         [&] {
             mover_->repaint([](DrawList& d) { d.circle({40, 40}, 33.3, Color(0, 1, 1, 0.6)); });
         }},
    };
    // Steps across the clip's right and bottom edges, landing on every rounding there is.
    for (int k = 0; k < 8; ++k) {
        cases.push_back({"a step across the clip's corner", [this, k] {
                             mover_->set_position({580 + 9.7 * k, 850 + 6.1 * k});
                         }});
    }
    for (const int pixels_wide : {540, 612, 720, 1080}) {
        SCOPED_TRACE(pixels_wide);
        SoftWindow window(pixels_wide, static_cast<int>(std::lround(pixels_wide * HEIGHT / WIDTH)));
        RetainedFrame retained(window.renderer);
        put_back();
        shown_.lose();
        EXPECT_FALSE(show(window, retained).has_value());  // the first frame: everywhere
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.change();
            step();
            const std::optional<Rect2> area = show(window, retained);
            ASSERT_TRUE(area.has_value());
            EXPECT_LT(area->area(), WIDTH * HEIGHT / 4);
            EXPECT_EQ(pixels_unlike_a_whole_drawing(window), 0);
        }
    }
}

TEST_F(RetainedFrames, TheChangedAreaHoldsWhereTheChangedItemsWereAndAreAndNothingElse) {
    SoftWindow window(540, 960);
    RetainedFrame retained(window.renderer);
    show(window, retained);
    const Rect2 before = CanvasRenderer::screen_bounds(
        {mover_, 0, 0, mover_->get_global_transform(), colors::WHITE, {}, false});
    mover_->set_position({600, 1200});
    step();
    const std::optional<Rect2> area = show(window, retained);
    ASSERT_TRUE(area.has_value());
    const Rect2 after = CanvasRenderer::screen_bounds(
        {mover_, 0, 0, mover_->get_global_transform(), colors::WHITE, {}, false});
    EXPECT_EQ(*area, before.merge(after));
    EXPECT_FALSE(area->intersects(label_->get_global_rect()));
    // What is clipped reaches no further than its clip.
    const Rect2 clipped =
        CanvasRenderer::screen_bounds({clipped_, 0, 0, clipped_->get_global_transform(),
                                       colors::WHITE, box_->get_global_rect(), true});
    EXPECT_TRUE(box_->get_global_rect().encloses(clipped));
    // Items added or drawn in another order, or a new background, change everywhere.
    root()->add_child(std::make_unique<Painter>([](DrawList&) {}, "Empty"));
    step();
    EXPECT_FALSE(show(window, retained).has_value());
    background_ = colors::BLACK;
    EXPECT_FALSE(show(window, retained).has_value());
}

}  // namespace
