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

// The weapon counts its kills of the wave: at every multiple of `value` (at least 1) it adds
// `stat_nb` to the run's `stat`.
class GainStatEveryKilledEnemiesEffect
    : public FieldedEffect<GainStatEveryKilledEnemiesEffect, NullEffect> {
public:
    // Its own fields, in the stored form's order.
    static std::span<const RecordField<GainStatEveryKilledEnemiesEffect>> fields();
    static constexpr std::string_view ID = "weapon_gain_stat_every_killed_enemies";

    std::string stat;
    int64_t stat_nb = 1;

    std::string get_id() const override { return std::string(ID); }
    // `stat_nb`, the stat's name, the kill step.
    std::vector<std::string> get_args(const EffectContext& context) const override;
};

}  // namespace game
