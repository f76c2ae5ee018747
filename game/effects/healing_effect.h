#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/effects/effect.h"

namespace game {

// Heals the player once when applied (a repair pickup): by value plus the run's
// "consumable_heal", at least 1, through RunData's `healing_effect`. Taking it off does nothing.
class HealingEffect : public Effect {
public:
    static constexpr std::string_view ID = "healing";

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext& context) override;
    void unapply(const EffectContext&) override {}
    std::shared_ptr<Effect> duplicate() const override;
};

}  // namespace game
