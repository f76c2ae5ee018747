#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"
#include "game/effects/weapons/null_effect.h"

namespace game {

// The named field of the weapon's numbers grows by value x (n - 1), n being the number of
// weapons of the run with the weapon id `weapon_stacked_id` (nothing while n is 1 or 0).
class WeaponStackEffect : public FieldedEffect<WeaponStackEffect, NullEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<WeaponStackEffect>> fields();
    static constexpr std::string_view ID = "weapon_stack";

    std::string weapon_stacked_name;  // text key of the weapon's name
    std::string weapon_stacked_id;
    std::string stat_displayed_name = "stat_damage";
    std::string stat_name = "damage";  // the field of the weapon numbers

    std::string get_id() const override { return std::string(ID); }
    // The value, the shown stat's name, the weapon's name.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
