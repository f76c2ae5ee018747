/*
 * Turns queued input events into state that can be polled and passes them on to the scene tree.
 * Events wait in a queue until a flush; each is then matched to actions, recorded and dispatched,
 * and a touch may be followed by a made-up mouse event that takes the same path. An action stays
 * pressed while at least one source holds it, whether the source is an event's binding or a direct
 * call. Changes are stamped with the physics and idle frame they belong to, which is what the
 * "just pressed" and "just released" questions compare against.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/io/log.h"

namespace engine {

Input::Input(Log& log) : log_(log) {}

void Input::parse_input_event(std::unique_ptr<InputEvent> event) {
    if (event) queue_.push_back(std::move(event));
}

void Input::flush_events() {
    // The count is fixed at the start, so events queued by a handler during delivery wait for the
    // next flush instead of prolonging this one. The check for an empty queue covers a handler
    // that flushes by itself.
    for (size_t count = queue_.size(); count > 0 && !queue_.empty(); --count) {
        std::unique_ptr<InputEvent> event = std::move(queue_.front());
        queue_.pop_front();
        deliver(*event);
        emulate_mouse(*event);
    }
}

void Input::deliver(InputEvent& event) {
    event.actions.clear();
    map_.match(event, event.actions);
    // State comes before dispatch, so a handler that polls sees the event it is handling already
    // applied. Without a tree the state is still kept.
    update_state(event);
    if (tree_) tree_->dispatch_input(event);
}

void Input::emulate_mouse(const InputEvent& event) {
    if (!emulate_mouse_) return;
    if (const auto* t = event.as<TouchEvent>()) {
        // A negative finger means that none drives the mouse. Finger 0 down gives a left press;
        // finger 1 down is then passed over, as are its drags and its release. When finger 0
        // lifts, the button is released, and it takes a new touch, not the still resting finger 1,
        // to press it again.
        if (t->pressed && mouse_finger_ < 0) {
            mouse_finger_ = t->index;
        } else if (t->pressed || t->index != mouse_finger_) {
            return;
        }
        MouseButtonEvent mouse(MouseButton::LEFT, t->pressed, t->position);
        mouse.emulated = true;
        if (!t->pressed) mouse_finger_ = -1;
        // Delivered directly rather than queued, so the mouse event follows its touch within the
        // same flush.
        deliver(mouse);
    } else if (const auto* d = event.as<DragEvent>()) {
        if (d->index != mouse_finger_) return;
        MouseMotionEvent motion(d->position, d->relative, mouse_button_bit(MouseButton::LEFT));
        motion.emulated = true;
        deliver(motion);
    }
}

std::pair<uint64_t, uint64_t> Input::change_frames() const {
    if (!tree_) return {0, 0};
    // Outside a step the change belongs to the next one: with 41 physics frames counted it is
    // stamped 42, so it reads as new during the step whose count is 42. A frame too short for a
    // physics step thus does not lose a press that is still held.
    uint64_t physics = tree_->physics_frame_count() + (tree_->in_physics_step() ? 0 : 1);
    uint64_t idle = tree_->idle_frame_count() + (tree_->in_idle_step() ? 0 : 1);
    return {physics, idle};
}

// Adds, updates or removes one source of an action, then works out the action's state from the
// sources left. With a key at 1.0 and a stick at 0.4 the strength is 1.0; letting go of the key
// leaves the action pressed at 0.4.
void Input::set_source(std::string_view action, uint64_t source, bool pressed, double strength) {
    auto it = actions_.find(std::string(action));
    if (it == actions_.end()) it = actions_.emplace(std::string(action), ActionState{}).first;
    ActionState& a = it->second;
    auto s = std::find_if(a.sources.begin(), a.sources.end(),
                          [source](const auto& p) { return p.first == source; });
    if (pressed) {
        if (s == a.sources.end()) {
            a.sources.emplace_back(source, strength);
        } else {
            s->second = strength;
        }
    } else if (s != a.sources.end()) {
        a.sources.erase(s);
    }
    const bool was = a.pressed;
    a.pressed = !a.sources.empty();
    a.strength = 0.0;
    for (const auto& p : a.sources) a.strength = std::max(a.strength, p.second);
    // Only a real change is stamped: a second source joining a held action does not make it just
    // pressed again.
    if (a.pressed != was) {
        auto [physics, idle] = change_frames();
        if (a.pressed) {
            a.pressed_physics = physics;
            a.pressed_idle = idle;
        } else {
            a.released_physics = physics;
            a.released_idle = idle;
        }
    }
}

void Input::update_state(const InputEvent& event) {
    for (const auto& m : event.actions) set_source(m.action, m.source, m.pressed, m.strength);
    switch (event.type()) {
        case InputEvent::Type::KEY: {
            const auto* e = event.as<KeyEvent>();
            keys_[e->keycode] = e->pressed;
            break;
        }
        case InputEvent::Type::MOUSE_BUTTON: {
            const auto* e = event.as<MouseButtonEvent>();
            mouse_position_ = e->position;
            // A wheel step is not a button that is held, so it updates the position but not the
            // mask.
            if (e->button == MouseButton::WHEEL_UP || e->button == MouseButton::WHEEL_DOWN) break;
            if (e->pressed) {
                mouse_mask_ |= mouse_button_bit(e->button);
            } else {
                mouse_mask_ &= ~mouse_button_bit(e->button);
            }
            break;
        }
        case InputEvent::Type::MOUSE_MOTION:
            mouse_position_ = event.as<MouseMotionEvent>()->position;
            break;
        case InputEvent::Type::TOUCH: {
            const auto* e = event.as<TouchEvent>();
            if (e->pressed) {
                touches_[e->index] = e->position;
            } else {
                touches_.erase(e->index);
            }
            break;
        }
        case InputEvent::Type::DRAG: {
            const auto* e = event.as<DragEvent>();
            touches_[e->index] = e->position;
            break;
        }
        case InputEvent::Type::GAMEPAD_BUTTON: {
            const auto* e = event.as<GamepadButtonEvent>();
            gamepads_[event.device].buttons[e->button] = e->pressed;
            break;
        }
        case InputEvent::Type::GAMEPAD_AXIS: {
            const auto* e = event.as<GamepadAxisEvent>();
            gamepads_[event.device].axes[e->axis] = e->value;
            break;
        }
        // No device state to keep here: the actions it matched were set by the loop above.
        case InputEvent::Type::ACTION: break;
    }
}

const Input::ActionState* Input::state(std::string_view action) const {
    auto it = actions_.find(std::string(action));
    return it == actions_.end() ? nullptr : &it->second;
}

bool Input::is_action_pressed(std::string_view action) const {
    const ActionState* a = state(action);
    return a && a->pressed;
}

bool Input::is_action_just_pressed(std::string_view action) const {
    const ActionState* a = state(action);
    if (!a || !a->pressed || !tree_) return false;
    // Physics and idle steps are counted apart, since one drawn frame may run several physics
    // steps or none. The stamp compared is that of the step now running; outside a physics step,
    // the idle one.
    return tree_->in_physics_step() ? a->pressed_physics == tree_->physics_frame_count()
                                    : a->pressed_idle == tree_->idle_frame_count();
}

bool Input::is_action_just_released(std::string_view action) const {
    const ActionState* a = state(action);
    if (!a || a->pressed || !tree_) return false;
    return tree_->in_physics_step() ? a->released_physics == tree_->physics_frame_count()
                                    : a->released_idle == tree_->idle_frame_count();
}

double Input::get_action_strength(std::string_view action) const {
    const ActionState* a = state(action);
    return a ? a->strength : 0.0;
}

double Input::get_axis(std::string_view negative, std::string_view positive) const {
    return get_action_strength(positive) - get_action_strength(negative);
}

Vector2 Input::get_vector(std::string_view left, std::string_view right, std::string_view up,
                          std::string_view down) const {
    // Not normalized: right and down both at full strength give (1, 1), and opposite directions
    // held equally cancel to 0.
    return {get_axis(left, right), get_axis(up, down)};
}

void Input::action_press(std::string_view action, double strength, uint64_t source) {
    // A strength of 0 still presses the action, because being pressed depends on having a source
    // and not on its strength.
    set_source(action, source, true, std::clamp(strength, 0.0, 1.0));
}

void Input::action_release(std::string_view action, uint64_t source) {
    // Must name the source used for the press; another number leaves the action held.
    set_source(action, source, false, 0.0);
}

uint64_t Input::new_source() {
    static uint64_t next = 2;  // above CODE_SOURCE, below every binding's source
    return next++;
}

void Input::release_all() {
    std::vector<std::string> held;
    for (const auto& [name, a] : actions_)
        if (a.pressed) held.push_back(name);
    // Sorted by name, so that the order of release does not depend on the order of the map.
    std::sort(held.begin(), held.end());
    for (const auto& name : held) {
        // Sources are removed through set_source, so that the last one to go stamps the release
        // and the action reads as just released.
        ActionState& a = actions_[name];
        while (!a.sources.empty()) set_source(name, a.sources.back().first, false, 0.0);
    }
    keys_.clear();
    mouse_mask_ = 0;
}

bool Input::is_key_pressed(int keycode) const {
    auto it = keys_.find(keycode);
    return it != keys_.end() && it->second;
}

bool Input::is_mouse_button_pressed(MouseButton button) const {
    return (mouse_mask_ & mouse_button_bit(button)) != 0;
}

void Input::gamepad_connected(int device, std::string name) {
    log_.get("input").info("Gamepad " + std::to_string(device) + " connected: " + name);
    // Stored before the signal, so that a listener can already ask for the gamepad's name.
    gamepads_[device].name = std::move(name);
    gamepad_connection_changed.emit(device, true);
}

void Input::gamepad_disconnected(int device) {
    // A device with no entry is passed over, so a repeated disconnect is neither logged nor
    // signalled twice.
    if (!gamepads_.erase(device)) return;
    log_.get("input").info("Gamepad " + std::to_string(device) + " disconnected");
    gamepad_connection_changed.emit(device, false);
}

std::vector<int> Input::get_connected_gamepads() const {
    std::vector<int> out;
    for (const auto& [device, pad] : gamepads_) out.push_back(device);
    return out;
}

std::string Input::get_gamepad_name(int device) const {
    auto it = gamepads_.find(device);
    return it == gamepads_.end() ? std::string() : it->second.name;
}

bool Input::is_gamepad_button_pressed(int device, int button) const {
    auto it = gamepads_.find(device);
    // An unknown device, like a button without an event so far, reads as not pressed.
    if (it == gamepads_.end()) return false;
    auto b = it->second.buttons.find(button);
    return b != it->second.buttons.end() && b->second;
}

double Input::get_gamepad_axis(int device, int axis) const {
    auto it = gamepads_.find(device);
    if (it == gamepads_.end()) return 0.0;
    auto a = it->second.axes.find(axis);
    return a == it->second.axes.end() ? 0.0 : a->second;
}

}  // namespace engine
