/*
 * Links one stat to another by keeping an entry in the run's stat_links list for as long as the
 * effect is applied. apply pushes the entry and unapply erases an equal one, both building it
 * afresh from the effect's fields. The bonus worked out here feeds only the text arguments;
 * nothing in this code writes it to a stat.
 */
#include "game/effects/gain_stat_for_every_stat_effect.h"

#include <cmath>

#include "engine/io/log.h"
#include "engine/io/resource.h"
#include "engine/math/rounding.h"
#include "game/data/json_fields.h"
#include "game/effects/effect_table_entries.h"
#include "game/effects/run_rules.h"
#include "game/effects/text_formatter.h"

namespace game {

std::span<const RecordField<GainStatForEveryStatEffect>> GainStatForEveryStatEffect::fields() {
    using S = GainStatForEveryStatEffect;
    // Static storage keeps the returned span valid. Saving, merging, reading and duplicating all
    // walk this table, so a field left out would be lost in each.
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::nb_stat_scaled>("nb_stat_scaled"),
        field<&S::stat_scaled>("stat_scaled"),
    };
    return FIELDS;
}

void GainStatForEveryStatEffect::read_json(const engine::Dictionary& d,
                                           engine::ResourceLoader& loader) {
    EffectFields::read_json(d, loader);
    // Checked after the base call, which fills the step. A bad step is logged but kept, so
    // current_bonus guards its division itself.
    if (nb_stat_scaled <= 0) {
        loader.log().error(json_fields::where(d) +
                           ": a linked stat's step (nb_stat_scaled) must be above 0");
    }
}

StatLinkEntry GainStatForEveryStatEffect::entry() const {
    return {key, value, stat_scaled, nb_stat_scaled};
}

void GainStatForEveryStatEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::push(run, rules::STAT_LINKS, entry());
}

void GainStatForEveryStatEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    // The fields must still match those pushed by apply, or no entry is found. One call removes
    // one entry, so a second equal link stays.
    effect_table::erase(run, rules::STAT_LINKS, entry());
}

int64_t GainStatForEveryStatEffect::current_bonus(const RunRules& run) const {
    if (nb_stat_scaled <= 0) return 0;
    if (stat_scaled == "materials")
        return value * engine::whole_div(run.gold_held(), nb_stat_scaled);
    const double n = run.get_stat(stat_scaled) + run.temporary_stat(stat_scaled);
    // Multiplies before flooring, so the same numbers give 5 for a stat. Floor rounds down below
    // zero: value 1, step 10 and a stat of -5 give -1.
    return engine::to_whole(
        std::floor(static_cast<double>(value) * (n / static_cast<double>(nb_stat_scaled))));
}

std::vector<std::string> GainStatForEveryStatEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    const RunRules* run = context.run;
    // Without a run the bonus is shown as 0, but context.text must be set.
    return {std::to_string(value), text.tr(TextFormatter::upper(key)),
            std::to_string(nb_stat_scaled), text.tr(TextFormatter::upper(stat_scaled)),
            std::to_string(run ? current_bonus(*run) : 0)};
}

}  // namespace game
