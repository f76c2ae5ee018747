// The 2D nodes: transforms, sprites, the camera, tile maps, particles, the screen notifier,
// animated sprites, gradients and the vignette.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/render/gradient_texture.h"
#include "engine/render/material.h"
#include "engine/scene2d/animated_sprite.h"
#include "engine/scene2d/camera2d.h"
#include "engine/scene2d/particles2d.h"
#include "engine/scene2d/sprite.h"
#include "engine/scene2d/sprite_frames.h"
#include "engine/scene2d/tile_map.h"
#include "engine/scene2d/tile_set.h"
#include "engine/scene2d/vignette.h"
#include "engine/scene2d/visibility_notifier2d.h"
#include "support/engine_fixture.h"
#include "support/signal_spy.h"

using namespace engine;
using test_support::EngineTest;

namespace {

// The do/while makes the two checks one statement, so the macro can be the whole body of a for
// without braces. Both arguments are evaluated twice, so they must be free of side effects. The
// small tolerance takes up rounding: the cosine of pi / 2, for one, does not come out as exactly
// 0.
#define EXPECT_NEAR_V(a, b)              \
    do {                                 \
        EXPECT_NEAR((a).x, (b).x, 1e-9); \
        EXPECT_NEAR((a).y, (b).y, 1e-9); \
    } while (0)
// Compares the html text, such as "#20232b", so a failed check prints colours that can be read.
#define expect_color(got, want) EXPECT_EQ((got).to_html(), (want).to_html())

class Scene2DTest : public EngineTest {
protected:
    // Black is what a pixel shows where nothing was drawn, which the tests below rely on when they
    // expect colors::BLACK.
    Scene2DTest() {
        eng().display().set_headless_size({200, 200});
        eng().display().clear_color = colors::BLACK;
    }
    // Draws the tree anew on every call, so a property changed between two calls shows in the
    // second without a step.
    Color pixel(int x, int y) { return eng().display().capture(tree())->get_pixel(x, y); }
};

}  // namespace

TEST_F(Scene2DTest, TransformsChainScaleRotateThenMove) {
    auto* parent = root()->add_child(std::make_unique<Node2D>("P"));
    parent->set_position({100, 0});
    parent->set_rotation(std::numbers::pi / 2);  // x now points down the screen
    parent->set_scale({2, 2});
    auto* child = parent->add_child(std::make_unique<Node2D>("C"));
    child->set_position({10, 0});
    // (10, 0) is scaled to (20, 0), turned a quarter to (0, 20), then moved by (100, 0).
    EXPECT_NEAR_V(child->get_global_position(), Vector2(100, 20));
    EXPECT_NEAR(child->get_global_rotation(), std::numbers::pi / 2, 1e-9);

    // The same chain backwards: (100, 40) less the parent's position is (0, 40), turned back it is
    // (40, 0), and halved (20, 0).
    child->set_global_position({100, 40});
    EXPECT_NEAR_V(child->get_position(), Vector2(20, 0));
    EXPECT_NEAR_V(child->to_local({100, 40}), Vector2(0, 0));
    // (0, 5) doubles to (0, 10), and the quarter turn takes that to (-10, 0), left of the parent's
    // 100.
    EXPECT_NEAR_V(parent->to_global({0, 5}), Vector2(90, 0));

    // Moving the parent moves the child's cached global transform along.
    parent->set_position({0, 0});
    EXPECT_NEAR_V(child->get_global_position(), Vector2(0, 40));
    parent->set_scale({-1, 1});  // mirrored and turned
    parent->set_rotation(0);
    // The child still stands at (20, 0) in its parent, and the negative x scale puts it on the
    // other side.
    EXPECT_NEAR_V(child->get_global_position(), Vector2(-20, 0));
}

// Children coming and going in any order (shots through a pool): every child still in the tree
// follows its parent's next move, and one gone, or back under another parent, follows only that.
TEST_F(Scene2DTest, ChildrenLeavingInAnyOrderLeaveTheOthersFollowingTheirParent) {
    auto* parent = root()->add_new<Node2D>("P");
    auto* other = root()->add_new<Node2D>("Other");
    other->set_position({0, 500});
    std::vector<Node2D*> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(parent->add_new<Node2D>("C" + std::to_string(i)));
        children.back()->set_position({static_cast<double>(i), 0});
    }
    for (Node2D* c : children) (void)c->get_global_position();  // each keeps its transform
    // Held to the end of the test, so that children[1] stays alive outside the tree and can still
    // be asked for its position.
    auto gone = parent->remove_child(children[1]);
    other->add_child(parent->remove_child(children[3]));
    auto* late = parent->add_new<Node2D>("Late");
    (void)late->get_global_position();
    // Leaves and returns to the same parent, so it now comes after the others among the children,
    // though it was added first.
    auto back = parent->remove_child(children[0]);
    parent->add_child(std::move(back));

    parent->set_position({100, 0});
    for (int i : {0, 2, 4, 5})
        EXPECT_NEAR_V(children[static_cast<size_t>(i)]->get_global_position(), Vector2(100 + i, 0));
    // Late was never given a position of its own, so it stands exactly where the parent does.
    EXPECT_NEAR_V(late->get_global_position(), Vector2(100, 0));
    EXPECT_NEAR_V(children[3]->get_global_position(), Vector2(3, 500));
    EXPECT_NEAR_V(children[1]->get_global_position(), Vector2(1, 0));  // outside the tree
    other->set_position({0, 600});
    EXPECT_NEAR_V(children[3]->get_global_position(), Vector2(3, 600));
}

TEST_F(Scene2DTest, SpriteIsCentredOffsetFlippedAndCutToItsRegion) {
    auto tex = Texture::from_colors(2, 1, {colors::RED, colors::GREEN});
    auto* s = root()->add_child(std::make_unique<Sprite>());
    s->set_texture(tex);
    s->set_scale({20, 20});
    s->set_position({50, 50});  // covers 30..70 x 40..60, red left
    // In the sprite's own units, before its scale: the 2 x 1 texture laid around the origin.
    EXPECT_EQ(s->get_rect(), Rect2(-1, -0.5, 2, 1));
    expect_color(pixel(35, 50), colors::RED);
    expect_color(pixel(65, 50), colors::GREEN);
    s->set_flip_h(true);
    expect_color(pixel(35, 50), colors::GREEN);
    s->set_flip_h(false);
    s->set_centered(false);
    // The offset is scaled too: one texture pixel is 20 on the screen, so the corner goes from 50
    // to 70 and red covers 70 to 90.
    s->set_offset({1, 0});  // top-left corner at 70, 50
    expect_color(pixel(75, 55), colors::RED);
    s->set_region_enabled(true);
    // Only the right texture pixel is left, so the sprite is now one pixel wide: green covers 70
    // to 90, and 95 lies past its end.
    s->set_region_rect({1, 0, 1, 1});
    expect_color(pixel(75, 55), colors::GREEN);
    expect_color(pixel(95, 55), colors::BLACK);
}

TEST_F(Scene2DTest, CameraFollowsWithinItsLimitsAndShakesPastThem) {
    eng().display().set_headless_size({1080, 1920});
    auto* target = root()->add_child(std::make_unique<Node2D>("Player"));
    auto* cam = root()->add_child(std::make_unique<Camera2D>());
    // The camera became current without being asked to, as the only one in the tree.
    EXPECT_TRUE(cam->is_current());
    cam->set_follow_target(target);
    // An arena 2048 x 2240 with the camera area reaching 320 below it and 50 above.
    cam->limit_left = -96;
    cam->limit_right = 2144;
    cam->limit_top = -242;
    cam->limit_bottom = 2656;

    struct Case {
        Vector2 player;
        Vector2 center;
    } cases[] = {
        {{1000, 1200}, {1000, 1200}},
        {{0, 0}, {444, 718}},          // pushed in from the top-left limits
        {{2048, 2240}, {1604, 1696}},  // and from the bottom-right ones
    };
    // Half the screen is 540 x 960, so the centre is held between -96 + 540 = 444 and 2144 - 540 =
    // 1604 across, and between -242 + 960 = 718 and 2656 - 960 = 1696 down.
    for (const auto& c : cases) {
        target->set_position(c.player);
        step();
        EXPECT_NEAR_V(cam->get_screen_center({1080, 1920}), c.center);
        EXPECT_NEAR_V(eng().display().world_to_screen(c.center), Vector2(540, 960));
    }
    cam->set_offset({5, 3});  // a shake shows even against a limit
    // The offset is added after the limits are applied: 1604 + 5 and 1696 + 3.
    EXPECT_NEAR_V(eng().display().screen_to_world({540, 960}), Vector2(1609, 1699));

    // Narrower limits than the screen: the right and the top win.
    cam->limit_left = 0;
    cam->limit_right = 768;
    cam->set_offset({});
    // The left limit asks for a centre of at least 540 and the right one for at most 768 - 540 =
    // 228. Both cannot hold, and the right one decides.
    EXPECT_NEAR(cam->get_screen_center({1080, 1920}).x, 228, 1e-9);
    cam->queue_free();
    step();
    // The display must let go of a camera that was freed, and not keep pointing at it.
    EXPECT_EQ(eng().display().get_world_view(), nullptr);
}

TEST(TileSet, SubtilesAreDrawnInProportionToTheirPriorities) {
    TileSet set;
    set.tile_set_texture(0, Texture::from_colors(256, 64, std::vector<Color>(256 * 64)));
    set.autotile_set_subtile_size(0, {64, 64});
    EXPECT_EQ(set.autotile_grid(0), Vector2i(4, 1));
    set.autotile_set_subtile_priority(0, {0, 0}, 1);
    set.autotile_set_subtile_priority(0, {1, 0}, 1);
    set.autotile_set_subtile_priority(0, {2, 0}, 2);
    set.autotile_set_subtile_priority(0, {3, 0}, 0);
    // A fixed seed, so the counts do not vary from run to run.
    RandomNumberGenerator rng(7);
    int counts[4] = {};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) ++counts[set.pick_subtile(0, rng)->x];
    // The priorities 1, 1, 2 and 0 add up to 4, which gives shares of a quarter, a quarter, a half
    // and nothing. Over 40000 draws a share strays by about 0.0025, so 0.01 leaves ample room.
    EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.01);
    EXPECT_NEAR(counts[1] / double(draws), 0.25, 0.01);
    EXPECT_NEAR(counts[2] / double(draws), 0.5, 0.01);
    EXPECT_EQ(counts[3], 0);
    EXPECT_EQ(set.subtile_region(0, {2, 0}), Rect2(128, 0, 64, 64));

    for (int x = 0; x < 4; ++x) set.autotile_set_subtile_priority(0, {x, 0}, 0);
    // With all priorities at 0 there is nothing to choose from, and the result is empty; the draws
    // above may use it unchecked only because their priorities do not add up to 0.
    EXPECT_FALSE(set.pick_subtile(0, rng).has_value());
}

TEST_F(Scene2DTest, TileMapDrawsItsCellsSubtiles) {
    auto set = std::make_shared<TileSet>();
    set->tile_set_texture(0, Texture::from_colors(2, 1, {colors::RED, colors::BLUE}));
    set->autotile_set_subtile_size(0, {1, 1});
    auto* map = root()->add_child(std::make_unique<TileMap>());
    map->set_tile_set(set);
    map->set_cell_size({20, 20});
    // The last argument picks the subtile, here the blue one; the cells set without it show
    // subtile (0, 0), the red one.
    map->set_cell(0, 0, 0, false, false, false, {1, 0});
    map->set_cell(2, 1, 0);
    map->set_cell(3, 3, 0);
    // Setting the invalid tile erases the cell: it drops out of the used cells and no longer
    // stretches the used rectangle.
    map->set_cell(3, 3, TileMap::INVALID_CELL);
    EXPECT_EQ(map->get_used_cells(), (std::vector<Vector2i>{{0, 0}, {2, 1}}));
    EXPECT_EQ(map->get_used_rect(), Rect2(0, 0, 3, 2));
    // Divided by the cell size and rounded down: 45 / 20 = 2.25 gives 2, and 39 / 20 = 1.95 gives
    // 1.
    EXPECT_EQ(map->world_to_map({45, 39}), Vector2i(2, 1));
    expect_color(pixel(10, 10), colors::BLUE);
    expect_color(pixel(50, 30), colors::RED);
    expect_color(pixel(70, 70), colors::BLACK);
}

TEST_F(Scene2DTest, OneShotParticlesBurstThenFinish) {
    auto* p = root()->add_child(std::make_unique<Particles2D>());
    p->amount = 10;
    p->lifetime = 0.5;
    p->one_shot = true;
    // At 1.0 the whole amount is let out together, so all ten are alive after a single step.
    p->explosiveness = 1.0;
    p->initial_velocity_min = p->initial_velocity_max = 100;
    test_support::SignalSpy finished(p->finished);
    p->set_emitting(true);
    step();
    EXPECT_EQ(p->alive_count(), 10u);
    step(40);  // two thirds of a second
    EXPECT_EQ(p->alive_count(), 0u);
    EXPECT_FALSE(p->is_emitting());
    EXPECT_EQ(finished.count(), 1u);
    p->restart();
    step();
    EXPECT_EQ(p->alive_count(), 10u);
    step(40);
    EXPECT_EQ(finished.count(), 2u);

    // A continuous emitter spreads its amount over its lifetime and keeps it up.
    p->one_shot = false;
    p->explosiveness = 0.0;
    p->restart();
    // Ten particles over half a second, which is 30 steps, makes one every three steps: about 5
    // after 15 steps. Once 30 have passed, as many die as are born and the count stays near 10.
    step(15);
    EXPECT_NEAR(static_cast<double>(p->alive_count()), 5.0, 1.0);
    step(60);
    EXPECT_NEAR(static_cast<double>(p->alive_count()), 10.0, 1.0);
}

TEST_F(Scene2DTest, NotifierTellsWhenItLeavesTheScreenHeadless) {
    auto* n = root()->add_child(std::make_unique<VisibilityNotifier2D>());
    test_support::SignalSpy entered(n->screen_entered);
    test_support::SignalSpy exited(n->screen_exited);
    n->set_position({100, 100});
    step();
    EXPECT_TRUE(n->is_on_screen());
    n->set_position({205, 100});  // its rectangle still reaches 195
    step();
    EXPECT_EQ(exited.count(), 0u);
    n->set_position({300, 100});
    // Three steps outside still give one signal: it tells of the change, not of the state.
    step(3);
    EXPECT_EQ(exited.count(), 1u);
    EXPECT_EQ(entered.count(), 1u);

    // What counts is the screen: a camera that moves there brings it back.
    auto* cam = root()->add_child(std::make_unique<Camera2D>());
    // The 200 wide screen now shows 200 to 400 across, with the unmoved notifier in its middle.
    cam->set_position({300, 100});
    step();
    EXPECT_EQ(entered.count(), 2u);
}

TEST_F(Scene2DTest, AnimatedSpritePlaysItsFramesAndFinishesOnce) {
    auto frames = std::make_shared<SpriteFrames>();
    auto& anim = frames->add_animation("hit");
    anim.speed = 30;  // a frame every other step
    anim.loop = false;
    for (Color c : {colors::RED, colors::GREEN, colors::BLUE})
        frames->add_frame("hit", Texture::from_colors(1, 1, {c}));
    auto* s = root()->add_child(std::make_unique<AnimatedSprite>());
    s->set_sprite_frames(frames);
    s->set_scale({50, 50});
    s->set_position({100, 100});
    test_support::SignalSpy finished(s->animation_finished);
    s->play("hit");
    expect_color(pixel(100, 100), colors::RED);
    step(2);
    EXPECT_EQ(s->get_frame(), 1u);
    expect_color(pixel(100, 100), colors::GREEN);
    // Ten steps would be five more frames, but without a loop it stops on the last, index 2, and
    // signals once.
    step(10);
    EXPECT_EQ(s->get_frame(), 2u);
    EXPECT_FALSE(s->is_playing());
    EXPECT_EQ(finished.count(), 1u);
}

TEST_F(Scene2DTest, GradientAndVignetteFollowTheirParameters) {
    auto g = GradientTexture::make(colors::BLACK, colors::WHITE, 1, 11);
    expect_color(g->get_pixel(0, 0), colors::BLACK);
    expect_color(g->get_pixel(0, 10), colors::WHITE);
    // The version grows when the colours change, so pixels taken earlier can be told from the
    // current ones.
    uint64_t version = g->version();
    g->set_colors(colors::RED, colors::BLUE);
    EXPECT_GT(g->version(), version);
    expect_color(g->get_pixel(0, 10), colors::BLUE);

    auto* layer = root()->add_child(std::make_unique<CanvasLayer>("UI", 1));
    auto* v = layer->add_child(std::make_unique<Vignette>());
    // White over the black background, so the red channel alone measures how strong the tint is.
    v->color = colors::WHITE;
    auto m = std::make_shared<Material>();
    v->set_material(m);
    // From 0.8 up the screen shows no tint at all, not even in its corners.
    for (double clear : {0.8, 0.95}) {
        m->set_param("multiplier", clear);
        step();
        expect_color(pixel(2, 2), colors::BLACK);
    }
    m->set_param("multiplier", 0.6);
    step();
    const double faint = pixel(2, 2).r;
    EXPECT_GT(faint, 0.0);
    expect_color(pixel(100, 100), colors::BLACK);  // clear in the middle
    m->set_param("multiplier", 0.3);
    step();
    // A lower multiplier tints more strongly and further in: the corner brightens, and a point 30
    // from the left edge is now reached as well.
    EXPECT_GT(pixel(2, 2).r, faint + 0.1);
    EXPECT_GT(pixel(30, 100).r, 0.0);
}
