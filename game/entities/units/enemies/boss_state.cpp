/*
 * Takes ownership of a movement and an attack, which must both be non-null, and keeps them as
 * named children.
 */
#include "game/entities/units/enemies/boss_state.h"

#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"
#include "game/entities/units/movement_behaviors/movement_behavior.h"

namespace game {

BossState::BossState(std::string name, std::unique_ptr<MovementBehavior> movement,
                     std::unique_ptr<AttackBehavior> attack)
    : engine::Node(std::move(name)) {
    movement->set_name("MovementBehavior");
    attack->set_name("AttackBehavior");
    // The raw pointers kept here refer to children, which the node tree owns.
    movement_behavior_ = add_child(std::move(movement));
    attack_behavior_ = add_child(std::move(attack));
}

}  // namespace game
