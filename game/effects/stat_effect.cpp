#include "game/effects/stat_effect.h"

#include "game/effects/effect_table_entries.h"
#include "game/singletons/text.h"

namespace game {

std::span<const RecordField<StatEffect>> StatEffect::fields() {
    using S = StatEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::effect_key>("effect_key"),
    };
    return FIELDS;
}

StatEntry StatEffect::entry() const { return {key, value}; }

void StatEffect::apply(RunData& run) { effect_table::push(run, effect_key, entry().to_variant()); }

void StatEffect::unapply(RunData& run) {
    effect_table::erase(run, effect_key, entry().to_variant());
}

std::vector<std::string> StatEffect::get_args(const Text& text) const {
    return {std::to_string(value), text.tr(Text::upper(key))};
}

}  // namespace game
