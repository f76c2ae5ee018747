/*
 * Lists the projectile numbers and the aiming flag as stored fields, and leaves the text's
 * arguments to projectile_fields.
 */
#include "game/effects/weapons/projectiles_on_hit_effect.h"

#include "game/effects/projectile_fields.h"

namespace game {

std::span<const RecordField<ProjectilesOnHitEffect>> ProjectilesOnHitEffect::fields() {
    using S = ProjectilesOnHitEffect;
    static constexpr RecordField<S> FIELDS[] = {
        record_field<&S::weapon_stats>("weapon_stats"),
        field<&S::auto_target_enemy>("auto_target_enemy"),
    };
    return FIELDS;
}

std::vector<std::string> ProjectilesOnHitEffect::get_args(const EffectContext& context) const {
    // The stats may still be null here and are passed on as they are; the effect keeps its
    // ownership.
    return projectile_fields::args(context, value, weapon_stats.get());
}

}  // namespace game
