#pragma once

#include <string>

#include "game/weapons/weapon.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"

namespace game {

// A weapon that strikes with its own blade: a thrust reaches `max_range` + 50, a sweep only
// `max_range`; with `alternate_attack_type` the two forms take turns.
class MeleeWeapon : public Weapon {
public:
    explicit MeleeWeapon(std::string picture = "");

    MeleeAttackType next_attack_type = MeleeAttackType::THRUST;

    double get_max_range() const override;
    void shoot() override;
    // Under manual aim it turns with the pointer only between attacks.
    bool should_rotate_manual() const override { return !_is_shooting; }
    // The distance a sweep covers, as a whole number.
    static int64_t get_sweep_range(double distance) { return static_cast<int64_t>(distance); }

protected:
    void _enter_tree() override;
};

}  // namespace game
