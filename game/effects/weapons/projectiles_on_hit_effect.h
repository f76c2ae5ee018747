#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"
#include "game/effects/weapons/null_effect.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

// A unit hurt by the weapon's hit area fires `value` projectiles with these numbers from itself,
// aimed at a random enemy with `auto_target_enemy`. The last such effect of a weapon wins.
class ProjectilesOnHitEffect : public FieldedEffect<ProjectilesOnHitEffect, NullEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<ProjectilesOnHitEffect>> fields();
    static constexpr std::string_view ID = "weapon_projectiles_on_hit";

    std::shared_ptr<RangedWeaponStats> weapon_stats;  // none until authored
    bool auto_target_enemy = false;

    std::string get_id() const override { return std::string(ID); }
    // The count, the effective damage of the numbers, their effective bounce plus 1, and the
    // icons of their scaling stats.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
