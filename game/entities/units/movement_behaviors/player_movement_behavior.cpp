/*
 * Turns the strengths of four input actions into a direction; opposite actions held equally cancel
 * out, and down is positive y.
 */
#include "game/entities/units/movement_behaviors/player_movement_behavior.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace game {

engine::Vector2 PlayerMovementBehavior::get_movement() {
    const engine::Input& input = engine_of(*this).input();
    return {input.get_action_strength("ui_right") - input.get_action_strength("ui_left"),
            input.get_action_strength("ui_down") - input.get_action_strength("ui_up")};
}

}  // namespace game
