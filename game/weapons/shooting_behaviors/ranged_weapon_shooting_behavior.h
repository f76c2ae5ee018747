#pragma once

#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "game/weapons/shooting_behaviors/weapon_shooting_behavior.h"

namespace game {

class PlayerProjectile;

// A ranged weapon's attack: its shots leave the muzzle, each within the spread of the aim, then
// the sprite kicks back and returns.
class RangedWeaponShootingBehavior : public WeaponShootingBehavior {
public:
    void shoot(double distance) override;
    // Fires one shot at the angle, pushing what it hits along `knockback`'s opposite.
    PlayerProjectile* shoot_projectile(double rotation, engine::Vector2 knockback);

    engine::Signal<PlayerProjectile*> projectile_shot;

private:
    engine::Task<> recoil(engine::Vector2 start_pos);
};

}  // namespace game
