#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class App;
class MasteryManager;
class PlayerData;

// Patrol income paid at once for a span of seconds (the quick patrol rewards): the patrol row
// of the player's level pays gold and experience by 600-second blocks, and each started hour
// rolls once for pieces (below 40 of 100) and diamonds (below 20). Everything is granted
// unannounced and saved; the patrol clock is left alone.
class PartrolIncome {
public:
    static constexpr int64_t BLOCK_SECONDS = 600;
    static constexpr int64_t PIECE_CHANCE = 40;
    static constexpr int64_t DIAMOND_CHANCE = 20;
    static constexpr const char* MASTERY_STAT = "stat_patrol_income";

    struct Paid {
        int64_t gold = 0;
        int64_t exper = 0;
        int64_t pieces = 0;
        int64_t diamond = 0;
        // The pieces as they were dealt: {character id, count}, in the order first drawn.
        std::vector<std::pair<int64_t, int64_t>> piece_map;
    };

    PartrolIncome(App& app, PlayerData& players, const MasteryManager* mastery)
        : app_(app), players_(players), mastery_(mastery) {}

    // An hourly amount over `timespan` seconds with the month cards' and the talents' bonuses,
    // rounded half away from zero.
    double calc_reward(int64_t timespan, double amount_per_hour) const;
    // Grants `seconds` of income; nothing for a span of 0 or less or a level without a row.
    Paid task_quick_partrol(int64_t seconds);

    // The talents' patrol bonus in percent: the one place the mastery is read.
    double mastery_bonus_percent() const;

private:
    App& app_;
    PlayerData& players_;
    const MasteryManager* mastery_;
};

}  // namespace game
