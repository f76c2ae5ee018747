/*
 * Adds a stat and its amount as a pair to a list of the effects table, and takes an equal pair out
 * again.
 */
#include "game/effects/stat_effect.h"

#include "game/effects/effect_table_entries.h"
#include "game/effects/text_formatter.h"

namespace game {

std::span<const RecordField<StatEffect>> StatEffect::fields() {
    using S = StatEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::effect_key>("effect_key"),
    };
    return FIELDS;
}

StatEntry StatEffect::entry() const { return {key, value}; }

void StatEffect::apply(const EffectContext& context) {
    effect_table::push(*context.run, effect_key, entry().to_variant());
}

void StatEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    // `effect_key` picks the list while `key` names the stat inside the pair; both, and the value,
    // must be as they were when applied.
    effect_table::erase(run, effect_key, entry().to_variant());
}

std::vector<std::string> StatEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    return {std::to_string(value), text.tr(TextFormatter::upper(key))};
}

}  // namespace game
