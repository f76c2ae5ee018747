#include "game/effects/stat_gains_modification_effect.h"

#include <cstdlib>

#include "game/singletons/run_data.h"
#include "game/singletons/text.h"

namespace game {

std::span<const RecordField<StatGainsModificationEffect>> StatGainsModificationEffect::fields() {
    using S = StatGainsModificationEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::stat_displayed>("stat_displayed"),
        field<&S::stats_modified>("stats_modified"),
    };
    return FIELDS;
}

void StatGainsModificationEffect::apply(RunData& run) {
    for (const std::string& stat : stats_modified) run.add_effect_value("gain_" + stat, value);
}

void StatGainsModificationEffect::unapply(RunData& run) {
    for (const std::string& stat : stats_modified) run.add_effect_value("gain_" + stat, -value);
}

std::vector<std::string> StatGainsModificationEffect::get_args(const Text& text) const {
    return {text.tr(Text::upper(stat_displayed)), std::to_string(std::llabs(value))};
}

}  // namespace game
