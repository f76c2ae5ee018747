/*
 * Builds the text arguments shared by projectile effects, scaling the authored numbers through the
 * weapon service when the context has one.
 */
#include "game/effects/projectile_fields.h"

#include "game/weapons/weapon_stats/ranged_weapon_stats.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"

namespace game::projectile_fields {

std::vector<std::string> args(const EffectContext& context, int64_t count,
                              const RangedWeaponStats* stats) {
    const WeaponScaling* weapons = context.weapons;
    if (!weapons) return {std::to_string(count)};
    const auto effective = weapons->init_ranged_stats(stats);
    // Bounce counts the hits after the first, so an effective bounce of 2 is shown as 3.
    return {std::to_string(count), std::to_string(effective->damage),
            std::to_string(effective->bounce + 1),
            weapons->get_scaling_stats_icons(effective->scaling_stats)};
}

}  // namespace game::projectile_fields
