#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/goal_index.h"

namespace game {

class AchievementInfo;

// Turns named events, reported from every part of the game, into progress on two kinds of goal:
// the lifetime challenges, claimed once each, and the daily tasks, whose counters and claims
// are wiped at the first check after each new morning. Which goals an event serves is the
// condition table's business: a reporter only names the event and a value, and every name moves
// its counter, served or not.
//
// A goal that a counter newly reaches is announced once with `achievement_event`, and the other
// data is saved then (unless the reporter asked not to: the hot in-run events); a counter that
// reaches nothing lives in memory until the next save of the other data by anyone.
//
// It also keeps the claims of the daily point chests, the per-character difficulty packages,
// the three red points of the challenge button, and the closing count of the challenge and
// seven-day panels that asks for an interstitial every second time. It starts after App,
// OtherData, PlayerData and RedPointManager.
class ChallengeManager : public engine::Node {
public:
    static constexpr int64_t DIAMOND_ITEM_KEY = 11000;
    // Every this many closings of the challenge and seven-day panels ask for the interstitial.
    static constexpr int64_t INTER_EVERY_CLOSINGS = 2;

    ChallengeManager() : engine::Node("ChallengeManager") {}

    // ---- events. Each answers whether a goal was newly reached.
    // Adds `value` to the challenge counter of `key`.
    bool trigger_challenge_event(std::string_view key, int64_t value, bool save = true);
    // The challenge counter of `key` keeps the larger of itself and `value` (never below 0).
    bool trigger_challenge_state_event(std::string_view key, int64_t value, bool save = true);
    // Adds `value` to today's counter of `key`.
    bool trigger_task_daily_event(std::string_view key, int64_t value, bool save = true);
    // Reports the whole part of the run's full "stat_speed" as the state event "SPEED".
    void check_stat_challenges();
    int64_t get_challenge_count(std::string_view key) const;
    int64_t get_task_daily_count(std::string_view key) const;

    // ---- the day. Once a new morning has been registered, wipes today's counters and claims,
    // saves, counts "LOGIN_COUNT" and builds the day's goal index again; true when it did.
    bool check_new_daily();

    // ---- claims (the caller grants the reward)
    bool isGained_challenge(int64_t row_id) const;
    bool isGained_task_daily(int64_t row_id) const;
    bool isGained_task_daily_reward(int64_t chest_id) const;
    // Also counts the player's lifetime claims (`challenge_reward_count`), saved with the
    // player record.
    void gained_challenge(int64_t row_id);
    void gained_task_daily(int64_t row_id);
    void gained_task_daily_reward(int64_t chest_id);
    // Whether a row's goal is reached by its counter now, whatever the index says.
    bool is_reached(const GameDRChallenge& row) const;
    bool is_reached(const GameDRTaskDaily& row) const;
    // Today's points: the sum of `point` over the claimed daily rows.
    int64_t get_task_daily_points() const;
    // Recomputes the red points "main,challenge,daily", ",common" and ",top".
    void check_exists_can_gain();
    // The goal text of a challenge row.
    std::string get_challege_text(const GameDRChallenge& row,
                                  const ItemConditionItem& condition) const;

    // ---- difficulty packages, by the character's 1-based table position
    // "pass_difficulty_<index>" keeps the larger of its value and `zone_id`; saved at once.
    void trigger_pass_difficulty(int64_t character_index, int64_t zone_id);
    bool is_pass_difficulty(int64_t character_index, int64_t difficulty) const;
    // "gain_difficulty_<index>" keeps the larger of its value and `difficulty`; saved.
    void gain_difficulty_package(int64_t character_index, int64_t difficulty);
    bool is_gained_difficulty(int64_t character_index, int64_t difficulty) const;
    // The first difficulty row of that difficulty, or null.
    const GameDRDifficulty* get_unlock_difficulty(int64_t character_index,
                                                  int64_t difficulty) const;
    // Opens the package panel when the package is not gained yet and a row has the difficulty.
    void trigger_gain_difficulty(int64_t character_index, int64_t difficulty);

    // ---- the panels' closing count: every second closing of the challenge and seven-day
    // panels together asks for the "TASK_INTER" interstitial, then lets the popup manager offer
    // the no-ads pack.
    void close_challenge_panel();
    int64_t challenge_inter_count() const { return challenge_inter_count_; }

    // The tables the challenge panel reads.
    const std::vector<GameDRChallenge>& challenge_config_Array() const;
    const std::vector<GameDRTaskDaily>& task_daily_config_Array() const;
    const ItemConditionItem* condition_of(const ItemItemExchange& condition) const;

    // Emitted once for each goal that becomes reached, with its condition row.
    engine::Signal<const ItemConditionItem*> achievement_event;

protected:
    void _ready() override;

private:
    bool report(GoalIndex& index, std::string_view key, int64_t count, bool save);
    void build_daily_index();
    engine::Task<> offer_no_ads_after_inter();
    AchievementInfo* challenges() const;
    AchievementInfo* tasks() const;
    AchievementInfo* difficulties() const;
    const Types* config() const;
    void save() const;

    GoalIndex challenge_condition_dict_;
    GoalIndex task_daily_condition_dict_;
    int64_t challenge_inter_count_ = 0;
};

}  // namespace game
