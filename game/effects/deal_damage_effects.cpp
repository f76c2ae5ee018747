/*
 * Adds a chance and a damage percentage to a pair of running sums in the run's effects table, and
 * subtracts them again. The subclass picks the pair through pair(); the arithmetic and the text
 * are shared.
 */
#include "game/effects/deal_damage_effects.h"

#include "engine/math/rounding.h"
#include "game/data/json_fields.h"
#include "game/effects/effect_table_entries.h"
#include "game/effects/run_rules.h"
#include "game/effects/stat_reader.h"

namespace game {

std::span<const RecordField<LuckDamageEffect>> LuckDamageEffect::fields() {
    using S = LuckDamageEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::chance>("chance"),
        field<&S::stat>("stat"),
    };
    return FIELDS;
}

void LuckDamageEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    // Position 0 sums chances and position 1 percentages: two effects of chance 3 and value 25 add
    // 6 and 50.
    effect_table::add_to_pair(run, pair(), 0, chance);
    effect_table::add_to_pair(run, pair(), 1, value);
}

void LuckDamageEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::add_to_pair(run, pair(), 0, -chance);
    effect_table::add_to_pair(run, pair(), 1, -value);
}

std::vector<std::string> LuckDamageEffect::get_args(const EffectContext& context) const {
    const StatReader* stats = context.stats;
    const RunRules* run = context.run;
    const double stat_sum = stats ? stats->get_stat(stat) : 0.0;
    // The division is done in floating point, so small percentages are not cut to 0: value 25 with
    // a stat sum of 40 gives 10. Without `stats` the sum, and so the base damage, is 0.
    const int64_t base = engine::to_whole(static_cast<double>(value) / 100.0 * stat_sum);
    return {std::to_string(chance), std::to_string(run ? run->get_dmg(base) : base),
            stats ? stats->get_scaling_stat_text(stat) : ""};
}

}  // namespace game
