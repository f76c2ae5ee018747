#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/projectiles/projectile.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

// A projectile fired by the player's ranged weapons, by structures and by item effects (through
// the weapon service). It flies with its own copy of the firing numbers, whose piercing, bounce
// and range it uses up.
class PlayerProjectile : public Projectile {
public:
    explicit PlayerProjectile(std::string name = "PlayerProjectile")
        : Projectile(std::move(name)) {}

    std::shared_ptr<RangedWeaponStats> weapon_stats;  // its own copy
    engine::Vector2 spawn_position;                   // where it was fired

    // The hit area's effects; the caller passes copies of its own.
    void set_effects(std::vector<std::shared_ptr<Effect>> effects) {
        hit.effects = std::move(effects);
    }
};

}  // namespace game
