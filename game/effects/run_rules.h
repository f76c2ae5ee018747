#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/variant.h"
#include "game/effects/effect_contributions.h"

namespace engine {
class Log;
}

namespace game {

// What effects, weapons and waves read and change of the run in progress: its effects table
// and stats. RunData is the run the game plays; effects get it passed in instead of finding it.
class RunRules {
public:
    RunRules() = default;
    RunRules(const RunRules&) = delete;
    RunRules& operator=(const RunRules&) = delete;
    virtual ~RunRules() = default;

    // ---- the effects table (see effects_table.h) and what the overwriting effects wrote
    virtual engine::Dictionary& effects_table() = 0;
    virtual const engine::Dictionary& effects_table() const = 0;
    virtual EffectContributions& contributions() = 0;
    // Adds `delta` to the number at `key` (what a plain effect does); a key that holds no
    // number is left alone with a console line.
    virtual void add_effect_value(std::string_view key, int64_t delta) = 0;

    // ---- stats
    // The table value of the lower-case key times its gain factor.
    virtual double get_stat(std::string_view stat_name) const = 0;
    // What the temporary layer adds to the stat for now.
    virtual double temporary_stat(std::string_view stat_name) const = 0;
    virtual void add_stat(const std::string& stat_name, int64_t value) = 0;
    // Damage with the percent-damage stat, at least 1.
    virtual int64_t get_dmg(int64_t value) const = 0;
    virtual int64_t gold_held() const = 0;
    virtual int64_t get_current_difficulty() const = 0;

    // ---- what effects and hits cause
    // Heals the player by `amount` (a consumable's healing).
    virtual void heal(int64_t amount) = 0;
    // Heals 1 when a draw falls below the chance (0 to 1).
    virtual void manage_life_steal(double lifesteal_chance) = 0;

    // Where the faults met while applying effects go.
    virtual engine::Log& log() const = 0;
};

}  // namespace game
