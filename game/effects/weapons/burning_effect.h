#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/burning_data.h"
#include "game/effects/fielded_effect.h"
#include "game/effects/weapons/null_effect.h"

namespace game {

// Gives a weapon a burning of its own (a structure builds its burning from it too).
class BurningEffect : public FieldedEffect<BurningEffect, NullEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<BurningEffect>> fields();
    static constexpr std::string_view ID = "weapon_burning";

    std::shared_ptr<BurningData> burning_data;  // none until authored

    // The weapon's own burning that the effect gives: its chance, damage and duration, no
    // spread, the red flames.
    std::shared_ptr<BurningData> weapon_burning() const;

    std::string get_id() const override { return std::string(ID); }
    // The effective burning's damage and duration (as the weapon service computes it for a
    // weapon's own burning), then the elemental damage icon.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
