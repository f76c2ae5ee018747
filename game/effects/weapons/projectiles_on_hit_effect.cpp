#include "game/effects/weapons/projectiles_on_hit_effect.h"

#include "game/effects/projectile_fields.h"

namespace game {

std::vector<std::string> ProjectilesOnHitEffect::get_args(const EffectContext& context) const {
    return projectile_fields::args(context, value, weapon_stats.get());
}

engine::Dictionary ProjectilesOnHitEffect::serialize() const {
    engine::Dictionary d = NullEffect::serialize();
    projectile_fields::write(d, weapon_stats, auto_target_enemy);
    return d;
}

void ProjectilesOnHitEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    NullEffect::deserialize_and_merge(saved);
    projectile_fields::read_stored(saved, weapon_stats, auto_target_enemy);
}

void ProjectilesOnHitEffect::read_json(const engine::Dictionary& d,
                                       engine::ResourceLoader& loader) {
    NullEffect::read_json(d, loader);
    projectile_fields::read_json(d, loader, weapon_stats, auto_target_enemy);
}

std::shared_ptr<Effect> ProjectilesOnHitEffect::duplicate() const {
    auto copy = std::make_shared<ProjectilesOnHitEffect>();
    copy_authored_fields(*copy);
    copy->weapon_stats = weapon_stats;
    copy->auto_target_enemy = auto_target_enemy;
    return copy;
}

}  // namespace game
