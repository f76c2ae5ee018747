#include "game/effects/replace_effects.h"

#include "game/singletons/effects_table.h"
#include "game/singletons/run_data.h"
#include "game/singletons/text.h"

namespace game {

// ---- ReplaceEffect

void ReplaceEffect::apply(RunData& run) {
    base_value = run.effects.get(key, int64_t{0});
    run.effects.set(key, value);
    run.effect_contributions.add(key, *this, value, base_value);
}

void ReplaceEffect::unapply(RunData& run) {
    const auto removed = run.effect_contributions.remove(key, *this);
    if (const auto* held = run.effect_contributions.last(key)) {
        run.effects.set(key, held->written);
    } else {
        run.effects.set(key, removed ? removed->replaced : base_value);
    }
}

void ReplaceEffect::restore_contribution(RunData& run) {
    run.effect_contributions.add_held(key, *this, value, run.effects.get(key),
                                      init_effects().get(key, int64_t{0}));
}

engine::Dictionary ReplaceEffect::serialize() const {
    engine::Dictionary d = Effect::serialize();
    d.set("base_value", base_value);
    return d;
}

void ReplaceEffect::deserialize_and_merge(const engine::Dictionary& saved) {
    Effect::deserialize_and_merge(saved);
    if (const auto* v = saved.find("base_value")) base_value = *v;
}

std::shared_ptr<Effect> ReplaceEffect::duplicate() const {
    auto copy = std::make_shared<ReplaceEffect>();
    copy_authored_fields(*copy);
    return copy;
}

// ---- TierEffect

std::vector<std::string> TierEffect::get_args(const Text& text) const {
    switch (value) {
        case 1: return {text.tr("TIER_II")};
        case 2: return {text.tr("TIER_III")};
        case 3: return {text.tr("TIER_IV")};
        default: return {text.tr("TIER_I")};
    }
}

std::shared_ptr<Effect> TierEffect::duplicate() const {
    auto copy = std::make_shared<TierEffect>();
    copy_authored_fields(*copy);
    return copy;
}

}  // namespace game
