/*
 * Adds a projectile entry to a list of the effects table and takes an equal one out again. The
 * circling variant shares all of this and only lengthens the text arguments.
 */
#include "game/effects/projectile_effect.h"

#include "game/effects/effect_table_entries.h"
#include "game/effects/projectile_fields.h"

namespace game {

// ---- ProjectileEffect

std::span<const RecordField<ProjectileEffect>> ProjectileEffect::fields() {
    using S = ProjectileEffect;
    static constexpr RecordField<S> FIELDS[] = {
        record_field<&S::weapon_stats>("weapon_stats"),
        field<&S::auto_target_enemy>("auto_target_enemy"),
    };
    return FIELDS;
}

// Built anew for both adding and erasing, so the three fields must not change while the effect is
// held, or the erased entry would differ from the added one.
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

// ---- AlienEyesEffect

std::vector<std::string> AlienEyesEffect::get_args(const EffectContext& context) const {
    std::vector<std::string> args = ProjectileEffect::get_args(context);
    // The seconds come last: fifth after the full arguments, second when the base gives only the
    // count.
    args.push_back(std::to_string(ALIEN_EYES_CD));
    return args;
}

}  // namespace game
