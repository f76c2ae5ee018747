#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/effects/weapons/null_effect.h"

namespace game {

// The weapon counts its kills of the wave: at every multiple of `value` (at least 1) it adds
// `stat_nb` to the run's `stat`.
class GainStatEveryKilledEnemiesEffect : public NullEffect {
public:
    static constexpr std::string_view ID = "weapon_gain_stat_every_killed_enemies";

    std::string stat;
    int64_t stat_nb = 1;

    std::string get_id() const override { return std::string(ID); }
    // `stat_nb`, the stat's name, the kill step.
    std::vector<std::string> get_args(const Text& text) const override;
    engine::Dictionary serialize() const override;
    void deserialize_and_merge(const engine::Dictionary& saved) override;
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
    std::shared_ptr<Effect> duplicate() const override;
};

}  // namespace game
