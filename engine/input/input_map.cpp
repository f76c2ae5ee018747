/*
 * Turns binding texts into InputBinding values, keeps the actions in a list and works out which of
 * them an event presses or releases. `load` goes through `add_action` and `add_binding`, so it
 * merges with actions already present. `match` tries an action's bindings with `binding_state` and
 * labels the result with the binding's `source`, which lets several holders of one action be told
 * apart.
 */
#include "engine/input/input_map.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/variant.h"
#include "engine/io/log.h"

namespace engine {

std::optional<InputBinding> InputBinding::parse(std::string_view text) {
    // Only the first colon splits the text, so the name may itself contain one: "key::" gives the
    // kind "key" and the name ":".
    size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string kind(text.substr(0, colon));
    std::string name(text.substr(colon + 1));
    InputBinding b;
    if (kind == "key") {
        SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
        if (key == SDLK_UNKNOWN) return std::nullopt;
        b.kind = Kind::KEY;
        b.code = key;
    } else if (kind == "mouse") {
        b.kind = Kind::MOUSE_BUTTON;
        if (name == "left")
            b.code = static_cast<int>(MouseButton::LEFT);
        else if (name == "right")
            b.code = static_cast<int>(MouseButton::RIGHT);
        else if (name == "middle")
            b.code = static_cast<int>(MouseButton::MIDDLE);
        else
            return std::nullopt;
    } else if (kind == "pad") {
        SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
        b.kind = Kind::GAMEPAD_BUTTON;
        b.code = button;
    } else if (kind == "axis") {
        // The direction is required as the last character. The emptiness test comes first because
        // `back()` on an empty string is undefined. "leftx-" gives sign -1 and leaves "leftx" for
        // SDL to look up.
        if (name.empty() || (name.back() != '+' && name.back() != '-')) return std::nullopt;
        b.sign = name.back() == '+' ? 1 : -1;
        name.pop_back();
        SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
        if (axis == SDL_CONTROLLER_AXIS_INVALID) return std::nullopt;
        b.kind = Kind::GAMEPAD_AXIS;
        b.code = axis;
    } else {
        return std::nullopt;
    }
    return b;
}

const InputMap::Action* InputMap::find(std::string_view name) const {
    for (const auto& a : actions_)
        if (a.name == name) return &a;
    return nullptr;
}

InputMap::Action* InputMap::find(std::string_view name) {
    for (auto& a : actions_)
        if (a.name == name) return &a;
    return nullptr;
}

void InputMap::add_action(std::string_view action, double deadzone) {
    // Adding a known action changes its dead zone and keeps its bindings, so names stay unique in
    // the list.
    if (Action* a = find(action)) {
        a->deadzone = deadzone;
        return;
    }
    actions_.push_back({std::string(action), deadzone, {}});
}

void InputMap::erase_action(std::string_view action) {
    std::erase_if(actions_, [action](const Action& a) { return a.name == action; });
}

void InputMap::add_binding(std::string_view action, const InputBinding& binding) {
    // A binding for an unknown action creates it with the default dead zone. The second `find` is
    // needed because adding may move the list's storage.
    if (!find(action)) add_action(action);
    Action* a = find(action);
    // Equality compares every field, so the same button bound for two different devices counts as
    // two bindings.
    if (std::find(a->bindings.begin(), a->bindings.end(), binding) == a->bindings.end())
        a->bindings.push_back(binding);
}

// Null for an unknown action. The pointer leads into the action list, so adding or erasing an
// action can invalidate it.
const std::vector<InputBinding>* InputMap::bindings(std::string_view action) const {
    const Action* a = find(action);
    return a ? &a->bindings : nullptr;
}

std::vector<std::string> InputMap::actions() const {
    std::vector<std::string> names;
    for (const auto& a : actions_) names.push_back(a.name);
    return names;
}

Error InputMap::load(const Variant& config, Log& log) {
    if (!config.is_dictionary()) return Error::INVALID_DATA;
    for (const auto& [name, value] : config.as_dict()) {
        // An entry that names no dead zone uses the default, and that also replaces the dead zone
        // of an action already in the map.
        double deadzone = value.is_dictionary() ? value.get("deadzone", DEFAULT_DEADZONE).to_real()
                                                : DEFAULT_DEADZONE;
        const Variant events = value.is_dictionary() ? value.get("events") : value;
        add_action(name, deadzone);
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string text = events.at(i).as_string();
            if (auto binding = InputBinding::parse(text)) {
                add_binding(name, *binding);
            } else {
                log.warn("Input map: cannot read the binding \"" + text + "\" of \"" + name + "\"");
            }
        }
    }
    return Error::OK;
}

bool InputMap::binding_state(const InputBinding& b, double deadzone, const InputEvent& event,
                             bool& pressed, double& strength) {
    using Kind = InputBinding::Kind;
    switch (event.type()) {
        case InputEvent::Type::KEY: {
            const auto* e = event.as<KeyEvent>();
            if (b.kind != Kind::KEY || b.code != e->keycode) return false;
            pressed = e->pressed;
            break;
        }
        case InputEvent::Type::MOUSE_BUTTON: {
            const auto* e = event.as<MouseButtonEvent>();
            if (b.kind != Kind::MOUSE_BUTTON || b.code != static_cast<int>(e->button)) return false;
            pressed = e->pressed;
            break;
        }
        case InputEvent::Type::GAMEPAD_BUTTON: {
            const auto* e = event.as<GamepadButtonEvent>();
            if (b.kind != Kind::GAMEPAD_BUTTON || b.code != e->button) return false;
            if (b.device >= 0 && b.device != event.device) return false;
            pressed = e->pressed;
            break;
        }
        case InputEvent::Type::GAMEPAD_AXIS: {
            const auto* e = event.as<GamepadAxisEvent>();
            if (b.kind != Kind::GAMEPAD_AXIS || b.code != e->axis) return false;
            if (b.device >= 0 && b.device != event.device) return false;
            // The sign turns the bound direction positive. With the axis at -0.8 and a dead zone
            // of 0.5, the "-" binding gets 0.8 along and a strength of (0.8 - 0.5) / 0.5 = 0.6,
            // while the "+" binding gets -0.8 and so 0.
            double along = e->value * b.sign;
            // The upper limit of 0.99 keeps the divisor below from reaching zero.
            double dz = std::clamp(deadzone, 0.0, 0.99);
            strength = along > dz ? std::min(1.0, (along - dz) / (1.0 - dz)) : 0.0;
            pressed = strength > 0.0;
            // True even inside the dead zone: the match is then reported as not pressed, which is
            // how a stick returning to rest releases its action.
            return true;
        }
        default: return false;
    }
    strength = pressed ? 1.0 : 0.0;
    return true;
}

// Packs the binding into one number: kind plus one in the top four bits, device in bits 48 to 59,
// direction in bit 47, code in the low 32. Adding one to the kind keeps the top bits nonzero, so a
// result cannot equal CODE_SOURCE. Keys and mouse buttons use device 0 whatever the event says.
uint64_t InputBinding::source(int event_device) const {
    const uint64_t dev = kind == Kind::GAMEPAD_BUTTON || kind == Kind::GAMEPAD_AXIS
                             ? static_cast<uint64_t>(event_device & 0xfff)
                             : 0;
    return (static_cast<uint64_t>(kind) + 1) << 60 | dev << 48 |
           static_cast<uint64_t>(sign > 0) << 47 | static_cast<uint32_t>(code);
}

void InputMap::match(const InputEvent& event, std::vector<InputEvent::ActionMatch>& out) const {
    if (const auto* e = event.as<ActionEvent>()) {
        // An injected action bypasses the bindings and is passed on even when the map has no
        // action of that name. A release carries strength 0 whatever the event holds.
        out.push_back({e->action, e->pressed, e->pressed ? std::clamp(e->strength, 0.0, 1.0) : 0.0,
                       InputBinding::CODE_SOURCE});
        return;
    }
    for (const auto& a : actions_) {
        for (const auto& b : a.bindings) {
            bool pressed = false;
            double strength = 0.0;
            if (binding_state(b, a.deadzone, event, pressed, strength)) {
                out.push_back({a.name, pressed, strength, b.source(event.device)});
                // One event gives at most one entry per action; the earliest added binding that
                // matches decides it.
                break;
            }
        }
    }
}

}  // namespace engine
