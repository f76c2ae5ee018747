/*
 * Decides which days of the seven-day sign-in can be claimed and which chests can be opened, and
 * pays both out. check_new_daily must run first, since it fills _activeDay, from which the week
 * day and the first-week test come. day_state and chest_page build fresh snapshots from the tables
 * and the stored record; sign_day and open_chest test such a snapshot, write the record, save,
 * grant the reward and then refresh the red point. Signing raises the active counter, opening a
 * chest raises the gain counter, and the chest track compares the two.
 */
#include "game/singletons/sign_daily_manager.h"

#include <string>

#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

constexpr const char* MAX_NO_KEY = "day_max_No";
constexpr const char* ACTIVE_PROGRESS_KEY = "progress_active_num";
constexpr const char* GAIN_PROGRESS_KEY = "progress_gain_num";

// Built from the week day, 1 to 7, and not from the running day count: the tenth day uses
// "day_gain_No3". The same seven flags therefore serve each week and have to be cleared between
// weeks.
std::string day_key(int64_t dayNo) { return "day_gain_No" + std::to_string(dayNo); }

}  // namespace

void SignDailyManager::_ready() { check_new_daily(); }

// Null when the other data is not there; the getters below then read 0 or false and the setters do
// nothing.
AchievementInfo* SignDailyManager::record() const {
    auto* other = service<OtherData>(*this);
    return other ? &other->get_SignDailyInfo() : nullptr;
}

const Types* SignDailyManager::config() const {
    const auto* app = service<App>(*this);
    return app ? app->config() : nullptr;
}

void SignDailyManager::save() const {
    if (auto* other = service<OtherData>(*this)) other->save();
}

// _activeDay is a copy taken here, so a new morning goes unnoticed until this runs again. The two
// progress counters are left alone and carry over into the next week.
void SignDailyManager::check_new_daily() {
    auto* other = service<OtherData>(*this);
    if (!other) return;
    _activeDay = other->get_StatisticsInfo().totalMorningDay;
    const int64_t week_end = get_max_no();
    if (_activeDay <= week_end) return;
    // Whole steps of seven keep the week's end in line with today_week_day after a long absence: a
    // stored end of 7 on day 22 goes 14, 21, 28, and day 22 is week day 1.
    int64_t next_end = week_end;
    while (next_end < _activeDay) next_end += WEEK_DAYS;
    set_max_no(next_end);
    reset_all_sign_daily();
    save();
}

// ---- the record -------------------------------------------------------------------------------

int64_t SignDailyManager::get_max_no() const {
    const AchievementInfo* sign = record();
    return sign ? sign->get_stat_event(MAX_NO_KEY) : 0;
}

void SignDailyManager::set_max_no(int64_t dayNo) {
    if (AchievementInfo* sign = record()) sign->set_stat_event(MAX_NO_KEY, dayNo, true);
}

bool SignDailyManager::get_gain_sign_daily(int64_t dayNo) const {
    const AchievementInfo* sign = record();
    return sign && sign->get_stat_event(day_key(dayNo)) != 0;
}

void SignDailyManager::set_gain_sign_daily(int64_t dayNo) {
    if (AchievementInfo* sign = record()) sign->set_stat_event(day_key(dayNo), 1, true);
}

void SignDailyManager::reset_all_sign_daily() {
    AchievementInfo* sign = record();
    if (!sign) return;
    for (int64_t day = 1; day <= WEEK_DAYS; ++day) sign->set_stat_event(day_key(day), 0, true);
}

int64_t SignDailyManager::get_active_progress_daily() const {
    const AchievementInfo* sign = record();
    return sign ? sign->get_stat_event(ACTIVE_PROGRESS_KEY) : 0;
}

// Takes an increment and not a total: sign_day passes the row's gain_amount here, as open_chest
// passes CHEST_POINTS to the gain counter.
void SignDailyManager::set_active_progress_daily(int64_t num) {
    if (AchievementInfo* sign = record()) sign->set_persist_event(ACTIVE_PROGRESS_KEY, num);
}

int64_t SignDailyManager::get_gain_progress_daily() const {
    const AchievementInfo* sign = record();
    return sign ? sign->get_stat_event(GAIN_PROGRESS_KEY) : 0;
}

void SignDailyManager::set_gain_progress_daily(int64_t num) {
    if (AchievementInfo* sign = record()) sign->set_persist_event(GAIN_PROGRESS_KEY, num);
}

// ---- the calendar -----------------------------------------------------------------------------

int64_t SignDailyManager::today_week_day() const {
    // Day 7 or 14 leaves remainder 0 and must read as 7, while day 8 reads as 1.
    const int64_t day = _activeDay % WEEK_DAYS;
    return day == 0 ? WEEK_DAYS : day;
}

SignDayState SignDailyManager::day_state(int64_t dayNo) const {
    SignDayState state;
    state.day_no = dayNo;
    if (const Types* tables = config()) {
        for (const GameDRDaily& row : tables->DTDaily.get_data_list()) {
            if (row.novice == novice_week() && row.dayNo == dayNo) state.row = &row;
        }
    }
    const int64_t today = today_week_day();
    const bool today_done = today_signed();
    state.is_gained = get_gain_sign_daily(dayNo);
    state.is_miss = today > dayNo;
    state.is_current = today == dayNo;
    state.is_prior = today + 1 == dayNo;
    state.is_lock = !today_done && !state.is_current;
    // A signed day or one without a row keeps road NONE, which sign_day refuses. With today = 3
    // and signed, days 1 and 2 get MAKE_UP unless signed, 4 gets EARLY and 5 to 7 stay NONE; while
    // 3 is unsigned, it alone has a road.
    if (state.is_gained || !state.row) return state;
    if (state.is_current) {
        state.road = SignRoad::TODAY;
    } else if (today_done && state.is_prior) {
        state.road = SignRoad::EARLY;
    } else if (today_done && state.is_miss) {
        state.road = SignRoad::MAKE_UP;
    }
    return state;
}

std::array<SignDayState, SignDailyManager::WEEK_DAYS> SignDailyManager::week() const {
    std::array<SignDayState, WEEK_DAYS> days;
    for (int64_t day = 1; day <= WEEK_DAYS; ++day)
        days[static_cast<size_t>(day - 1)] = day_state(day);
    return days;
}

std::vector<ItemItemExchange> SignDailyManager::day_rewards(const GameDRDaily& row) {
    // The empty list is returned as it is because front() needs at least one element.
    if (row.dayNo == WEEK_DAYS || row.exchange.empty()) return row.exchange;
    return {row.exchange.front()};
}

// ---- the chest track --------------------------------------------------------------------------

SignChestPage SignDailyManager::chest_page() const {
    SignChestPage shown;
    const Types* tables = config();
    if (!tables) return shown;
    const auto& rows = tables->DTDailyReward.get_data_list();
    // The last row's amount is the length of the cycle and the divisor below, so it must be above
    // 0.
    if (rows.empty() || rows.back().gain_amount <= 0) return shown;
    const int64_t active = get_active_progress_daily();
    const int64_t consumed = get_gain_progress_daily();
    const int64_t cycle = rows.back().gain_amount;
    // With a last row at 20 and 22 points consumed, loop is 1 and within is 2: a row at 4 is 2
    // ahead, so its page shows, and its point becomes 24.
    const int64_t loop = consumed / cycle;
    const int64_t within = consumed % cycle;
    for (const GameDRDailyReward& row : rows) {
        const int64_t ahead = row.gain_amount - within;
        if (ahead == 1 || ahead == 2) {
            shown.page = row.page;
            break;
        }
    }
    for (const GameDRDailyReward& row : rows) {
        if (row.page != shown.page || shown.slots.size() >= CHESTS_PER_PAGE) continue;
        SignChestSlot slot;
        slot.row = &row;
        slot.point = row.gain_amount + loop * cycle;
        slot.reached = slot.point <= active;
        slot.next = slot.point - consumed == 1 || slot.point - consumed == 2;
        slot.opened = slot.point <= consumed;
        shown.slots.push_back(slot);
    }
    return shown;
}

// ---- claims -----------------------------------------------------------------------------------

bool SignDailyManager::sign_day(int64_t dayNo, SignRoad road) {
    const SignDayState state = day_state(dayNo);
    // A signed or locked day has road NONE, so asking for NONE would otherwise match it.
    if (road == SignRoad::NONE || state.road != road || !state.row) return false;
    // Looked up before any write, so that a missing reward service leaves the day unsigned.
    auto* rewards = service<RewardManger>(*this);
    if (!rewards) return false;
    // The record first, then the grant: each saves its own file in this one step.
    set_gain_sign_daily(dayNo);
    set_active_progress_daily(state.row->gain_amount);
    save();
    const RewardEntries paid = RewardManger::entries_of(day_rewards(*state.row));
    if (dayNo == WEEK_DAYS) {
        if (state.row->double_reward) {
            rewards->ShowAdRewardsTip(AdManager::SEVEN_DAY_DOUBLE, paid);
        } else {
            rewards->ShowRewardsTip(paid);
        }
    } else if (!paid.empty()) {
        if (state.row->double_reward) {
            rewards->ShowAdRewardTip(AdManager::SIGN_DOUBLE, paid.front().id, paid.front().amount);
        } else {
            rewards->ShowRewardTip(paid.front().id, paid.front().amount);
        }
    }
    // Comes after the writes because has_claim_due reads the flags and counters they changed.
    refresh_red_point();
    return true;
}

bool SignDailyManager::open_chest(size_t slot) {
    const SignChestPage shown = chest_page();
    if (slot >= shown.slots.size()) return false;
    const SignChestSlot& chest = shown.slots[slot];
    // Checked before the points are used, since the payout reads the first exchange entry and an
    // empty list has none.
    if (!chest.reached || !chest.next || chest.opened || chest.row->exchange.empty()) return false;
    auto* rewards = service<RewardManger>(*this);
    if (!rewards) return false;
    set_gain_progress_daily(CHEST_POINTS);
    save();
    const ItemItemExchange& paid = chest.row->exchange.front();
    if (chest.row->double_reward) {
        rewards->ShowAdExchangeTip(AdManager::SIGN_CHEST_DOUBLE, paid);
    } else {
        rewards->ShowExchangeTip(paid);
    }
    refresh_red_point();
    return true;
}

bool SignDailyManager::has_claim_due() const {
    const int64_t today = today_week_day();
    for (const SignDayState& day : week()) {
        if (!day.row || day.is_gained) continue;
        // Day 7 counts only on its own day; the other days missed, today or tomorrow.
        const bool due = day.day_no < WEEK_DAYS ? today >= day.day_no || today + 1 == day.day_no
                                                : today == WEEK_DAYS;
        if (due) return true;
    }
    for (const SignChestSlot& chest : chest_page().slots) {
        if (chest.reached && !chest.opened) return true;
    }
    return false;
}

void SignDailyManager::refresh_red_point() const {
    if (auto* points = service<RedPointManager>(*this))
        points->set_red_point_num(RedPointManager::MAIN_BUTTON_SIGN_DAY, has_claim_due() ? 1 : 0);
}

}  // namespace game
