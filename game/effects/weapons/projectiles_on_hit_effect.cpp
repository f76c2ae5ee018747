#include "game/effects/weapons/projectiles_on_hit_effect.h"

#include "game/items/json_fields.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/weapon_service.h"

namespace game {

std::vector<std::string> ProjectilesOnHitEffect::get_args(const Text& text) const {
    const auto* weapons = service<WeaponService>(text);
    if (!weapons) return {std::to_string(value)};
    const auto effective = weapons->init_ranged_stats(weapon_stats.get());
    return {std::to_string(value), std::to_string(effective->damage),
            std::to_string(effective->bounce + 1),
            weapons->get_scaling_stats_icons(effective->scaling_stats)};
}

engine::Dictionary ProjectilesOnHitEffect::serialize() const {
    engine::Dictionary d = NullEffect::serialize();
    if (weapon_stats) d.set("weapon_stats", weapon_stats->serialize());
    d.set("auto_target_enemy", auto_target_enemy);
    return d;
}

void ProjectilesOnHitEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    NullEffect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("weapon_stats")) {
        weapon_stats = std::make_shared<RangedWeaponStats>();
        weapon_stats->deserialize_and_merge(v->as_dict());
    }
    if (const auto* v = saved.find("auto_target_enemy")) auto_target_enemy = v->to_bool();
}

void ProjectilesOnHitEffect::read_json(const engine::Dictionary& d,
                                       engine::ResourceLoader& loader) {
    NullEffect::read_json(d, loader);
    weapon_stats = json_fields::resource<RangedWeaponStats>(d, "weapon_stats", loader);
    auto_target_enemy = json_fields::flag(d, "auto_target_enemy");
}

std::shared_ptr<Effect> ProjectilesOnHitEffect::duplicate() const {
    auto copy = std::make_shared<ProjectilesOnHitEffect>();
    copy_authored_fields(*copy);
    copy->weapon_stats = weapon_stats;
    copy->auto_target_enemy = auto_target_enemy;
    return copy;
}

}  // namespace game
