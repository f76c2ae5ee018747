// The input service: the device used last, the pointer hidden and shown again, the d-pad
// repeated as navigation while held, and the lost focus.
#include "game/singletons/input_service.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::GamepadButtonEvent;

// Counts the navigation presses that reach the tree, by action.
class NavigationCounter : public engine::Node {
public:
    // Processing in every mode keeps the counter working while the tree is paused, which the pause
    // test depends on.
    NavigationCounter() : engine::Node("NavigationCounter") {
        set_process_mode(engine::ProcessMode::ALWAYS);
    }
    std::map<std::string, int> presses;

protected:
    void _enter_tree() override { set_process_input(true); }
    // Only events of the ACTION type count. The raw pad press is of another type and is left out,
    // so the counts hold just the repeats.
    void _input(engine::InputEvent& event) override {
        for (const auto& action : game::InputService::DPAD_ACTIONS) {
            if (event.type() == engine::InputEvent::Type::ACTION &&
                event.is_action_pressed(action)) {
                ++presses[std::string(action)];
            }
        }
    }
};

class InputServiceTest : public test_support::GameTest {
protected:
    InputServiceTest() { counter_ = root()->add_child(std::make_unique<NavigationCounter>()); }
    game::InputService& input() { return get<game::InputService>(); }
    void pad(int button, bool pressed) { eng().input().push<GamepadButtonEvent>(button, pressed); }
    bool cursor() { return eng().display().is_cursor_visible(); }
    // Reading an action that never came creates its entry at 0, so no separate check for a missing
    // key is needed.
    int presses(const std::string& action) { return counter_->presses[action]; }

    NavigationCounter* counter_ = nullptr;
};

TEST_F(InputServiceTest, AHeldDpadRepeatsItsNavigationUntilLetGo) {
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    step(60);
    // The counts in these tests fit a wait of about 13 frames before each repeat: four end within
    // 60 frames, near 13, 26, 39 and 52, and two within 30.
    EXPECT_EQ(presses("ui_down"), 4);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    // The wait that was running at the release must end without a repeat, so the count stays at 4.
    step(60);
    EXPECT_EQ(presses("ui_down"), 4);

    // Let go within the first wait: no repeat at all.
    pad(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    step(6);
    pad(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    step(60);
    EXPECT_EQ(presses("ui_up"), 0);
}

// Only one direction repeats for each wait, and up comes before left. The two do not take turns:
// up gets both repeats of the 30 frames.
TEST_F(InputServiceTest, UpAndLeftHeldTogetherRepeatUpOnly) {
    pad(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    step(30);
    EXPECT_EQ(presses("ui_up"), 2);
    EXPECT_EQ(presses("ui_left"), 0);
}

TEST_F(InputServiceTest, AnotherButtonDuringAWaitSkipsThatRepeatOnly) {
    pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    step(5);
    // The other button comes at frame 5, within the first wait. That wait has ended by frame 14
    // with nothing sent, but the held direction is not forgotten: the second wait, over by frame
    // 27, repeats it.
    pad(SDL_CONTROLLER_BUTTON_A, true);
    step(9);  // the wait ends without a repeat
    EXPECT_EQ(presses("ui_right"), 0);
    step(13);  // the next wait repeats
    EXPECT_EQ(presses("ui_right"), 1);
}

TEST_F(InputServiceTest, KeysAndPadsHideThePointerWhenAllowedAndMotionShowsIt) {
    struct Case {
        const char* what;
        bool hide_mouse;
        std::function<void(engine::Input&)> send;
        bool cursor_after;
        bool using_gamepad_after;
    };
    // The last two rows differ on purpose: a pad button marks the gamepad as in use, while a stick
    // hides the pointer but leaves that flag alone.
    const Case cases[] = {
        {"a key", true, [](engine::Input& in) { in.push<engine::KeyEvent>(SDLK_a, true); }, false,
         false},
        {"a key, hiding not allowed", false,
         [](engine::Input& in) { in.push<engine::KeyEvent>(SDLK_a, true); }, true, false},
        {"a pad button", true, [](engine::Input& in) { in.push<GamepadButtonEvent>(0, true); },
         false, true},
        {"a stick", true, [](engine::Input& in) { in.push<engine::GamepadAxisEvent>(0, 0.8); },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same service and display serve every row, so the pointer, the flag and the setting
        // are put back before each event.
        eng().display().set_cursor_visible(true);
        input().using_gamepad = false;
        input().hide_mouse = c.hide_mouse;
        c.send(eng().input());
        step();
        EXPECT_EQ(cursor(), c.cursor_after);
        EXPECT_EQ(input().using_gamepad, c.using_gamepad_after);
    }
    // A key after a pad is the keyboard again; the mouse shows a hidden pointer whatever the
    // setting.
    input().hide_mouse = true;
    pad(SDL_CONTROLLER_BUTTON_B, true);
    // Both events wait for the same step and are handled in the order they were pushed, so the key
    // has the last word.
    eng().input().push<engine::KeyEvent>(SDLK_LEFT, true);
    step();
    EXPECT_FALSE(input().using_gamepad);
    input().hide_mouse = false;
    eng().input().push<engine::MouseMotionEvent>(engine::Vector2{5, 5}, engine::Vector2{1, 1});
    step();
    EXPECT_TRUE(cursor());
}

TEST_F(InputServiceTest, ItRunsWhilePausedAndTellsOfALostFocus) {
    test_support::SignalSpy lost(input().lost_focus);
    tree().set_pause(true);
    pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    step(30);
    EXPECT_EQ(presses("ui_down"), 2);
    tree().set_pause(false);

    eng().input().gamepad_connected(0, "pad");
    EXPECT_TRUE(lost.empty());
    eng().input().gamepad_disconnected(0);
    tree().focus_lost.emit();
    // One signal came from the pad that was disconnected and one from the tree's own loss of
    // focus; connecting a pad gave none.
    EXPECT_EQ(lost.count(), 2u);
}

}  // namespace
