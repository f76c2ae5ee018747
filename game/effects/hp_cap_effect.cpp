#include "game/effects/hp_cap_effect.h"

#include "engine/core/number_format.h"
#include "engine/math/rounding.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

constexpr std::string_view HP_CAP = rules::HP_CAP.key;

double max_hp_sum(const engine::Node& any) {
    const auto* utils = service<Utils>(any);
    return utils ? utils->get_stat("stat_max_hp") : 0.0;
}

}  // namespace

std::span<const RecordField<HpCapEffect>> HpCapEffect::fields() {
    using S = HpCapEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::set_cap_to_current_max_hp>("set_cap_to_current_max_hp"),
    };
    return FIELDS;
}

void HpCapEffect::apply(RunData& run) {
    const engine::Variant cap =
        set_cap_to_current_max_hp ? engine::Variant(max_hp_sum(run)) : engine::Variant(value);
    run.effects.set(HP_CAP, cap);
    run.effect_contributions.add(std::string(HP_CAP), *this, cap);
}

void HpCapEffect::unapply(RunData& run) {
    run.effect_contributions.remove(HP_CAP, *this);
    const auto* held = run.effect_contributions.last(HP_CAP);
    run.effects.set(HP_CAP, held ? held->written : engine::Variant(NO_CAP));
}

void HpCapEffect::restore_contribution(RunData& run) {
    const engine::Variant in_table = run.effects.get(HP_CAP);
    const engine::Variant cap = set_cap_to_current_max_hp ? in_table : engine::Variant(value);
    run.effect_contributions.add_held(std::string(HP_CAP), *this, cap, in_table);
}

std::vector<std::string> HpCapEffect::get_args(const Text& text) const {
    const auto* run = service<RunData>(text);
    const double cap = run ? rule_number(run->effects, rules::HP_CAP) : static_cast<double>(NO_CAP);
    if (cap < static_cast<double>(SHOWN_CAP_LIMIT)) return {engine::format_number(cap)};
    return {std::to_string(engine::to_whole(max_hp_sum(text)))};
}

}  // namespace game
