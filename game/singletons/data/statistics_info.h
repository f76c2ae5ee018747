#pragma once

#include <cstdint>

#include "engine/core/variant.h"
#include "game/singletons/data/stored_keys.h"

namespace game {

// The day clock of the meta game and a few counters (line 1 of the other-data file). The
// stamps are meta timestamps; the other-data service's daily-state check advances them.
struct StatisticsInfo {
    int64_t activeDay = 0;         // day rollovers seen
    int64_t activeMorningDay = 0;  // morning rollovers seen
    int64_t totalDay = 0;          // days since the first day's midnight, plus one
    // Mornings since the first launch, plus one, plus one for a first launch before 06:00:
    // the day numbers of the sign-in and the seven-day event.
    int64_t totalMorningDay = 0;
    int64_t firstStmap = 0;         // the first day's midnight
    int64_t firstMorningStmap = 0;  // the first day's 06:00
    int64_t loginStmap = 0;         // the latest launch
    int64_t lastStmap = 0;          // the launch before it
    int64_t nextDayStmap = 0;       // the next midnight
    int64_t nextMorningStmap = 0;   // the next 06:00 as of the last check
    bool extraMorningDay = false;   // the first launch was before 06:00
    int64_t seven_day_start_stamp = 1;
    int64_t seven_day_lack_morningDay = 0;
    int64_t max_Difficulty = -1;          // stored only
    int64_t max_character = 0;            // highest character level reached
    bool gain_gift_piece = false;         // the daily piece offer was taken this morning
    int64_t task_challenge_daily = 0;     // activeMorningDay at the daily tasks' last reset
    int64_t today_login_count = 0;        // launches so far; never reset
    int64_t today_play_ad_gold_cave = 0;  // stored only
    bool newDay = false;                  // from a day rollover until a later launch finds none
    bool newMorning = false;              // from a morning rollover until a later launch finds none
    bool showProperticesGuide = false;    // not stored: the end screen asks for the guide

    // The keys of the stored record, fixed (see stored_keys.h).
    static constexpr StoredKey STORED_KEYS[] = {
        {"activeDay"},
        {"activeMorningDay"},
        {"totalDay"},
        {"totalMorningDay"},
        {"firstStmap"},
        {"firstMorningStmap"},
        {"loginStmap"},
        {"lastStmap"},
        {"nextDayStmap"},
        {"nextMorningStmap"},
        {"extraMorningDay"},
        {"seven_day_start_stamp"},
        {"seven_day_lack_morningDay"},
        {"max_Difficulty"},
        {"max_character"},
        {"gain_gift_piece"},
        {"task_challenge_daily"},
        {"today_login_count"},
        {"today_play_ad_gold_cave"},
        {"newDay"},
        {"newMorning"},
    };

    engine::Dictionary serialize() const;
    // Every stored field by the default rule.
    void deserialize_and_merge(const engine::Dictionary& stored);
};

}  // namespace game
