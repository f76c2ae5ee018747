/*
 * Overwrites a number in the effects table and can restore it in whatever order the effects are
 * taken off. The contributions hold what each effect wrote and replaced, while `base_value`
 * travels with the saved effect as a fallback. The tier variant changes only the text and the
 * copying.
 */
#include "game/effects/replace_effects.h"

#include "game/effects/effects_table.h"
#include "game/effects/run_rules.h"
#include "game/effects/text_formatter.h"

namespace game {

// ---- ReplaceEffect

void ReplaceEffect::apply(const EffectContext& context) {
    RunRules& run = *context.run;
    // Must be read before the write below, or the effect would remember its own value. A missing
    // key counts as 0.
    base_value = run.effects_table().get(key, int64_t{0});
    run.effects_table().set(key, value);
    run.contributions().add(key, *this, value, base_value);
}

void ReplaceEffect::unapply(const EffectContext& context) {
    RunRules& run = *context.run;
    const auto removed = run.contributions().remove(key, *this);
    if (const auto* held = run.contributions().last(key)) {
        run.effects_table().set(key, held->written);
    } else {
        // The record is preferred because `base_value` may be another effect's number: with 1 in
        // the table, 5 then 7 written, the second effect remembers 5, yet 1 must return once both
        // are gone.
        run.effects_table().set(key, removed ? removed->replaced : base_value);
    }
}

void ReplaceEffect::restore_contribution(RunRules& run) {
    run.contributions().add_held(key, *this, value, run.effects_table().get(key),
                                 init_effects().get(key, int64_t{0}));
}

engine::Dictionary ReplaceEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    d.set("base_value", base_value);
    return d;
}

void ReplaceEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    // A stored form without the field leaves the present number alone.
    if (const auto* v = saved.find("base_value")) base_value = *v;
}

std::shared_ptr<Effect> ReplaceEffect::duplicate() const {
    auto copy = std::make_shared<ReplaceEffect>();
    copy_authored_fields(*copy);
    return copy;
}

// ---- TierEffect

std::vector<std::string> TierEffect::get_args(const EffectContext& context) const {
    const TextFormatter& text = *context.text;
    switch (value) {
        case 1: return {text.tr("TIER_II")};
        case 2: return {text.tr("TIER_III")};
        case 3: return {text.tr("TIER_IV")};
        default: return {text.tr("TIER_I")};
    }
}

std::shared_ptr<Effect> TierEffect::duplicate() const {
    // Creates the derived type, since the inherited copy would lose the tier text.
    auto copy = std::make_shared<TierEffect>();
    copy_authored_fields(*copy);
    return copy;
}

}  // namespace game
