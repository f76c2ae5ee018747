#pragma once

#include <string>

#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "game/singletons/shipped_sounds.h"

namespace engine {
class Timer;
}

namespace game {

// The base of the game's plain buttons: a press shrinks it to 0.9 of its size with the press
// sound, the pointer or the focus entering it plays the focus sound (when its scene wires
// `on_focus_entered` and `on_mouse_entered`), and it can be disabled and activated as a whole.
// Its press lock, `on_pressed`, disables it for PRESS_LOCK seconds against double presses; a
// `disable` during the lock keeps it disabled.
class MyMenuButtonParent : public engine::Button {
public:
    static constexpr double PRESS_LOCK = 0.05;
    static constexpr double PRESS_SCALE = 0.9;

    explicit MyMenuButtonParent(std::string name = "MyMenuButton", std::string text = "");

    std::string focus_entered_sound{shipped_sounds::BUTTON_FOCUS};
    std::string pressed_sound{shipped_sounds::BUTTON_PRESS};
    double pitch_variation = 0.2;
    bool active = true;  // whether the button reacts to its own hooks

    void on_button_down();
    void on_button_up();
    void on_focus_entered();
    virtual void on_pressed();
    void on_mouse_entered();
    void disable();
    void activate();

    bool is_delay_active() const { return is_delay_active_; }
    engine::Timer* delay_timer() const { return delay_timer_; }

protected:
    void _enter_tree() override;

private:
    void on_delay_timeout();

    engine::Timer* delay_timer_ = nullptr;
    bool is_delay_active_ = false;
    engine::Vector2 init_scale_{1, 1};
    engine::Vector2 init_pivot_offset_;
    bool excute_ready_ = false;
};

// A plain button whose own press starts the press lock.
class MyMenuButton : public MyMenuButtonParent {
public:
    explicit MyMenuButton(std::string name = "MyMenuButton", std::string text = "");
};

}  // namespace game
