#pragma once

#include "engine/ui/control.h"

namespace engine {
class InputEvent;
class VirtualJoystick;
}  // namespace engine

namespace game {

// The run scene's "JoyStickControl": it holds the on-screen joystick ("Joystick") out of sight
// until a press lands anywhere on the screen, shows it there (the joystick, in its dynamic mode,
// centres its base under the press) and hides it again at the release. A press while it shows
// changes nothing. Only mouse-button events count, which a touch also brings. While disabled
// (the run scene's choices) it ignores presses and the joystick presses no actions.
class JoystickControl : public engine::Control {
public:
    JoystickControl();

    bool joystick_position_setted = false;

    // Hides the joystick at once; a finger still down lets go of its actions.
    void force_hide();
    void set_joystick_disabled(bool disabled);
    bool joystaick_disabled() const { return disabled_; }

    engine::VirtualJoystick* joystick() const { return joystick_; }

protected:
    void _enter_tree() override;
    void _input(engine::InputEvent& event) override;

private:
    engine::VirtualJoystick* joystick_ = nullptr;
    bool disabled_ = false;
};

}  // namespace game
