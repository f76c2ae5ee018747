#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "game/effects/effect.h"

namespace game {

// Stores value at `key` in place of the number there, remembered in `base_value`. Taking it off
// puts back what the replacing effects still held wrote last, or, when none is left, the number
// the first of them found; so two replacing effects on one key may go in any order.
class ReplaceEffect : public Effect {
public:
    static constexpr std::string_view ID = "replace";

    engine::Variant base_value{int64_t{0}};  // not authored: the number found at `apply`

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext& context) override;
    // What the key held before every replacing effect is taken to be its default.
    void restore_contribution(RunRules& run) override;
    engine::Dictionary serialize() const override;
    void deserialize_and_merge(const engine::Dictionary& saved) override;
    // The authored fields only: the copy has replaced nothing.
    std::shared_ptr<Effect> duplicate() const override;
};

// A replacing effect whose value is a tier number (the shop's lowest or highest weapon tier);
// its text names the tier. Saved and rebuilt as a ReplaceEffect.
class TierEffect : public ReplaceEffect {
public:
    // "TIER_II" to "TIER_IV" for 1 to 3, "TIER_I" for any other value, translated.
    std::vector<std::string> get_args(const EffectContext& context) const override;
    std::shared_ptr<Effect> duplicate() const override;
};

}  // namespace game
