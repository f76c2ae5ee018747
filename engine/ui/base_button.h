#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {

// What buttons share: a press with the left button (or a finger, or "ui_accept" while
// focused) emits `button_down`; letting go over the button emits `pressed` (a toggle button
// flips first and emits `toggled`), then `button_up`; letting go elsewhere, or losing the
// pointer to a scroll, only `button_up`. With `action_mode` PRESS, `pressed` comes on the
// press instead. A disabled button does nothing (and still stops the pointer) and never holds
// the focus. Buttons take the focus by navigation only (FocusMode::NAVIGATION).
class BaseButton : public Control {
public:
    enum class ActionMode : uint8_t { PRESS, RELEASE };
    // How it should look now.
    enum class DrawMode : uint8_t { NORMAL, PRESSED, HOVER, DISABLED, HOVER_PRESSED };

    explicit BaseButton(std::string name = "BaseButton");

    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    bool is_toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool toggle);
    // The toggle state; setting it emits `toggled` when it changes.
    bool is_pressed() const { return pressed_; }
    void set_pressed(bool on);
    void set_pressed_no_signal(bool on);
    ActionMode get_action_mode() const { return action_mode_; }
    void set_action_mode(ActionMode mode) { action_mode_ = mode; }
    // Whether the pointer is down on the button.
    bool is_pressing() const { return press_attempt_ && pressing_inside_; }
    DrawMode get_draw_mode() const;

    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;
    Signal<bool> toggled;

protected:
    // Before the signals of the same names.
    virtual void _pressed() {}
    virtual void _toggled(bool /*on*/) {}

    void _gui_input(InputEvent& event) override;
    void _pointer_cancelled() override;
    void _mouse_entered() override;
    void _mouse_exited() override;
    void _focus_exited() override;
    bool _refuses_focus() const override { return disabled_; }

private:
    void press_down();
    void release(bool inside);
    void activate();

    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool pressed_ = false;
    bool press_attempt_ = false;
    bool pressing_inside_ = false;
    bool hovering_ = false;
    bool by_key_ = false;
    ActionMode action_mode_ = ActionMode::RELEASE;
};

}  // namespace engine
