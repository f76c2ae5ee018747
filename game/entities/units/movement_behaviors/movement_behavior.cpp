/*
 * Ties a behavior to its owning unit and reads the player's position through it.
 */
#include "game/entities/units/movement_behaviors/movement_behavior.h"

#include "game/entities/units/unit.h"

namespace game {

Behavior* MovementBehavior::init(engine::Node2D* parent) {
    Behavior::init(parent);
    // A parent that is no Unit leaves unit_ null, and player_position then answers false.
    unit_ = dynamic_cast<Unit*>(parent);
    return this;
}

bool MovementBehavior::player_position(engine::Vector2& out) const {
    const engine::Node2D* player = unit_ ? unit_->player_ref.get() : nullptr;
    if (!player) return false;
    out = player->get_global_position();
    return true;
}

}  // namespace game
