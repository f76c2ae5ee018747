/*
 * Lists the stat and the amount gained as stored fields and gives both to the text.
 */
#include "game/effects/weapons/gain_stat_every_killed_enemies_effect.h"

#include "game/effects/text_formatter.h"

namespace game {

std::span<const RecordField<GainStatEveryKilledEnemiesEffect>>
GainStatEveryKilledEnemiesEffect::fields() {
    using S = GainStatEveryKilledEnemiesEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::stat>("stat"),
        field<&S::stat_nb>("stat_nb"),
    };
    return FIELDS;
}

std::vector<std::string> GainStatEveryKilledEnemiesEffect::get_args(
    const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    // The inherited `value`, the kill step, comes last here, so in a text "{0}" is the amount
    // gained and "{2}" the number of kills.
    return {std::to_string(stat_nb), text.tr(TextFormatter::upper(stat)), std::to_string(value)};
}

}  // namespace game
