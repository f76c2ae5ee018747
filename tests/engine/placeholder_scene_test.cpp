// The placeholder scene run the way the game runs it headless: scripted input moves the robot,
// and the screenshot shows it where it went. The joystick moves it too.
#include "support/placeholder_scene.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/input/virtual_joystick.h"
#include "engine/platform/main_loop.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "support/engine_fixture.h"
#include "support/sample_panel.h"

using namespace engine;
using test_support::EngineTest;

namespace {

class PlaceholderTest : public EngineTest {
protected:
    PlaceholderTest() {
        eng().scenes().add(PlaceholderScene::PATH,
                           [] { return std::make_unique<PlaceholderScene>(); });
        EXPECT_EQ(tree().change_scene(PlaceholderScene::PATH), engine::Error::OK);
    }
    PlaceholderScene* scene() { return dynamic_cast<PlaceholderScene*>(tree().current_scene()); }
    std::shared_ptr<Texture> run_and_shoot(std::vector<std::string> presses, uint64_t frames) {
        RunOptions options;
        options.headless = true;
        options.frames = frames;
        options.screenshot = "user://shot.png";
        for (const auto& p : presses) options.presses.push_back(*ScriptedPress::parse(p));
        EXPECT_EQ(run_main_loop(eng(), options), 0);
        SDL_Surface* png = IMG_Load((user_dir() / "shot.png").string().c_str());
        return Texture::from_surface(png);
    }
};

bool is_body_orange(Color c) { return c.to_html() == "#f2a63c"; }

}  // namespace

TEST_F(PlaceholderTest, ScriptedRightPressMovesTheRobotInTheScreenshot) {
    auto shot = run_and_shoot({"ui_right:1"}, 30);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->size(), Vector2(1080, 1920));
    // The scene enters at the end of the first frame, so it moves for 29 frames at 600 a
    // second: from the middle (540, 960) to (830, 960).
    EXPECT_NEAR(scene()->robot()->get_position().x, 830, 1e-6);
    EXPECT_TRUE(is_body_orange(shot->get_pixel(830, 980)));
    EXPECT_TRUE(is_body_orange(shot->get_pixel(790, 1000)));
    EXPECT_FALSE(is_body_orange(shot->get_pixel(540, 980)));
    EXPECT_EQ(shot->get_pixel(540, 980).to_html(),
              shot->get_pixel(100, 980).to_html());  // only ground there
}

// Held long against each edge, the robot stops with its whole picture (256 units square, its
// position the centre) on the screen, and the frame shows it there.
TEST_F(PlaceholderTest, TheRobotStopsWhollyOnScreenAtEachEdge) {
    struct Case {
        const char* action = "";
        Vector2 stop;
        Vector2 body;  // a pixel of the orange body there
    };
    const Case cases[] = {
        {"ui_right", {952, 960}, {1000, 980}},
        {"ui_left", {128, 960}, {80, 980}},
        {"ui_up", {128, 128}, {80, 150}},
        {"ui_down", {128, 1792}, {80, 1810}},
    };
    step();
    scene()->panel()->hide();  // it covers the top of the screen
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        eng().input().action_press(c.action);
        step(200);  // from one edge to the other, and on
        eng().input().action_release(c.action);
        EXPECT_NEAR(scene()->robot()->get_position().x, c.stop.x, 1e-6);
        EXPECT_NEAR(scene()->robot()->get_position().y, c.stop.y, 1e-6);
        auto frame = eng().display().capture(tree());
        ASSERT_TRUE(frame);
        EXPECT_TRUE(is_body_orange(
            frame->get_pixel(static_cast<int>(c.body.x), static_cast<int>(c.body.y))));
    }
}

TEST_F(PlaceholderTest, StandsStillWithoutInput) {
    auto shot = run_and_shoot({}, 10);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(is_body_orange(shot->get_pixel(540, 980)));
}

// A tapped button leaves the keys with the robot; a button focused for key play keeps them,
// moving its focus ring instead, until Escape gives them back.
TEST_F(PlaceholderTest, TheArrowsDriveTheRobotWhileNoControlHoldsTheFocus) {
    step(2);
    auto* build = dynamic_cast<Control*>(scene()->panel()->find_child("Build"));
    auto* scrap = dynamic_cast<Control*>(scene()->panel()->find_child("Scrap"));
    ASSERT_TRUE(build && scrap);
    auto x = [&] { return scene()->robot()->get_position().x; };
    const Vector2 tap = build->get_screen_rect().center();
    eng().input().push<MouseButtonEvent>(MouseButton::LEFT, true, tap);
    eng().input().push<MouseButtonEvent>(MouseButton::LEFT, false, tap);
    step();
    const double start = x();
    eng().input().push<KeyEvent>(SDLK_RIGHT, true);
    step(10);
    EXPECT_NEAR(x(), start + 100, 1e-6);
    eng().input().push<KeyEvent>(SDLK_RIGHT, false);
    step();

    build->grab_focus();
    eng().input().push<KeyEvent>(SDLK_RIGHT, true);
    step(10);
    EXPECT_NEAR(x(), start + 100, 1e-6);
    EXPECT_TRUE(scrap->has_focus());
    eng().input().push<KeyEvent>(SDLK_ESCAPE, true);
    eng().input().push<KeyEvent>(SDLK_ESCAPE, false);
    step(10);  // Right is still held
    EXPECT_EQ(eng().gui().get_focus_owner(), nullptr);
    EXPECT_NEAR(x(), start + 200, 1e-6);
}

TEST_F(PlaceholderTest, TheJoystickUnderAFingerDrivesTheRobot) {
    step();
    Vector2 start = scene()->robot()->get_position();
    eng().input().push<TouchEvent>(0, true, Vector2(500, 1500));
    eng().input().push<DragEvent>(0, Vector2(500, 1300),
                                  Vector2(0, -200));  // straight up, past the clamp
    step();
    EXPECT_TRUE(scene()->joystick()->is_held());
    EXPECT_EQ(scene()->joystick()->get_modulate(), colors::WHITE);
    step(29);
    EXPECT_NEAR(scene()->robot()->get_position().y, start.y - 300, 1e-6);
    eng().input().push<TouchEvent>(0, false, Vector2(500, 1300));
    step();
    EXPECT_FALSE(scene()->joystick()->is_held());
    EXPECT_EQ(scene()->joystick()->get_modulate(), PlaceholderScene::JOYSTICK_RESTING);
    double y = scene()->robot()->get_position().y;
    step(10);
    EXPECT_DOUBLE_EQ(scene()->robot()->get_position().y, y);
}
