/*
 * Turns pointer and key input into presses and reports them by virtual hooks and signals. Input
 * reaches _gui_input, which calls press_down and release; these keep the press state and call
 * activate at the moment the action mode asks for. by_key_ remembers which device began the press,
 * so the other device's release or motion does not disturb it.
 */
#include "engine/ui/base_button.h"

#include "engine/input/input_event.h"

namespace engine {

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {
    set_theme_types({"BaseButton"});
    set_focus_mode(FocusMode::NAVIGATION);
}

void BaseButton::set_disabled(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    if (disabled) {
        // The press is dropped before the focus goes, so _focus_exited finds nothing left to
        // release.
        press_attempt_ = pressing_inside_ = false;
        release_focus();
    }
    queue_redraw();
}

void BaseButton::set_toggle_mode(bool toggle) {
    toggle_mode_ = toggle;
    if (!toggle) set_pressed_no_signal(false);
}

void BaseButton::set_pressed(bool on) {
    if (!toggle_mode_ || on == pressed_) return;
    // The new state is stored before the hook and the signal, so handlers that read is_pressed see
    // it.
    pressed_ = on;
    queue_redraw();
    _toggled(on);
    toggled.emit(on);
}

void BaseButton::set_pressed_no_signal(bool on) {
    if (on == pressed_) return;
    pressed_ = on;
    queue_redraw();
}

BaseButton::DrawMode BaseButton::get_draw_mode() const {
    if (disabled_) return DrawMode::DISABLED;
    if (!press_attempt_ && hovering_) return pressed_ ? DrawMode::HOVER_PRESSED : DrawMode::HOVER;
    // A press held inside previews the result of letting go: a toggle button that is on shows
    // NORMAL (true != true), one that is off shows PRESSED. Dragging outside shows the present
    // state again.
    bool down = press_attempt_ ? pressing_inside_ != pressed_ : pressed_;
    return down ? DrawMode::PRESSED : DrawMode::NORMAL;
}

void BaseButton::activate() {
    if (toggle_mode_) {
        pressed_ = !pressed_;
        _toggled(pressed_);
        toggled.emit(pressed_);
    }
    _pressed();
    pressed.emit();
}

void BaseButton::press_down() {
    press_attempt_ = true;
    pressing_inside_ = true;
    queue_redraw();
    button_down.emit();
    if (action_mode_ == ActionMode::PRESS) activate();
}

void BaseButton::release(bool inside) {
    if (!press_attempt_) return;
    // Decided before the flags are cleared on the next line, since it reads pressing_inside_.
    const bool fire = pressing_inside_ && inside && action_mode_ == ActionMode::RELEASE;
    press_attempt_ = pressing_inside_ = false;
    queue_redraw();
    // Handlers run by activate may destroy the button, so the handle is checked before button_up
    // is touched.
    Handle<BaseButton> alive(this);
    if (fire) activate();
    if (alive) button_up.emit();
}

void BaseButton::_gui_input(InputEvent& event) {
    if (disabled_) return;
    if (const auto* mb = event.as<MouseButtonEvent>()) {
        if (mb->button != MouseButton::LEFT) return;
        event.set_handled();
        if (mb->pressed) {
            by_key_ = false;
            press_down();
        } else if (!by_key_) {
            release(has_point(mb->position));
        }
        return;
    }
    if (const auto* mm = event.as<MouseMotionEvent>()) {
        if (!press_attempt_ || by_key_) return;
        bool inside = has_point(mm->position);
        if (inside != pressing_inside_) {
            pressing_inside_ = inside;
            queue_redraw();
        }
        return;
    }
    // Echoes of a held key are left out, so holding it gives one press.
    if (event.is_action("ui_accept") && !event.is_echo()) {
        event.set_handled();
        if (event.is_action_pressed("ui_accept")) {
            by_key_ = true;
            press_down();
        } else if (by_key_) {
            release(true);
        }
    }
}

void BaseButton::_pointer_cancelled() {
    if (!press_attempt_ || by_key_) return;
    press_attempt_ = pressing_inside_ = false;
    queue_redraw();
    button_up.emit();
}

void BaseButton::_mouse_entered() {
    hovering_ = true;
    queue_redraw();
}

void BaseButton::_mouse_exited() {
    hovering_ = false;
    queue_redraw();
}

void BaseButton::_focus_exited() {
    // Losing the focus ends a key press as if let go outside: button_up comes without pressed.
    if (by_key_ && press_attempt_) release(false);
}

}  // namespace engine
