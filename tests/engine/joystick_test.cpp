// The virtual joystick: its dead zone and clamp arithmetic, the actions it presses when fed
// synthetic touches, and a look that shows on any ground.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/virtual_joystick.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

using namespace engine;
using test_support::EngineTest;

TEST(VirtualJoystick, OutputGrowsFromTheDeadZoneToTheClampZone) {
    struct Case {
        Vector2 offset;
        Vector2 output;
    } cases[] = {
        {{10, 0}, {0, 0}},     {{20, 0}, {0, 0}},        {{21, 0}, {0.01, 0}},
        {{70, 0}, {0.5, 0}},   {{120, 0}, {1, 0}},       {{300, 0}, {1, 0}},
        {{0, -70}, {0, -0.5}}, {{60, 80}, {0.48, 0.64}},  // length 100: (100 - 20) / 100 along
                                                          // (0.6, 0.8)
    };
    for (const auto& c : cases) {
        Vector2 out = VirtualJoystick::output_for(c.offset, 20, 120);
        EXPECT_NEAR(out.x, c.output.x, 1e-9) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(out.y, c.output.y, 1e-9) << c.offset.x << "," << c.offset.y;
    }
}

namespace {

class JoystickTest : public EngineTest {
protected:
    JoystickTest() {
        auto* hud = root()->add_child(std::make_unique<CanvasLayer>("Hud", 1));
        stick = hud->add_child(std::make_unique<VirtualJoystick>());
        stick->set_position({100, 1500});  // centre at (250, 1650)
    }
    double strength(const char* action) { return eng().input().get_action_strength(action); }
    void touch(int finger, bool down, Vector2 at) {
        eng().input().push<TouchEvent>(finger, down, at);
        step();
    }
    void drag(int finger, Vector2 at) {
        eng().input().push<DragEvent>(finger, at, Vector2{});
        step();
    }
    VirtualJoystick* stick;
    const Vector2 center{250, 1650};
};

}  // namespace

TEST_F(JoystickTest, OneFingerPressesTheDirectionsWithItsDeflection) {
    touch(0, true, center + Vector2{70, 0});
    EXPECT_TRUE(stick->is_held());
    EXPECT_NEAR(strength("ui_right"), 0.5, 1e-9);
    EXPECT_FALSE(eng().input().is_action_pressed("ui_left"));

    drag(0, center + Vector2{-200, 0});
    EXPECT_DOUBLE_EQ(strength("ui_left"), 1.0);
    EXPECT_FALSE(eng().input().is_action_pressed("ui_right"));

    // A second finger on the joystick changes nothing; the owner's release lets go of all.
    touch(1, true, center + Vector2{0, 100});
    drag(1, center + Vector2{0, 120});
    EXPECT_FALSE(eng().input().is_action_pressed("ui_down"));
    drag(0, center + Vector2{0, -45});  // just past the dead zone, straight up
    EXPECT_NEAR(strength("ui_up"), 0.25, 1e-9);
    EXPECT_FALSE(eng().input().is_action_pressed("ui_left"));
    touch(1, false, center);
    EXPECT_TRUE(stick->is_held());
    touch(0, false, center);
    EXPECT_FALSE(stick->is_held());
    for (const char* a : {"ui_left", "ui_right", "ui_up", "ui_down"})
        EXPECT_FALSE(eng().input().is_action_pressed(a)) << a;
}

TEST_F(JoystickTest, FixedModeNeedsATouchOnTheBaseDynamicModeMovesIt) {
    touch(0, true, center + Vector2{160, 0});  // off the base
    EXPECT_FALSE(stick->is_held());
    touch(0, false, center + Vector2{160, 0});

    stick->mode = VirtualJoystick::Mode::DYNAMIC;
    stick->touch_area = Rect2(-100, -1500, 1080, 1920);  // the whole screen
    touch(0, true, {700, 1000});
    EXPECT_TRUE(stick->is_held());
    EXPECT_EQ(stick->get_output(), Vector2(0, 0));  // the base came under the finger
    drag(0, {700, 1120});
    EXPECT_DOUBLE_EQ(strength("ui_down"), 1.0);
    touch(0, false, {700, 1120});

    // Switched off, it ignores touches and lets go of what it held.
    touch(0, true, center + Vector2{100, 0});
    stick->set_enabled(false);
    EXPECT_FALSE(eng().input().is_action_pressed("ui_right"));
    touch(0, false, center);
    touch(0, true, center + Vector2{100, 0});
    EXPECT_FALSE(stick->is_held());
}

TEST_F(JoystickTest, KeysAndTheJoystickHoldActionsApartAndTheMouseWorksToo) {
    eng().input().push<KeyEvent>(SDLK_RIGHT, true);
    touch(0, true, center + Vector2{120, 0});
    touch(0, false, center);
    EXPECT_TRUE(eng().input().is_action_pressed("ui_right"));  // the key still holds it

    // A real mouse drives it; the mouse emulated from a touch does not count twice.
    eng().input().push<MouseButtonEvent>(MouseButton::LEFT, true, center + Vector2{0, 70});
    step();
    EXPECT_NEAR(strength("ui_down"), 0.5, 1e-9);
    eng().input().push<MouseButtonEvent>(MouseButton::LEFT, false, center);
    step();
    EXPECT_FALSE(stick->is_held());
}

// The base and the knob each stand out from any ground, light or dark: somewhere across each
// of them a pixel's brightness differs clearly from the ground's.
TEST_F(JoystickTest, ItsBaseAndKnobStandOutOnLightAndDarkGround) {
    auto brightness = [](Color c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
    const Color grounds[] = {colors::WHITE, colors::BLACK, Color(0.5, 0.5, 0.5),
                             Color::from_rgba8(242, 166, 60), Color::from_rgba8(64, 54, 77)};
    for (const Color& ground : grounds) {
        SCOPED_TRACE(ground.to_html());
        eng().display().clear_color = ground;
        step();
        auto frame = eng().display().capture(tree());
        ASSERT_TRUE(frame);
        // The largest difference along a row of pixels from `from` to `to` units right of the
        // centre.
        auto contrast = [&](int from, int to) {
            double most = 0;
            for (int dx = from; dx <= to; ++dx) {
                const Color c =
                    frame->get_pixel(static_cast<int>(center.x) + dx, static_cast<int>(center.y));
                most = std::max(most, std::fabs(brightness(c) - brightness(ground)));
            }
            return most;
        };
        EXPECT_GT(contrast(75, 149), 0.3) << "base";
        EXPECT_GT(contrast(-65, 65), 0.3) << "knob";
    }
}
