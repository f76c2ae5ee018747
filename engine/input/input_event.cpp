/*
 * Each query searches the event's `actions` list, which Input fills before delivery, so an action
 * missing from it reads as neither pressed nor released, with strength 0.
 */
#include "engine/input/input_event.h"

namespace engine {

bool InputEvent::is_action(std::string_view action) const {
    for (const auto& m : actions)
        if (m.action == action) return true;
    return false;
}

bool InputEvent::is_action_pressed(std::string_view action, bool allow_echo) const {
    if (is_echo() && !allow_echo) return false;
    for (const auto& m : actions)
        if (m.action == action) return m.pressed;
    return false;
}

bool InputEvent::is_action_released(std::string_view action) const {
    // Echoes are not filtered here as they are for presses.
    for (const auto& m : actions)
        if (m.action == action) return !m.pressed;
    return false;
}

double InputEvent::get_action_strength(std::string_view action) const {
    for (const auto& m : actions)
        if (m.action == action) return m.strength;
    return 0.0;
}

}  // namespace engine
