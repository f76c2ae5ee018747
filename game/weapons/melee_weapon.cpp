/*
 * Adds the thrust or sweep form to the common weapon cycle: the form is taken from the base
 * numbers on entry, sets the reach tested before firing, and may swap after each attack.
 */
#include "game/weapons/melee_weapon.h"

#include <memory>

#include "game/weapons/shooting_behaviors/melee_weapon_shooting_behavior.h"

namespace game {

MeleeWeapon::MeleeWeapon(std::string picture)
    : Weapon(std::move(picture), std::make_unique<MeleeWeaponShootingBehavior>()) {}

void MeleeWeapon::_enter_tree() {
    Weapon::_enter_tree();
    if (const auto* base = dynamic_cast<const MeleeWeaponStats*>(stats.get()))
        next_attack_type = base->attack_type;
}

double MeleeWeapon::get_max_range() const {
    if (!current_stats) return 0.0;
    const auto reach = static_cast<double>(current_stats->max_range);
    return next_attack_type == MeleeAttackType::SWEEP ? reach : reach + RANGED_REACH_BONUS;
}

void MeleeWeapon::shoot() {
    // The base call comes first because the behavior reads `next_attack_type` in it; swapping
    // earlier would launch a form whose reach was not the one tested.
    Weapon::shoot();
    const auto* base = dynamic_cast<const MeleeWeaponStats*>(stats.get());
    if (base && base->alternate_attack_type) {
        next_attack_type = next_attack_type == MeleeAttackType::THRUST ? MeleeAttackType::SWEEP
                                                                       : MeleeAttackType::THRUST;
    }
}

}  // namespace game
