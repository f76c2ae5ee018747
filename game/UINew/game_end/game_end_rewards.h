#pragma once

#include <cstdint>

namespace game {

// What the end of a run is worth, worked out from the run as it ended.
struct GameEndRun {
    bool won = false;
    bool gold_challenge = false;
    int64_t gold_coin_drop = 0;         // gold coins picked up in the run
    int64_t diamond_drop = 0;           // diamond boxes picked up in the run
    double level_completed_reward = 0;  // the run's bonus, a percentage
    int64_t difficulty = 0;
    int64_t game_end_count = 0;  // ended runs, this one counted
    int64_t player_level = 0;
};

// One claim's worth; the triple claim grants each three times.
struct GameEndRewards {
    int64_t exper = 0;
    int64_t gold = 0;
    int64_t diamond = 0;
    int64_t talent = 0;  // no run gives talent
};

// The bonus gold of a won run that is the player's second ended one.
inline constexpr int64_t SECOND_RUN_WON_GOLD = 15000;
inline constexpr int64_t SECOND_RUN_GAME_END_COUNT = 2;

// A normal run: the base experience of the result and the difficulty, the coins and the
// diamonds, each scaled by 1 + level_completed_reward / 100 and taken to the nearest whole number
// (halves away from zero), with the bonus gold of a won second run. A gold challenge: no
// experience or diamonds, its coins times the player's level (at least 1).
GameEndRewards compute_game_end_rewards(const GameEndRun& run);

}  // namespace game
