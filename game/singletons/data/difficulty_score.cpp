/*
 * Ranks one run result against the stored one and replaces the stored one when the new one wins.
 * set_info asks is_difficulty_above first, unless told to skip the comparison, then copies the
 * result over the record. The two dictionary methods carry the same five values to and from the
 * save data under the same keys.
 */
#include "game/singletons/data/difficulty_score.h"

#include "engine/math/rounding.h"
#include "game/data/stored_fields.h"
#include "game/singletons/run_data.h"

namespace game {

int64_t DifficultyScore::accessibility() const {
    // Three scalings of 1.0 give 300, and 1.25 with two of 1.0 gives 325. Sums that differ by less
    // than 0.01 can give the same number and then count as a tie.
    return engine::to_whole((enemy_health + enemy_damage + enemy_speed) * 100);
}

bool DifficultyScore::is_difficulty_above(const DifficultyScore& result, bool is_endless,
                                          int64_t endless_score_storing) const {
    const int64_t stored_access = accessibility();
    const int64_t new_access = result.accessibility();
    const bool ranks_higher =
        result.difficulty_value > difficulty_value ||
        (result.difficulty_value == difficulty_value && new_access > stored_access);
    // Needs equality in both other measures, so it can never hold together with ranks_higher.
    const bool goes_further = result.difficulty_value == difficulty_value &&
                              new_access == stored_access && result.wave_number > wave_number;
    if (!is_endless) return ranks_higher;
    switch (static_cast<EndlessScoreStoring>(endless_score_storing)) {
        // With difficulty 5 and wave 20 stored, a result of difficulty 3 and wave 25 wins here but
        // loses under HIGHEST_DIFFICULTY.
        case EndlessScoreStoring::HIGHEST_WAVE:
            return result.wave_number > wave_number ||
                   (result.wave_number == wave_number && ranks_higher);
        case EndlessScoreStoring::HIGHEST_DIFFICULTY: return ranks_higher || goes_further;
    }
    // Reached when the setting matches neither enumerator, since the cast accepts other numbers
    // too.
    return false;
}

bool DifficultyScore::set_info(const DifficultyScore& result, bool is_endless,
                               bool replace_only_if_above, const ScoreRules& rules) {
    if (replace_only_if_above &&
        !is_difficulty_above(result, is_endless, rules.endless_score_storing)) {
        return false;
    }
    if (is_endless && rules.run)
        rules.run->max_endless_wave_record_beaten = rules.run->current_wave;
    *this = result;
    return true;
}

engine::Dictionary DifficultyScore::serialize() const {
    return {{"difficulty_value", difficulty_value},
            {"wave_number", wave_number},
            {"enemy_health", enemy_health},
            {"enemy_damage", enemy_damage},
            {"enemy_speed", enemy_speed}};
}

void DifficultyScore::deserialize_and_merge(const engine::Dictionary& stored) {
    using stored_fields::take_real;
    using stored_fields::take_whole;
    take_whole(stored, "difficulty_value", difficulty_value);
    take_whole(stored, "wave_number", wave_number);
    take_real(stored, "enemy_health", enemy_health);
    take_real(stored, "enemy_damage", enemy_damage);
    take_real(stored, "enemy_speed", enemy_speed);
}

}  // namespace game
