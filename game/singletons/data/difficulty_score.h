#pragma once

#include <cstdint>

#include "engine/core/variant.h"

namespace game {

class RunData;

// How endless results compare: the setting "endless_score_storing".
enum class EndlessScoreStoring : int64_t { HIGHEST_WAVE = 0, HIGHEST_DIFFICULTY = 1 };

// What a comparison needs of the game around the record: how endless results compare, and the
// run whose endless record a stored endless result updates (none in tests of the record).
struct ScoreRules {
    int64_t endless_score_storing = 0;
    RunData* run = nullptr;
};

// One result reached with a character in a zone: the difficulty, the wave and the enemy
// scalings of the run. -1 means none yet.
struct DifficultyScore {
    int64_t difficulty_value = -1;
    int64_t wave_number = -1;
    double enemy_health = 1.0;
    double enemy_damage = 1.0;
    double enemy_speed = 1.0;

    // The three scalings summed, times 100, cut toward zero.
    int64_t accessibility() const;

    // Whether `result` beats this record: a greater difficulty, or the same one with a greater
    // accessibility, ranks higher. A normal result must rank higher; an endless one follows
    // `endless_score_storing` (highest wave first, or highest difficulty with the wave breaking
    // ties); another setting beats nothing.
    bool is_difficulty_above(const DifficultyScore& result, bool is_endless,
                             int64_t endless_score_storing) const;

    // Takes the five values of `result`, only when it beats this record unless
    // `replace_only_if_above` is false. An endless result also sets the run's endless record to
    // its current wave. Answers whether the record changed; does not save.
    bool set_info(const DifficultyScore& result, bool is_endless, bool replace_only_if_above,
                  const ScoreRules& rules);

    engine::Dictionary serialize() const;
    void deserialize_and_merge(const engine::Dictionary& stored);
};

}  // namespace game
