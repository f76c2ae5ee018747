/*
 * Puts a stat conversion into a list of the run's effects table and takes it out again; the
 * conversion itself is not worked out here. The entry is the effect object rather than a tuple of
 * its numbers, and the list is picked by `effect_key`, so that key must be the same at unapply as
 * it was at apply.
 */
#include "game/effects/convert_stat_effect.h"

#include "engine/core/number_format.h"
#include "engine/io/log.h"
#include "engine/io/resource.h"
#include "game/data/json_fields.h"
#include "game/effects/effect_table_entries.h"
#include "game/effects/text_formatter.h"

namespace game {

std::span<const RecordField<ConvertStatEffect>> ConvertStatEffect::fields() {
    using S = ConvertStatEffect;
    // `key` and `value` are not listed: they belong to the base effect, whose own table covers
    // them.
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::effect_key>("effect_key"),
        field<&S::pct_converted>("pct_converted"),
        field<&S::to_stat>("to_stat"),
        field<&S::to_value>("to_value"),
    };
    return FIELDS;
}

void ConvertStatEffect::apply(const EffectContext& context) {
    effect_table::push_self(*context.run, effect_key, *this);
}

void ConvertStatEffect::unapply(const EffectContext& context) {
    effect_table::erase_self(*context.run, effect_key, *this);
}

std::vector<std::string> ConvertStatEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    return {engine::format_number(pct_converted), text.tr(TextFormatter::upper(key)),
            text.tr(TextFormatter::upper(to_stat)), std::to_string(value),
            std::to_string(to_value)};
}

void ConvertStatEffect::read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) {
    EffectFields::read_json(d, loader);
    // Checked after the read, since `value` starts at 0 and would fail before it. A bad chunk is
    // only logged: the effect keeps the value it was given.
    if (value <= 0) {
        loader.log().error(json_fields::where(d) +
                           ": a conversion's chunk (value) must be above 0");
    }
}

}  // namespace game
