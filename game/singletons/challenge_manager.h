#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/scripts/gen/types.h"

namespace game {

class AchievementInfo;

// Turns named events into progress on the lifetime challenges: each event moves a counter of
// the challenge record, and every open challenge goal of that event that the counter reaches
// is announced once with `achievement_event`. Daily-task events move the counters of the day's
// task record the same way.
class ChallengeManager : public engine::Node {
public:
    ChallengeManager() : engine::Node("ChallengeManager") {}

    // Adds `value` to the counter of `key`; true when a goal was newly reached.
    bool trigger_challenge_event(std::string_view key, int64_t value);
    // The same, keeping the larger of the counter and `value`.
    bool trigger_challenge_state_event(std::string_view key, int64_t value);
    // Adds `value` to the daily-task counter of `key`, saving the other data with `save`. The
    // day's task goals and their notices come with the daily tasks.
    void trigger_task_daily_event(std::string_view key, int64_t value, bool save = true);
    int64_t get_task_daily_count(std::string_view key) const;
    // Reports the whole part of the run's full "stat_speed" as the state event "SPEED".
    void check_stat_challenges();
    int64_t get_challenge_count(std::string_view key) const;
    // The difficulty record's "pass_difficulty_<index>" keeps the larger of its value and
    // `zone_id`; saved at once.
    void trigger_pass_difficulty(int64_t character_index, int64_t zone_id);

    // A closing of the challenge panel or the seven-day panel, counted together for this run of
    // the game (not saved): every 2nd asks for the "TASK_INTER" interstitial and, two frames on,
    // lets the popup manager offer the no-ads pack. A closing in those frames counts from 0.
    void close_challenge_panel();
    int64_t panel_close_count() const { return panel_close_count_; }

    // Emitted once for each goal that becomes reached, with its condition row.
    engine::Signal<const ItemConditionItem*> achievement_event;

protected:
    void _ready() override;

private:
    bool report_reached(std::string_view key);
    engine::Task<> offer_no_ads_later();
    AchievementInfo* record() const;
    const Types* config() const;

    // Event name to the goals ({condition row, target}) of unclaimed challenges not yet reached.
    std::vector<std::pair<std::string, std::vector<const ItemItemExchange*>>>
        challenge_condition_dict_;
    int64_t panel_close_count_ = 0;
};

}  // namespace game
