#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/node.h"

namespace game {

// The seven-day event's counters, kept in the other data's seven-day record by event name
// ("DIAMOND_2", "GOLD", "PLAYER_LEVEL", "QUICK_PATROL", "CHARACTER_PIECE"). The event's days,
// goals and rewards come with its panel; every change here saves at once.
class SevenDayManager : public engine::Node {
public:
    SevenDayManager() : engine::Node("SevenDayManager") {}

    // Adds `num` to the counter of `key`; saves with `save`.
    void trigger_task_event(std::string_view key, int64_t num, bool save = true);
    // The counter of `key` becomes at least `value`; saves.
    void trigger_task_event2(std::string_view key, int64_t value);
    int64_t get_task_count(std::string_view key) const;
};

}  // namespace game
