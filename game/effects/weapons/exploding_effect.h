#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/fielded_effect.h"
#include "game/effects/weapons/null_effect.h"

namespace game {

// Makes a weapon exploding: its damage grows with the explosion-damage stat, and a unit struck
// by an area carrying the effect explodes with `chance` (instead of taking the hit).
class ExplodingEffect : public FieldedEffect<ExplodingEffect, NullEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<ExplodingEffect>> fields();
    static constexpr std::string_view ID = "weapon_exploding";

    double chance = 1.0;          // from 0 to 1, in steps of 0.01
    std::string explosion_scene;  // scene path of the explosion, "" for none
    double scale = 1.0;           // size of the explosion and of its smoke
    int64_t base_smoke_amount = 40;
    int64_t sound_db_mod = -10;

    std::string get_id() const override { return std::string(ID); }
    // The chance in percent, rounded.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
