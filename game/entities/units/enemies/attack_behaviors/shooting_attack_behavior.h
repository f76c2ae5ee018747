#pragma once

#include "game/entities/units/enemies/attack_behaviors/projectile_attack_behavior.h"

namespace game {

// Fires projectiles at the player: once its cooldown has run out with the player in range it
// plays "shoot", whose `shoot` key fires them, and it draws the next cooldown when "shoot" ends.
// The projectiles start at the enemy, or around the player (on a square, or on a circle's rim,
// spaced evenly or not, one maybe on the player), and fly along the aim, spread or at random.
class ShootingAttackBehavior : public ProjectileAttackBehavior {
public:
    ShootingAttackBehavior() : ProjectileAttackBehavior("ShootingAttackBehavior") {}

    bool random_direction = false;
    double projectile_spread = 0.0;  // radians either side of the aim, 0 to 3.14
    bool spawn_projectiles_on_target = false;
    int64_t projectile_spawn_spread = 0;  // side of the square or diameter of the circle
    bool projectile_spawn_only_on_borders = false;
    bool constant_spread = false;
    bool atleast_one_projectile_on_target = false;

    void physics_process(double delta) override;
    void animation_finished(const std::string& anim_name) override;
    void shoot() override;
};

}  // namespace game
