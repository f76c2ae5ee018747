#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/weapons/null_effect.h"

namespace game {

// Read by no rule: it lends its text, which has no arguments, to the weapon's card.
class SlowInZoneEffect : public NullEffect {
public:
    static constexpr std::string_view ID = "weapon_slow_in_zone";

    std::string get_id() const override { return std::string(ID); }
    std::vector<std::string> get_args(const EffectContext&) const override { return {}; }
    std::shared_ptr<Effect> duplicate() const override;
};

}  // namespace game
