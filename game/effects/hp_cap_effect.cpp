/*
 * Writes one health cap into the effects table and keeps a record of it among the run's
 * contributions. Several such effects share the single key, each overwriting the one before, so
 * the records decide which cap returns when one is taken off.
 */
#include "game/effects/hp_cap_effect.h"

#include "engine/core/number_format.h"
#include "engine/math/rounding.h"
#include "game/effects/run_rules.h"
#include "game/effects/stat_reader.h"

namespace game {

namespace {

constexpr std::string_view HP_CAP = rules::HP_CAP.key;

double max_hp_sum(const EffectContext& context) {
    return context.stats ? context.stats->get_stat("stat_max_hp") : 0.0;
}

}  // namespace

std::span<const RecordField<HpCapEffect>> HpCapEffect::fields() {
    using S = HpCapEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::set_cap_to_current_max_hp>("set_cap_to_current_max_hp"),
    };
    return FIELDS;
}

void HpCapEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    // The maximum health is read once here; later changes of the stat do not move this cap.
    const engine::Variant cap =
        set_cap_to_current_max_hp ? engine::Variant(max_hp_sum(context)) : engine::Variant(value);
    run.effects_table().set(HP_CAP, cap);
    run.contributions().add(std::string(HP_CAP), *this, cap);
}

void HpCapEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    // The own record goes first, otherwise the lookup below could find the very cap being taken
    // off.
    run.contributions().remove(HP_CAP, *this);
    const auto* held = run.contributions().last(HP_CAP);
    run.effects_table().set(HP_CAP, held ? held->written : engine::Variant(NO_CAP));
}

void HpCapEffect::restore_contribution(RunRules& run) {
    const engine::Variant in_table = run.effects_table().get(HP_CAP);
    // The stat may have changed since the cap was taken, so the table's number is used instead of
    // a new reading.
    const engine::Variant cap = set_cap_to_current_max_hp ? in_table : engine::Variant(value);
    run.contributions().add_held(std::string(HP_CAP), *this, cap, in_table);
}

std::vector<std::string> HpCapEffect::get_args(const EffectContext& context) const {
    const RunRules* run = context.run;
    const double cap =
        run ? rule_number(run->effects_table(), rules::HP_CAP) : static_cast<double>(NO_CAP);
    // A cap of 50 is shown as 50; at 9999 or above the maximum health stands in for it.
    if (cap < static_cast<double>(SHOWN_CAP_LIMIT)) return {engine::format_number(cap)};
    return {std::to_string(engine::to_whole(max_hp_sum(context)))};
}

}  // namespace game
