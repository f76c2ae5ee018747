#pragma once

#include <numbers>
#include <optional>

#include "game/weapons/shooting_behaviors/weapon_shooting_behavior.h"
#include "game/weapons/weapon_stats/shooting_data.h"

namespace game {

// A melee weapon's attack: its sprite thrusts straight out to the reach and back, or sweeps
// across in an arc, with the blade's hit area on while it strikes. Moves are in the weapon's
// own frame (x along the aim).
class MeleeWeaponShootingBehavior : public WeaponShootingBehavior {
public:
    // A sweep covers at least this far, however near its target.
    static constexpr double MIN_SWEEP_DISTANCE = 250;
    static constexpr double SWEEP_ANGLE = 0.9 * std::numbers::pi;

    std::optional<MeleeShootingData> shooting_data;  // of the attack under way

    void shoot(double distance) override;

private:
    engine::Task<> thrust();
    engine::Task<> sweep(double distance);
    // Whether the blade stays on while it comes back.
    bool deals_damage_on_return() const;
};

}  // namespace game
