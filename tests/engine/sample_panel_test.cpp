// The sample panel of the placeholder scene, run headless: a finger and a mouse press its
// buttons and rows, a drag scrolls its list, and the screenshot shows it above the robot.
#include "support/sample_panel.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/main_loop.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "support/engine_fixture.h"
#include "support/placeholder_scene.h"

using namespace engine;
using test_support::EngineTest;

namespace {

class SamplePanelTest : public EngineTest {
protected:
    SamplePanelTest() {
        eng().scenes().add(PlaceholderScene::PATH,
                           [] { return std::make_unique<PlaceholderScene>(); });
        EXPECT_EQ(tree().change_scene(PlaceholderScene::PATH), engine::Error::OK);
        // A changed scene enters the tree at the end of a step, so current_scene() is read only
        // after stepping.
        step(2);
        panel_ = dynamic_cast<PlaceholderScene*>(tree().current_scene())->panel();
    }
    // Gives screen coordinates, the space the touches and clicks below are pushed in. The name
    // must be that of a Control below the panel, since the result of the cast is used at once.
    Vector2 middle_of(const std::string& name) {
        return dynamic_cast<Control*>(panel_->find_child(name))->get_screen_rect().center();
    }
    std::string status() { return panel_->status()->get_text(); }

    // Borrowed: the current scene owns the panel.
    SamplePanel* panel_ = nullptr;
};

}  // namespace

TEST_F(SamplePanelTest, FingersAndTheMousePressItsButtonsAndScrollItsList) {
    ASSERT_NE(panel_, nullptr);
    Vector2 build = middle_of("Build");
    EXPECT_LT(panel_->get_screen_rect().end().y, 900);  // clear of the robot and the joystick
    eng().input().push<TouchEvent>(0, true, build);
    eng().input().push<TouchEvent>(0, false, build);
    step();
    // The number in brackets counts the presses that took effect: 1 here, 2 after the row, and
    // still 2 after the disabled button and the drag.
    EXPECT_EQ(status(), "Pressed Build (1)");

    Vector2 part = middle_of("BentSpring");
    eng().input().push<MouseButtonEvent>(MouseButton::LEFT, true, part);
    eng().input().push<MouseButtonEvent>(MouseButton::LEFT, false, part);
    step();
    EXPECT_EQ(status(), "Picked Bent Spring (2)");

    eng().input().push<MouseButtonEvent>(MouseButton::LEFT, true, middle_of("Locked"));
    eng().input().push<MouseButtonEvent>(MouseButton::LEFT, false, middle_of("Locked"));
    step();
    EXPECT_EQ(status(), "Picked Bent Spring (2)");  // disabled

    Vector2 at = middle_of("CopperCoil");
    eng().input().push<TouchEvent>(0, true, at);
    // Eight moves of 20, one per step, carry the finger 160 up, and the list must end more than
    // 100 down. Each event holds the new position and the change since the last, so `at` moves on
    // only after the push.
    for (int i = 0; i < 8; ++i) {
        eng().input().push<DragEvent>(0, at - Vector2{0, 20}, Vector2{0, -20});
        at -= Vector2{0, 20};
        step();
    }
    eng().input().push<TouchEvent>(0, false, at);
    step(60);
    EXPECT_GT(panel_->parts()->get_v_scroll(), 100);
    // The drag began on the CopperCoil row, yet letting go must not pick it: text and count both
    // stand.
    EXPECT_EQ(status(), "Picked Bent Spring (2)");
}

TEST_F(SamplePanelTest, TheHeadlessScreenshotShowsThePanel) {
    RunOptions options;
    options.headless = true;
    options.frames = 3;
    options.screenshot = "user://panel.png";
    ASSERT_EQ(run_main_loop(eng(), options), 0);
    auto shot = Texture::from_surface(IMG_Load((user_dir() / "panel.png").string().c_str()));
    ASSERT_TRUE(shot);
    const Rect2 box = panel_->get_screen_rect();
    EXPECT_EQ(
        shot->get_pixel(static_cast<int>(box.position.x) + 12, static_cast<int>(box.center().y))
            .to_html(),
        "#20232b");  // the panel's face
    // The button's colour differs from the panel's, so this also shows that the buttons are drawn
    // over the panel's face.
    const Rect2 b = dynamic_cast<Control*>(panel_->find_child("Scrap"))->get_screen_rect();
    EXPECT_EQ(shot->get_pixel(static_cast<int>(b.position.x) + 12, static_cast<int>(b.center().y))
                  .to_html(),
              "#3a3f4b");  // a button
}
