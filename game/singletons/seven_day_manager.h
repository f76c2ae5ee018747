#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/scripts/gen/types.h"

namespace game {

class AchievementInfo;

// The seven-day event: for eight morning days from its start, a set of tasks unlocks each day
// for the first seven; a task is done when its counter (by event name, the condition table's
// key) reaches its target and its claim pays its reward and adds its points; the points open a
// row of chests in order, and the last row of points the end reward. Day 8 is left for claiming.
//
// The counters live in the other data's seven-day record by event name ("LOGIN_COUNT",
// "ENEMY", "GOLD", "DIAMOND_2", "PLAYER_LEVEL", "CHARACTER_PIECE", "CHEST_OPEN", "QUICK_PATROL",
// "MASTERY", "HIGH_MASTERY", "CHARACTER_PASS_DIFFICULTY") and count from the first launch, not
// from the event's start. Claims are flags of the same record; every claim grants and saves at
// once (RewardManger's tip only shows it).
//
// The event starts at the first launch that has it, once: its module opens then and the home
// page shows its entry until the end, start + 8 days. Starts after TutorialManager.
class SevenDayManager : public engine::Node {
public:
    static constexpr int64_t EVENT_DAYS = 7;
    // The last, claim-only day; from the day after it the event is over.
    static constexpr int64_t CLAIM_DAY = 8;
    static constexpr int64_t EVENT_SECONDS = 8 * 86400;
    // The stored start before any start: the end lies long past.
    static constexpr int64_t NO_START_STAMP = 1;

    SevenDayManager() : engine::Node("SevenDayManager") {}

    // ---- counters
    // Adds `num` to the counter of `key`; saves with `save`.
    void trigger_task_event(std::string_view key, int64_t num, bool save = true);
    // The counter of `key` becomes at least `value`; saves with `save`.
    void trigger_task_event2(std::string_view key, int64_t value, bool save = true);
    int64_t get_task_count(std::string_view key) const;

    // ---- the event's days
    // Takes today's event day and counts today's login, once a morning day however often it
    // runs (the morning last counted is kept with the counters).
    void check_new_daily();
    // The event day: 1 on the morning of the start; 0 before any start.
    int64_t event_day() const { return _activeDay; }
    void set_start_stamp();
    bool has_start_stamp() const;
    int64_t get_start_stamp() const;
    int64_t get_end_stamp() const;

    // ---- tasks, chests and the end reward
    // The condition row of a task, or null.
    const ItemConditionItem* condition_of(const GameDRSevenDay& task) const;
    // The task's counter.
    int64_t task_count(const GameDRSevenDay& task) const;
    bool task_done(const GameDRSevenDay& task) const;
    bool isGained_task(int64_t config_id) const;
    void Gained_task(int64_t config_id);
    bool isGained_reward(int64_t config_id) const;
    void Gained_reward(int64_t config_id);
    // The points of every claimed task.
    int64_t claimed_points() const;
    // The chests, in order: every row of the reward table but the last, which is the end reward.
    std::vector<const GameDRSevenDayReward*> chests() const;
    const GameDRSevenDayReward* end_reward() const;
    // Whether a chest is the next to open: the first, or the one after an opened chest.
    bool chest_next(const GameDRSevenDayReward& chest) const;

    // Claims, each refused (changing nothing) unless it is due, its day unlocked and the event
    // not over: a done task of a day up to today's; a reached chest next in line; the end
    // reward once its points are there. Each pays, saves and redraws the red point.
    bool claim_task(const GameDRSevenDay& task);
    bool claim_chest(const GameDRSevenDayReward& chest);
    bool claim_end_reward();

    // "main,seven_day": 1 while a done task of an unlocked day or a reached chest (or end
    // reward) waits, else 0.
    void check_exists_can_seven_day();
    // A done, unclaimed task of day `index` + 1 (no lock test: the panel adds it).
    bool check_seven_day_red_point(int64_t index) const;

protected:
    void _ready() override;

private:
    AchievementInfo* record() const;
    const Types* config() const;
    bool claims_open() const;
    void start_once();

    int64_t _activeDay = 0;
};

}  // namespace game
