#include "game/effects/projectile_fields.h"

#include "game/items/json_fields.h"
#include "game/weapons/weapon_scaling.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game::projectile_fields {

std::vector<std::string> args(const EffectContext& context, int64_t count,
                              const RangedWeaponStats* stats) {
    const WeaponScaling* weapons = context.weapons;
    if (!weapons) return {std::to_string(count)};
    const auto effective = weapons->init_ranged_stats(stats);
    return {std::to_string(count), std::to_string(effective->damage),
            std::to_string(effective->bounce + 1),
            weapons->get_scaling_stats_icons(effective->scaling_stats)};
}

void write(engine::Dictionary& d, const std::shared_ptr<RangedWeaponStats>& stats,
           bool auto_target_enemy) {
    if (stats) d.set("weapon_stats", stats->serialize());
    d.set("auto_target_enemy", auto_target_enemy);
}

void read_stored(const engine::Dictionary& saved, std::shared_ptr<RangedWeaponStats>& stats,
                 bool& auto_target_enemy) {
    if (const auto* v = saved.find("weapon_stats")) {
        stats = std::make_shared<RangedWeaponStats>();
        stats->deserialize_and_merge(v->as_dict());
    }
    if (const auto* v = saved.find("auto_target_enemy")) auto_target_enemy = v->to_bool();
}

void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader,
               std::shared_ptr<RangedWeaponStats>& stats, bool& auto_target_enemy) {
    stats = json_fields::resource<RangedWeaponStats>(d, "weapon_stats", loader);
    auto_target_enemy = json_fields::flag(d, "auto_target_enemy");
}

}  // namespace game::projectile_fields
