#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/input/input_event.h"

namespace engine {

class Log;
class Variant;

// One thing that presses an action: a key, a mouse button, a gamepad button, or one direction
// of a gamepad axis (sign +1 or -1).
struct InputBinding {
    enum class Kind : uint8_t { KEY, MOUSE_BUTTON, GAMEPAD_BUTTON, GAMEPAD_AXIS };
    Kind kind = Kind::KEY;
    int code = 0;     // key code, MouseButton, SDL button or SDL axis
    int sign = 1;     // axes only
    int device = -1;  // gamepads: -1 for any

    // "key:Left", "key:A", "mouse:left", "pad:a", "pad:dpleft", "axis:leftx-", "axis:righty+"
    // (key names as SDL spells them, buttons and axes as its game-controller names).
    static std::optional<InputBinding> parse(std::string_view text);
    // Tells apart what holds an action down (the same key on two gamepads gives two sources).
    uint64_t source(int event_device) const;
    static constexpr uint64_t CODE_SOURCE = 1;  // pressed from code
    bool operator==(const InputBinding&) const = default;
};

// The named actions of the game and what presses each. An axis presses its action once past
// the action's dead zone, with a strength growing from 0 there to 1 at the end of its travel.
class InputMap {
public:
    static constexpr double DEFAULT_DEADZONE = 0.5;

    void add_action(std::string_view action, double deadzone = DEFAULT_DEADZONE);
    bool has_action(std::string_view action) const { return find(action) != nullptr; }
    void erase_action(std::string_view action);
    void add_binding(std::string_view action, const InputBinding& binding);
    const std::vector<InputBinding>* bindings(std::string_view action) const;
    std::vector<std::string> actions() const;

    // Reads {"action": ["key:Left", ...]} or {"action": {"deadzone": 0.2, "events": [...]}},
    // adding to what is there. Unreadable bindings are logged and skipped.
    Error load(const Variant& config, Log& log);

    // What `event` does to the actions: for each action one of its bindings matches, whether
    // that binding is now pressed and how strongly.
    void match(const InputEvent& event, std::vector<InputEvent::ActionMatch>& out) const;

private:
    // `match` for one binding alone; false when the event is not of that binding.
    static bool binding_state(const InputBinding& binding, double deadzone, const InputEvent& event,
                              bool& pressed, double& strength);

    struct Action {
        std::string name;
        double deadzone = DEFAULT_DEADZONE;
        std::vector<InputBinding> bindings;
    };
    const Action* find(std::string_view name) const;
    Action* find(std::string_view name);

    std::vector<Action> actions_;  // in the order they were added
};

}  // namespace engine
