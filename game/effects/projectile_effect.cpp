#include "game/effects/projectile_effect.h"

#include "game/effects/effect_table_entries.h"
#include "game/effects/projectile_fields.h"

namespace game {

// ---- ProjectileEffect

ProjectileEntry ProjectileEffect::entry() const { return {value, weapon_stats, auto_target_enemy}; }

void ProjectileEffect::apply(const EffectContext& context) {
    effect_table::push(*context.run, key, entry().to_variant());
}

void ProjectileEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::erase(run, key, entry().to_variant());
}

std::vector<std::string> ProjectileEffect::get_args(const EffectContext& context) const {
    return projectile_fields::args(context, value, weapon_stats.get());
}

engine::Dictionary ProjectileEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    projectile_fields::write(d, weapon_stats, auto_target_enemy);
    return d;
}

void ProjectileEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    projectile_fields::read_stored(saved, weapon_stats, auto_target_enemy);
}

void ProjectileEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    Effect::read_json(d, loader);
    projectile_fields::read_json(d, loader, weapon_stats, auto_target_enemy);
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

std::vector<std::string> AlienEyesEffect::get_args(const EffectContext& context) const {
    std::vector<std::string> args = ProjectileEffect::get_args(context);
    args.push_back(std::to_string(ALIEN_EYES_CD));
    return args;
}

std::shared_ptr<Effect> AlienEyesEffect::duplicate() const {
    auto copy = std::make_shared<AlienEyesEffect>();
    copy_projectile_fields(*copy);
    return copy;
}

}  // namespace game
