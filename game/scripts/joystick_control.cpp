/*
 * Shows a dynamic on-screen joystick when the left button goes down and hides it on release.
 * `_input` does this unless the control is disabled or the input service has its virtual gamepad
 * off, and `force_hide` ends a hold early.
 */
#include "game/scripts/joystick_control.h"

#include "engine/input/input_event.h"
#include "engine/input/virtual_joystick.h"
#include "game/singletons/input_service.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

JoystickControl::JoystickControl() : engine::Control("JoyStickControl") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    joystick_ = add_new<engine::VirtualJoystick>("Joystick");
    joystick_->mode = engine::VirtualJoystick::Mode::DYNAMIC;
    set_process_input(true);
}

void JoystickControl::_enter_tree() {
    const auto* ui = service<UI>(*this);
    // Set on entering the tree, where the UI service can supply the window size; the default size
    // serves without it.
    joystick_->touch_area = engine::Rect2{
        {0, 0},
        ui ? ui->window_logic_size : engine::Vector2{UI::DEFAULT_WIDTH, UI::DEFAULT_HEIGHT}};
    joystick_->hide();
}

void JoystickControl::force_hide() {
    joystick_->hide();
    joystick_position_setted = false;
    // Off and on again: a finger that was holding it lets go of the movement actions.
    joystick_->set_enabled(false);
    // Returns to the state last set by `set_joystick_disabled`, so a disabled joystick stays off.
    joystick_->set_enabled(!disabled_);
}

void JoystickControl::set_joystick_disabled(bool disabled) {
    disabled_ = disabled;
    joystick_->set_enabled(!disabled);
}

void JoystickControl::_input(engine::InputEvent& event) {
    if (disabled_) return;
    const auto* input = service<InputService>(*this);
    // Without an input service, presses are still handled.
    if (input && !input->_virtual_gamepad) return;
    const auto* press = event.as<engine::MouseButtonEvent>();
    if (!press || press->button != engine::MouseButton::LEFT) return;
    // The visibility tests make a repeated press, or a release after `force_hide`, do nothing.
    if (press->pressed && !joystick_->is_visible()) {
        joystick_->show();
        joystick_position_setted = true;
    } else if (!press->pressed && joystick_->is_visible()) {
        joystick_position_setted = false;
        joystick_->hide();
    }
}

}  // namespace game
