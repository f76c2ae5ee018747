#pragma once

#include <array>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace engine {
class InputEvent;
class Timer;
}  // namespace engine

namespace game {

// What the game knows of the player's input devices: which kind was used last, the mouse
// pointer hidden while keys or a pad drive the game, and the d-pad repeated as menu
// navigation while it is held (the platform sends one press only). It runs while the tree is
// paused, so menus over a paused run can be driven too.
class InputService : public engine::Node {
public:
    // The seconds between two repeats of a held d-pad button.
    static constexpr double ECHO_DELAY = 0.2;
    // The navigation that each d-pad button repeats (up, down, left, right), in the order a
    // held one is looked for.
    static constexpr std::array<std::string_view, 4> DPAD_ACTIONS = {"ui_up", "ui_down", "ui_left",
                                                                     "ui_right"};
    // The gamepad button of each of them.
    static const std::array<int, 4> DPAD_BUTTONS;

    InputService();

    // The last button event came from a gamepad (false after a key).
    bool using_gamepad = false;
    // While set, key or gamepad input hides a visible mouse pointer and mouse motion shows it
    // again; every run's reset sets it.
    bool hide_mouse = true;
    double echo_delay = ECHO_DELAY;
    // The game is steered by the on-screen joystick, on every platform.
    bool _virtual_gamepad = true;

    // A gamepad was disconnected, or the window lost the focus.
    engine::Signal<> lost_focus;

    engine::Timer* repeat_timer() const { return timer_; }

protected:
    void _enter_tree() override;
    void _input(engine::InputEvent& event) override;
    void _process(double delta) override;

private:
    void on_repeat();
    void on_gamepad_connection(int device, bool connected);
    void on_window_focus_lost();

    engine::Timer* timer_ = nullptr;
    bool released_ = false;  // the held button was let go, or another one used, in this wait
};

}  // namespace game
