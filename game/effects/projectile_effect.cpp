#include "game/effects/projectile_effect.h"

#include "game/effects/effect_table_entries.h"
#include "game/items/json_fields.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/weapon_service.h"

namespace game {

// ---- ProjectileEffect

engine::Variant ProjectileEffect::entry() const {
    return engine::Array{value, weapon_stats, auto_target_enemy};
}

void ProjectileEffect::apply(RunData& run) {
    effect_table::push(run, key, entry());
}

void ProjectileEffect::unapply(RunData& run) {
    effect_table::erase(run, key, entry());
}

std::vector<std::string> ProjectileEffect::get_args(const Text& text) const {
    const auto* weapons = service<WeaponService>(text);
    if (!weapons) return {std::to_string(value)};
    const auto effective = weapons->init_ranged_stats(weapon_stats.get());
    return {std::to_string(value), std::to_string(effective->damage),
            std::to_string(effective->bounce + 1),
            weapons->get_scaling_stats_icons(effective->scaling_stats)};
}

engine::Dictionary ProjectileEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    if (weapon_stats) d.set("weapon_stats", weapon_stats->serialize());
    d.set("auto_target_enemy", auto_target_enemy);
    return d;
}

void ProjectileEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("weapon_stats")) {
        weapon_stats = std::make_shared<RangedWeaponStats>();
        weapon_stats->deserialize_and_merge(v->as_dict());
    }
    if (const auto* v = saved.find("auto_target_enemy")) auto_target_enemy = v->to_bool();
}

void ProjectileEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    Effect::read_json(d, loader);
    weapon_stats = json_fields::resource<RangedWeaponStats>(d, "weapon_stats", loader);
    auto_target_enemy = json_fields::flag(d, "auto_target_enemy");
}

std::shared_ptr<Effect> ProjectileEffect::duplicate() const {
    auto copy = std::make_shared<ProjectileEffect>();
    copy_projectile_fields(*copy);
    return copy;
}

void ProjectileEffect::copy_projectile_fields(ProjectileEffect& to) const {
    copy_authored_fields(to);
    to.weapon_stats = weapon_stats;
    to.auto_target_enemy = auto_target_enemy;
}

// ---- AlienEyesEffect

std::vector<std::string> AlienEyesEffect::get_args(const Text& text) const {
    std::vector<std::string> args = ProjectileEffect::get_args(text);
    args.push_back(std::to_string(ALIEN_EYES_CD));
    return args;
}

std::shared_ptr<Effect> AlienEyesEffect::duplicate() const {
    auto copy = std::make_shared<AlienEyesEffect>();
    copy_projectile_fields(*copy);
    return copy;
}

}  // namespace game
