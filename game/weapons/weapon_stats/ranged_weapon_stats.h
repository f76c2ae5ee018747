#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/weapons/weapon_stats/fielded_stats.h"

namespace game {

// The numbers of an attack that fires projectiles: a ranged weapon, a structure's gun, the
// projectiles that items fire.
class RangedWeaponStats : public FieldedStats<RangedWeaponStats> {
public:
    int64_t nb_projectiles = 1;           // per attack
    double projectile_spread = 0.0;       // each flies within this many radians of the aim
    int64_t piercing = 0;                 // enemies passed through after the first
    double piercing_dmg_reduction = 0.5;  // fraction of the damage lost at each pierce
    int64_t bounce = 0;                   // turns toward another enemy after a hit
    double bounce_dmg_reduction = 0.5;    // fraction of the damage lost at each bounce
    int64_t projectile_speed = 3000;      // pixels per second
    bool increase_projectile_speed_with_range = false;
    std::string projectile_scene;  // scene path; "" fires the default bullet

    // Its own fields, in the stored form's order.
    static std::span<const RecordField<RangedWeaponStats>> fields();

    std::string get_cooldown_text(const EffectContext& context,
                                  const WeaponStats& base_stats) const override;
    std::string get_damage_text(const EffectContext& context,
                                const WeaponStats& base_stats) const override;
    std::string get_bouncing_text(const EffectContext& context,
                                  const WeaponStats& base_stats) const override;
    std::string get_piercing_text(const EffectContext& context,
                                  const WeaponStats& base_stats) const override;
    std::string get_type_text(const EffectContext& context) const override;
};

}  // namespace game
