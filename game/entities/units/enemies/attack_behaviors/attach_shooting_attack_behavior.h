#pragma once

#include "game/entities/units/enemies/attack_behaviors/projectile_attack_behavior.h"

namespace game {

// Fires at once, without an animation, whenever its cooldown has run out with the player in
// range: a fan from the enemy, the first shot straight at the player and the others turned
// `constant_direction_angle` degrees further out each pair, first to one side, then the other.
class AttachShootingAttackBehavior : public ProjectileAttackBehavior {
public:
    AttachShootingAttackBehavior() : ProjectileAttackBehavior("AttachShootingAttackBehavior") {}

    double constant_direction_angle = 30;  // degrees

    void physics_process(double delta) override;
    void shoot() override;
};

}  // namespace game
