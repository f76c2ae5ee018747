#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/scripts/gen/types.h"

namespace game {

class AchievementInfo;

// How a week day of the sign-in can be signed now.
enum class SignRoad {
    NONE,     // signed already, locked until today is signed, or a later day
    TODAY,    // today, free
    EARLY,    // tomorrow, once today is signed, for a rewarded advert
    MAKE_UP,  // a missed day of this week, once today is signed, for diamonds or an advert
};

// One week day of the calendar as it stands.
struct SignDayState {
    int64_t day_no = 0;
    const GameDRDaily* row = nullptr;  // of the week's set: first-week rows until day 7
    bool is_gained = false;
    bool is_miss = false;     // before today
    bool is_current = false;  // today
    bool is_prior = false;    // tomorrow
    // Signable now, by one of the roads; before today is signed only today is.
    SignRoad road = SignRoad::NONE;
    bool is_lock = false;  // shown but not signable until today is signed
};

// One chest of the page of the chest track that shows.
struct SignChestSlot {
    const GameDRDailyReward* row = nullptr;
    int64_t point = 0;     // the progress points that open it, this cycle
    bool reached = false;  // the points are there
    bool next = false;     // the next chest to open
    bool opened = false;
};

struct SignChestPage {
    int64_t page = 1;
    std::vector<SignChestSlot> slots;  // at most CHESTS_PER_PAGE, in table order
};

// The daily sign-in: a seven-day calendar that starts again each week, days numbered by the
// mornings (06:00) since the first launch. Today can be signed free; once it is, the missed
// days of the week can be made up and tomorrow signed early. Every signed day adds progress
// points to a track of chests, five a page, opened strictly in order, each using two points, the
// track starting over after its last chest. The first week has its own rewards.
//
// The week's flags and both progress counters live in the sign-in record of the other data.
// Every claim here grants and saves at once (through RewardManger, whose tip only shows it);
// the roads that cost something (an advert, diamonds) are paid by the screen before it claims.
class SignDailyManager : public engine::Node {
public:
    static constexpr int64_t WEEK_DAYS = 7;
    static constexpr size_t CHESTS_PER_PAGE = 5;
    // The points one opened chest uses up.
    static constexpr int64_t CHEST_POINTS = 2;
    // The price of making a missed day up without the advert.
    static constexpr int64_t MAKE_UP_DIAMONDS = 20;

    SignDailyManager() : engine::Node("SignDailyManager") {}

    // Takes today's morning day and, when it lies past the week's end, moves the week's end on
    // by whole weeks and clears the week's flags (saved). Idempotent within a morning.
    void check_new_daily();
    int64_t active_day() const { return _activeDay; }

    // ---- the record
    int64_t get_max_no() const;
    void set_max_no(int64_t dayNo);
    bool get_gain_sign_daily(int64_t dayNo) const;
    void set_gain_sign_daily(int64_t dayNo);
    void reset_all_sign_daily();
    int64_t get_active_progress_daily() const;
    void set_active_progress_daily(int64_t num);  // adds
    int64_t get_gain_progress_daily() const;
    void set_gain_progress_daily(int64_t num);  // adds

    // ---- the calendar of today's week
    // Today's week day, 1 to 7.
    int64_t today_week_day() const;
    bool novice_week() const { return _activeDay <= WEEK_DAYS; }
    bool today_signed() const { return get_gain_sign_daily(today_week_day()); }
    // Week days 1 to 7 in order; a day the table lacks has no row.
    std::array<SignDayState, WEEK_DAYS> week() const;
    SignDayState day_state(int64_t dayNo) const;
    // What signing a day pays: its first reward, day 7 all of them.
    static std::vector<ItemItemExchange> day_rewards(const GameDRDaily& row);

    // ---- the chest track
    SignChestPage chest_page() const;

    // ---- claims: each checks its own state first and changes nothing when it fails.
    // Signs week day `dayNo` by `road`, which must be the day's road now: the flag and the
    // progress are saved and the reward granted, in the advert-double tip when the row offers it.
    bool sign_day(int64_t dayNo, SignRoad road);
    // Opens chest `slot` of the page shown when it is reached and next in line.
    bool open_chest(size_t slot);

    // Something to sign today (a missed day, today, tomorrow; day 7 only on its day) or a
    // chest waiting on the page shown: the sign-in button's red point.
    bool has_claim_due() const;
    // Writes that red point, "main,sign_day".
    void refresh_red_point() const;

protected:
    void _ready() override;

private:
    AchievementInfo* record() const;
    const Types* config() const;
    void save() const;

    int64_t _activeDay = 0;
};

}  // namespace game
