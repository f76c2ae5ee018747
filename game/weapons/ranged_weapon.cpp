/*
 * Listens to its own behavior for each shot fired, and ties the kills of that shot's hitbox to the
 * weapon's kill handler.
 */
#include "game/weapons/ranged_weapon.h"

#include <memory>

#include "game/overlap/hitbox.h"
#include "game/projectiles/player_projectile.h"
#include "game/weapons/shooting_behaviors/ranged_weapon_shooting_behavior.h"

namespace game {

RangedWeapon::RangedWeapon(std::string picture)
    : Weapon(std::move(picture), std::make_unique<RangedWeaponShootingBehavior>()) {}

void RangedWeapon::_enter_tree() {
    Weapon::_enter_tree();
    if (auto* shots = dynamic_cast<RangedWeaponShootingBehavior*>(shooting_behavior()))
        shots->projectile_shot.connect(this, &RangedWeapon::on_projectile_shot);
}

void RangedWeapon::on_projectile_shot(PlayerProjectile* projectile) {
    // The kill handler serves the weapon's effects, so with none the shots stay unconnected and
    // their kills are not counted.
    if (effects.empty() || !projectile || !projectile->hitbox()) return;
    projectile->hitbox()->killed_something.connect(this, &Weapon::on_killed_something);
}

}  // namespace game
