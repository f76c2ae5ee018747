#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/input/input_map.h"
#include "engine/math/vector2.h"

namespace engine {

class Log;
class SceneTree;

// The player's input: the queue of events waiting for the next frame, what is held down now,
// and the state of the input map's actions. The platform layer (or a test, or scripted input)
// queues events; at the start of each frame the engine delivers them in order: the state is
// updated, then the event goes through the tree (SceneTree::dispatch_input). The first finger
// on a touch screen also acts as the left mouse button: its touch and drag events are followed
// by emulated mouse events. The engine root owns it.
//
// "Just pressed" and "just released" hold for one physics step and one idle step: the first of
// each that runs after the change (or the one running when code presses an action).
class Input {
public:
    explicit Input(Log& log);
    void attach(SceneTree* tree) { tree_ = tree; }

    InputMap& map() { return map_; }
    const InputMap& map() const { return map_; }

    // ---- events
    void parse_input_event(std::unique_ptr<InputEvent> event);
    template <class T, class... A>
    void push(A&&... args) {
        parse_input_event(std::make_unique<T>(std::forward<A>(args)...));
    }
    // Delivers the events queued so far; those queued while delivering wait for the next call.
    void flush_events();
    size_t pending_events() const { return queue_.size(); }

    // ---- actions
    bool is_action_pressed(std::string_view action) const;
    bool is_action_just_pressed(std::string_view action) const;
    bool is_action_just_released(std::string_view action) const;
    double get_action_strength(std::string_view action) const;
    // Strength of `positive` minus strength of `negative`.
    double get_axis(std::string_view negative, std::string_view positive) const;
    // (right - left, down - up), not normalised.
    Vector2 get_vector(std::string_view left, std::string_view right, std::string_view up,
                       std::string_view down) const;
    // Holds an action down from code (strength 0 to 1) until `action_release`; a second press
    // changes the strength. Other sources (keys, a gamepad, or code passing a `source` of its
    // own, like the virtual joystick) hold it apart: it is pressed while any of them holds it,
    // as strongly as the strongest.
    void action_press(std::string_view action, double strength = 1.0,
                      uint64_t source = InputBinding::CODE_SOURCE);
    void action_release(std::string_view action, uint64_t source = InputBinding::CODE_SOURCE);
    // A source number for code of its own, distinct from every other.
    static uint64_t new_source();
    // Lets go of every action and key, as when the window loses focus.
    void release_all();

    // ---- devices
    bool is_key_pressed(int keycode) const;
    bool is_mouse_button_pressed(MouseButton button) const;
    uint32_t get_mouse_button_mask() const { return mouse_mask_; }
    Vector2 get_mouse_position() const { return mouse_position_; }
    // Puts the pointer at `position` (screen pixels), as a gamepad's aim moves it.
    void warp_mouse(Vector2 position) { mouse_position_ = position; }
    // Positions of the fingers touching the screen, by index.
    const std::map<int, Vector2>& get_touches() const { return touches_; }

    // Gamepads, numbered from 0 as they connect; `gamepad_connection_changed` tells.
    void gamepad_connected(int device, std::string name);
    void gamepad_disconnected(int device);
    std::vector<int> get_connected_gamepads() const;
    std::string get_gamepad_name(int device) const;
    bool is_gamepad_button_pressed(int device, int button) const;
    double get_gamepad_axis(int device, int axis) const;
    Signal<int, bool> gamepad_connection_changed;  // device, connected

    void set_emulate_mouse_from_touch(bool enabled) { emulate_mouse_ = enabled; }

private:
    struct ActionState {
        std::vector<std::pair<uint64_t, double>> sources;  // what holds it, how strongly
        bool pressed = false;
        double strength = 0.0;
        uint64_t pressed_physics = 0, pressed_idle = 0;
        uint64_t released_physics = 0, released_idle = 0;
    };
    struct Gamepad {
        std::string name;
        std::map<int, bool> buttons;
        std::map<int, double> axes;
    };

    void deliver(InputEvent& event);
    void update_state(const InputEvent& event);
    void emulate_mouse(const InputEvent& event);
    void set_source(std::string_view action, uint64_t source, bool pressed, double strength);
    const ActionState* state(std::string_view action) const;
    // The physics and idle frame numbers a change made now belongs to.
    std::pair<uint64_t, uint64_t> change_frames() const;

    Log& log_;
    SceneTree* tree_ = nullptr;
    InputMap map_;
    std::deque<std::unique_ptr<InputEvent>> queue_;
    std::unordered_map<std::string, ActionState> actions_;
    std::unordered_map<int, bool> keys_;
    std::map<int, Vector2> touches_;
    std::map<int, Gamepad> gamepads_;
    Vector2 mouse_position_;
    uint32_t mouse_mask_ = 0;
    int mouse_finger_ = -1;  // the finger acting as the left mouse button
    bool emulate_mouse_ = true;
};

}  // namespace engine
