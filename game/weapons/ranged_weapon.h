#pragma once

#include <string>

#include "game/weapons/weapon.h"

namespace game {

class PlayerProjectile;

// A weapon that fires projectiles; it never strikes with its own hit area. Its shots carry
// copies of its effects, and their kills count as its own when it has effects.
class RangedWeapon : public Weapon {
public:
    explicit RangedWeapon(std::string picture = "");

    void on_projectile_shot(PlayerProjectile* projectile);

protected:
    void _enter_tree() override;
};

}  // namespace game
