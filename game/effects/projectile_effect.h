#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/effect_entries.h"
#include "game/effects/fielded_effect.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

// Projectiles fired on the player's behalf: puts [value, weapon_stats, auto_target_enemy] into
// the list at `key` ("projectiles_on_death": `value` projectiles from every enemy that dies).
class ProjectileEffect : public FieldedEffect<ProjectileEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<ProjectileEffect>> fields();
    static constexpr std::string_view ID = "projectile";

    std::shared_ptr<RangedWeaponStats> weapon_stats;  // none until authored
    bool auto_target_enemy = false;

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // The count, the effective damage of the numbers, their effective bounce plus 1, the icons
    // of their scaling stats.
    std::vector<std::string> get_args(const EffectContext& context) const override;

private:
    ProjectileEntry entry() const;
};

// Projectiles fired in a circle around the player every ALIEN_EYES_CD seconds (content key
// "alien_eyes"). Saved and rebuilt as a ProjectileEffect.
class AlienEyesEffect : public DuplicableAs<AlienEyesEffect, ProjectileEffect> {
public:
    static constexpr int64_t ALIEN_EYES_CD = 3;  // seconds between two rounds

    // Those of a projectile effect, then the seconds between two rounds.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
