#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/effects/effect.h"

namespace game {

// Base of the weapon effects: effects that change nothing in the run's effects table but ride
// along with one weapon or structure, read by its numbers and its hit handling. A plain
// NullEffect is a marker that readers find by its `key` (the two below).
class NullEffect : public Effect {
public:
    static constexpr std::string_view ID = "weapon_null";
    // A critical kill by the area carrying the effect drops a material with chance value / 100.
    static constexpr std::string_view GOLD_ON_CRIT_KILL = "gold_on_crit_kill";
    // Each critical hit of a projectile carrying it gives one more bounce, and uses up 1 of value.
    static constexpr std::string_view BOUNCE_ON_CRIT = "effect_bounce_on_crit";

    std::string get_id() const override { return std::string(ID); }
    void apply(const EffectContext&) override {}
    void unapply(const EffectContext&) override {}
    std::shared_ptr<Effect> duplicate() const override;
};

}  // namespace game
