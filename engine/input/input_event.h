#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {

enum class MouseButton : uint8_t {
    NONE = 0,
    LEFT = 1,
    RIGHT = 2,
    MIDDLE = 3,
    WHEEL_UP = 4,
    WHEEL_DOWN = 5
};

// The mask bit of a mouse button in MouseMotionEvent::button_mask.
constexpr uint32_t mouse_button_bit(MouseButton b) { return 1u << (static_cast<unsigned>(b) - 1); }

// Something the player did, delivered to the tree's nodes (Node::_input). Positions are in
// logical screen units. A node that uses the event calls `set_handled`, and the nodes after it
// do not see it. `is_action*` say what the event does to the input map's actions; they are
// filled in by Input before the event is delivered.
class InputEvent {
public:
    enum class Type : uint8_t {
        KEY,
        MOUSE_BUTTON,
        MOUSE_MOTION,
        TOUCH,
        DRAG,
        GAMEPAD_BUTTON,
        GAMEPAD_AXIS,
        ACTION
    };

    explicit InputEvent(Type type) : type_(type) {}
    virtual ~InputEvent() = default;

    Type type() const { return type_; }
    int device = 0;  // gamepad number; touch and mouse events use 0

    bool is_handled() const { return handled_; }
    void set_handled() { handled_ = true; }

    // Whether the event presses or releases `action`.
    bool is_action(std::string_view action) const;
    bool is_action_pressed(std::string_view action, bool allow_echo = false) const;
    bool is_action_released(std::string_view action) const;
    // How far the event presses `action`, 0 to 1.
    double get_action_strength(std::string_view action) const;

    // A press (keys, buttons, touches), held or not; false for motion.
    virtual bool is_pressed() const { return false; }
    virtual bool is_echo() const { return false; }

    template <class T>
    const T* as() const {
        return type_ == T::TYPE ? static_cast<const T*>(this) : nullptr;
    }

    struct ActionMatch {
        std::string action;
        bool pressed = false;
        double strength = 0.0;
        uint64_t source = 0;  // which key, button or axis direction pressed it
    };
    std::vector<ActionMatch> actions;  // filled in by Input

private:
    Type type_;
    bool handled_ = false;
};

// A key, by SDL key code (SDLK_LEFT, SDLK_a ...).
struct KeyEvent : InputEvent {
    static constexpr Type TYPE = Type::KEY;
    KeyEvent(int keycode_, bool pressed_, bool echo_ = false)
        : InputEvent(TYPE), keycode(keycode_), pressed(pressed_), echo(echo_) {}
    int keycode;
    bool pressed;
    bool echo;  // a repeat of a held key
    bool is_pressed() const override { return pressed; }
    bool is_echo() const override { return echo; }
};

struct MouseButtonEvent : InputEvent {
    static constexpr Type TYPE = Type::MOUSE_BUTTON;
    MouseButtonEvent(MouseButton button_, bool pressed_, Vector2 position_)
        : InputEvent(TYPE), button(button_), pressed(pressed_), position(position_) {}
    MouseButton button;
    bool pressed;
    Vector2 position;
    bool double_click = false;
    bool emulated = false;  // made from the first finger of a touch screen
    bool is_pressed() const override { return pressed; }
};

struct MouseMotionEvent : InputEvent {
    static constexpr Type TYPE = Type::MOUSE_MOTION;
    MouseMotionEvent(Vector2 position_, Vector2 relative_, uint32_t button_mask_ = 0)
        : InputEvent(TYPE), position(position_), relative(relative_), button_mask(button_mask_) {}
    Vector2 position;
    Vector2 relative;
    uint32_t button_mask;  // mouse_button_bit of each held button
    bool emulated = false;
};

// A finger touching (pressed) or leaving (not pressed) the screen. `index` tells fingers apart
// while they touch.
struct TouchEvent : InputEvent {
    static constexpr Type TYPE = Type::TOUCH;
    TouchEvent(int index_, bool pressed_, Vector2 position_)
        : InputEvent(TYPE), index(index_), pressed(pressed_), position(position_) {}
    int index;
    bool pressed;
    Vector2 position;
    bool is_pressed() const override { return pressed; }
};

// A touching finger moving.
struct DragEvent : InputEvent {
    static constexpr Type TYPE = Type::DRAG;
    DragEvent(int index_, Vector2 position_, Vector2 relative_)
        : InputEvent(TYPE), index(index_), position(position_), relative(relative_) {}
    int index;
    Vector2 position;
    Vector2 relative;
};

// A gamepad button, by SDL game-controller button (SDL_CONTROLLER_BUTTON_A ...).
struct GamepadButtonEvent : InputEvent {
    static constexpr Type TYPE = Type::GAMEPAD_BUTTON;
    GamepadButtonEvent(int button_, bool pressed_)
        : InputEvent(TYPE), button(button_), pressed(pressed_) {}
    int button;
    bool pressed;
    bool is_pressed() const override { return pressed; }
};

// A gamepad axis, by SDL game-controller axis, at a value from -1 to 1.
struct GamepadAxisEvent : InputEvent {
    static constexpr Type TYPE = Type::GAMEPAD_AXIS;
    GamepadAxisEvent(int axis_, double value_) : InputEvent(TYPE), axis(axis_), value(value_) {}
    int axis;
    double value;
};

// An action pressed or released directly (injected by code).
struct ActionEvent : InputEvent {
    static constexpr Type TYPE = Type::ACTION;
    ActionEvent(std::string action_, bool pressed_, double strength_ = 1.0)
        : InputEvent(TYPE), action(std::move(action_)), pressed(pressed_), strength(strength_) {}
    std::string action;
    bool pressed;
    double strength;
    bool is_pressed() const override { return pressed; }
};

}  // namespace engine
