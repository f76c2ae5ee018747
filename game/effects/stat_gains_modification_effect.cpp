/*
 * Spreads one percentage over the gain entries of several stats by adding it to each, and undoes
 * it by adding the negative. No record is kept, so the list and the value must stay unchanged
 * while the effect is held.
 */
#include "game/effects/stat_gains_modification_effect.h"

#include <cstdlib>

#include "game/effects/run_rules.h"
#include "game/effects/text_formatter.h"

namespace game {

std::span<const RecordField<StatGainsModificationEffect>> StatGainsModificationEffect::fields() {
    using S = StatGainsModificationEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::stat_displayed>("stat_displayed"),
        field<&S::stats_modified>("stats_modified"),
    };
    return FIELDS;
}

void StatGainsModificationEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    // A stat listed twice is raised twice, and lowered twice on removal.
    for (const std::string& stat : stats_modified) run.add_effect_value("gain_" + stat, value);
}

void StatGainsModificationEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    for (const std::string& stat : stats_modified) run.add_effect_value("gain_" + stat, -value);
}

std::vector<std::string> StatGainsModificationEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    // The sign is dropped: -25 is shown as 25.
    return {text.tr(TextFormatter::upper(stat_displayed)), std::to_string(std::llabs(value))};
}

}  // namespace game
