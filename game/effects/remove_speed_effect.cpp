/*
 * Keeps a pair in the effects table whose halves behave differently: the first is a running sum,
 * the second is overwritten by each effect applied. Only the second needs records among the
 * contributions, because a sum can be undone by subtracting.
 */
#include "game/effects/remove_speed_effect.h"

#include "game/effects/effect_table_entries.h"
#include "game/effects/run_rules.h"

namespace game {

namespace {

constexpr std::string_view REMOVE_SPEED = rules::REMOVE_SPEED.key;

}  // namespace

std::span<const RecordField<RemoveSpeedEffect>> RemoveSpeedEffect::fields() {
    using S = RemoveSpeedEffect;
    static constexpr RecordField<S> FIELDS[] = {
        field<&S::max_removed>("max_removed"),
    };
    return FIELDS;
}

void RemoveSpeedEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::add_to_pair(run, REMOVE_SPEED, 0, value);
    // With 5 up to 20 applied, then 10 up to 30, the pair is 15 and 30; taking the second off
    // leaves 5 and 20.
    effect_table::set_in_pair(run, REMOVE_SPEED, 1, max_removed);
    run.contributions().add(std::string(REMOVE_SPEED), *this, max_removed);
}

void RemoveSpeedEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    effect_table::add_to_pair(run, REMOVE_SPEED, 0, -value);
    // Removed before the lookup, so that the maximum put back belongs to another effect.
    run.contributions().remove(REMOVE_SPEED, *this);
    const auto* held = run.contributions().last(REMOVE_SPEED);
    effect_table::set_in_pair(run, REMOVE_SPEED, 1,
                              held ? held->written : engine::Variant(int64_t{0}));
}

void RemoveSpeedEffect::restore_contribution(RunRules& run) {
    // Reads only the maximum; the sum already in the table is left as it is.
    const engine::Variant in_table = run.effects_table().get(REMOVE_SPEED).at(1);
    run.contributions().add_held(std::string(REMOVE_SPEED), *this, max_removed, in_table);
}

std::vector<std::string> RemoveSpeedEffect::get_args(const EffectContext&) const {
    return {std::to_string(value), std::to_string(max_removed)};
}

}  // namespace game
