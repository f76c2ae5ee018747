/*
 * Turns a finished run's record into amounts to grant, without touching any shared state. A gold
 * challenge returns early, so neither the percentage bonus nor the second-run gold reaches it.
 */
#include "game/UINew/game_end/game_end_rewards.h"

#include <algorithm>

#include "engine/math/rounding.h"
#include "game/singletons/currencies.h"

namespace game {

GameEndRewards compute_game_end_rewards(const GameEndRun& run) {
    GameEndRewards rewards;
    if (run.gold_challenge) {
        rewards.gold = run.gold_coin_drop * std::max<int64_t>(1, run.player_level);
        return rewards;
    }
    // A bonus of 25 gives 1.25, so 10 coins become 12.5 and round to 13.
    const double factor = 1 + run.level_completed_reward / 100;
    const auto base =
        static_cast<double>(Currencies::get_game_completed_for_exp(run.won, run.difficulty));
    rewards.exper = engine::round_to_whole(base * factor);
    rewards.gold = engine::round_to_whole(static_cast<double>(run.gold_coin_drop) * factor);
    rewards.diamond = engine::round_to_whole(static_cast<double>(run.diamond_drop) * factor);
    // Added after scaling, so the bonus percentage never enlarges it.
    if (run.won && run.game_end_count == SECOND_RUN_GAME_END_COUNT)
        rewards.gold += SECOND_RUN_WON_GOLD;
    return rewards;
}

}  // namespace game
