/*
 * Runs the seven-day event on the record kept in OtherData: it counts task progress, works out the
 * event day and pays out tasks, chests and the end reward. The start stamp comes first, then
 * check_new_daily turns it into _activeDay, which decides through claims_open whether claims are
 * accepted. A claim tests its conditions, sets and saves its flag, shows the reward and redraws
 * the red point. Points are not stored but summed from the claimed tasks' flags.
 */
#include "game/singletons/seven_day_manager.h"

#include <string>

#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"

namespace game {

namespace {

// Kept with the counters: the morning day whose login was counted last.
constexpr const char* LOGIN_MORNING_KEY = "login_counted_morning";
constexpr const char* LOGIN_COUNT = "LOGIN_COUNT";

// Task and reward flags share one record, and tasks use the bare id. The prefix keeps task 3 ("3")
// apart from reward 3 ("seven_day_reward3").
std::string reward_key(int64_t config_id) { return "seven_day_reward" + std::to_string(config_id); }

}  // namespace

// The start must be stamped before the daily look, or the first launch would read as day 0 instead
// of day 1.
void SevenDayManager::_ready() {
    start_once();
    check_new_daily();
}

// Null without OtherData; the readers below then report a count of 0 or an unclaimed state.
AchievementInfo* SevenDayManager::record() const {
    auto* other = service<OtherData>(*this);
    return other ? &other->get_SevenDayInfo() : nullptr;
}

const Types* SevenDayManager::config() const {
    const auto* app = service<App>(*this);
    return app ? app->config() : nullptr;
}

// ---- counters ---------------------------------------------------------------------------------

void SevenDayManager::trigger_task_event(std::string_view key, int64_t num, bool save) {
    // Writing a counter needs OtherData and stops the game without it, whereas get_task_count
    // falls back to 0.
    auto& other = required_service<OtherData>(*this);
    other.get_SevenDayInfo().set_persist_event(key, num);
    if (save) other.save();
}

void SevenDayManager::trigger_task_event2(std::string_view key, int64_t value, bool save) {
    auto& other = required_service<OtherData>(*this);
    other.get_SevenDayInfo().set_stat_event(key, value);
    if (save) other.save();
}

int64_t SevenDayManager::get_task_count(std::string_view key) const {
    const AchievementInfo* seven_day = record();
    return seven_day ? seven_day->get_persist_event(key) : 0;
}

// ---- the event's days -------------------------------------------------------------------------

void SevenDayManager::start_once() {
    // An existing stamp is kept, so later launches do not restart the event.
    if (has_start_stamp()) return;
    set_start_stamp();
    if (auto* tutorials = service<TutorialManager>(*this))
        tutorials->set_module_unlock(TutorialManager::SEVENT_CHALLENGE);
}

void SevenDayManager::check_new_daily() {
    auto* other = service<OtherData>(*this);
    if (!other) return;
    const StatisticsInfo& clock = other->get_StatisticsInfo();
    // A start on morning 12 stores 11, so that morning is day 1 and morning 19 is day 8.
    // _activeDay changes only here, so it stays as it was until the next look.
    _activeDay = has_start_stamp() ? clock.totalMorningDay - clock.seven_day_lack_morningDay : 0;
    // One login a morning day, whether found at start-up or at any later look.
    AchievementInfo& seven_day = other->get_SevenDayInfo();
    // A second look on the same morning stops here, before the login is counted again.
    if (clock.totalMorningDay <= seven_day.get_persist_event(LOGIN_MORNING_KEY)) return;
    // The mark is set before trigger_task_event, so the save made there comes after both changes.
    seven_day.set_stat_event(LOGIN_MORNING_KEY, clock.totalMorningDay, true);
    trigger_task_event(LOGIN_COUNT, 1);
}

// Overwrites an earlier start without asking; start_once holds the test for one.
void SevenDayManager::set_start_stamp() {
    auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    if (!app || !other) return;
    StatisticsInfo& clock = other->get_StatisticsInfo();
    clock.seven_day_start_stamp = app->get_unix_timestamp();
    // One less than today's morning count, which makes the starting morning day 1 rather than 0.
    clock.seven_day_lack_morningDay = clock.totalMorningDay - 1;
    other->save();
}

bool SevenDayManager::has_start_stamp() const {
    auto* other = service<OtherData>(*this);
    // Stored values of 0 and 1 both mean that the event has not started.
    return other && other->get_StatisticsInfo().seven_day_start_stamp > NO_START_STAMP;
}

int64_t SevenDayManager::get_start_stamp() const {
    // has_start_stamp is true only when OtherData was found, so the second look-up is not null.
    return has_start_stamp() ? service<OtherData>(*this)->get_StatisticsInfo().seven_day_start_stamp
                             : 0;
}

int64_t SevenDayManager::get_end_stamp() const {
    // Counted in seconds from the moment of the start. claims_open goes by morning days and does
    // not read this stamp.
    return has_start_stamp() ? get_start_stamp() + EVENT_SECONDS : 0;
}

// ---- tasks, chests and the end reward ---------------------------------------------------------

const ItemConditionItem* SevenDayManager::condition_of(const GameDRSevenDay& task) const {
    const Types* tables = config();
    return tables ? tables->TbConditionItem.get(task.condition.id) : nullptr;
}

int64_t SevenDayManager::task_count(const GameDRSevenDay& task) const {
    const ItemConditionItem* condition = condition_of(task);
    return condition ? get_task_count(condition->key) : 0;
}

bool SevenDayManager::task_done(const GameDRSevenDay& task) const {
    // The condition row is tested first because a task without one counts 0, which would otherwise
    // meet a target of 0.
    return condition_of(task) && task_count(task) >= task.condition.num;
}

bool SevenDayManager::isGained_task(int64_t config_id) const {
    const AchievementInfo* seven_day = record();
    return seven_day && seven_day->get_gained(std::to_string(config_id));
}

// Sets the flag without testing whether the task is done; claim_task makes those tests beforehand.
void SevenDayManager::Gained_task(int64_t config_id) {
    auto* other = service<OtherData>(*this);
    if (!other) return;
    other->get_SevenDayInfo().set_gained(std::to_string(config_id));
    other->save();
}

bool SevenDayManager::isGained_reward(int64_t config_id) const {
    const AchievementInfo* seven_day = record();
    return seven_day && seven_day->get_gained(reward_key(config_id));
}

void SevenDayManager::Gained_reward(int64_t config_id) {
    auto* other = service<OtherData>(*this);
    if (!other) return;
    other->get_SevenDayInfo().set_gained(reward_key(config_id));
    other->save();
}

// Summed afresh from the flags at each call, so changing a task's points in the table also changes
// what past claims are worth.
int64_t SevenDayManager::claimed_points() const {
    const Types* tables = config();
    if (!tables) return 0;
    int64_t points = 0;
    for (const GameDRSevenDay& task : tables->DTSevenDay.get_data_list()) {
        if (isGained_task(task.id)) points += task.point;
    }
    return points;
}

std::vector<const GameDRSevenDayReward*> SevenDayManager::chests() const {
    std::vector<const GameDRSevenDayReward*> rows;
    const Types* tables = config();
    if (!tables) return rows;
    const auto& all = tables->DTSevenDayReward.get_data_list();
    // Written as i + 1 < size because size - 1 would wrap round on an empty table. Four rows give
    // three chests.
    for (size_t i = 0; i + 1 < all.size(); ++i) rows.push_back(&all[i]);
    return rows;
}

const GameDRSevenDayReward* SevenDayManager::end_reward() const {
    const Types* tables = config();
    if (!tables || tables->DTSevenDayReward.get_data_list().empty()) return nullptr;
    return &tables->DTSevenDayReward.get_data_list().back();
}

// Rows are matched by address, so pass a pointer target from chests(), not a copy. A copy or the
// end reward's row gives false.
bool SevenDayManager::chest_next(const GameDRSevenDayReward& chest) const {
    const GameDRSevenDayReward* previous = nullptr;
    for (const GameDRSevenDayReward* row : chests()) {
        if (row == &chest) return !previous || isGained_reward(previous->id);
        previous = row;
    }
    return false;
}

// Day 0, before any start, and day 9 onwards are both closed.
bool SevenDayManager::claims_open() const { return _activeDay >= 1 && _activeDay <= CLAIM_DAY; }

bool SevenDayManager::claim_task(const GameDRSevenDay& task) {
    if (!claims_open() || task.day > _activeDay || isGained_task(task.id) || !task_done(task))
        return false;
    // Looked up before the flag is set, so a missing RewardManger refuses the claim without using
    // it up.
    auto* rewards = service<RewardManger>(*this);
    if (!rewards) return false;
    // Flagged and saved before the tip is shown, so a repeated call is already refused by
    // isGained_task.
    Gained_task(task.id);
    rewards->ShowExchangeTip(task.exchange);
    check_exists_can_seven_day();
    return true;
}

bool SevenDayManager::claim_chest(const GameDRSevenDayReward& chest) {
    // Points are a threshold and are not spent: chests at 20 and 50 points need 50 in all, not 70.
    // The end reward's row is turned away here, as it has its own claim.
    if (!claims_open() || &chest == end_reward() || isGained_reward(chest.id) ||
        claimed_points() < chest.point || !chest_next(chest))
        return false;
    auto* rewards = service<RewardManger>(*this);
    if (!rewards) return false;
    Gained_reward(chest.id);
    rewards->ShowExchangesTip(chest.exchange);
    check_exists_can_seven_day();
    return true;
}

bool SevenDayManager::claim_end_reward() {
    const GameDRSevenDayReward* last = end_reward();
    // The empty test guards front() below. Unopened chests do not hold this reward back, since
    // only the points are compared.
    if (!claims_open() || !last || last->exchange.empty() || isGained_reward(last->id) ||
        claimed_points() < last->point)
        return false;
    auto* rewards = service<RewardManger>(*this);
    if (!rewards) return false;
    Gained_reward(last->id);
    rewards->ShowExchangeTip(last->exchange.front());
    check_exists_can_seven_day();
    return true;
}

void SevenDayManager::check_exists_can_seven_day() {
    auto* points = service<RedPointManager>(*this);
    const Types* tables = config();
    // Without the tables or the red point service the mark keeps its last state.
    if (!points || !tables) return;
    const auto set_due = [points](bool due) {
        points->set_red_point_num(RedPointManager::MAIN_SEVEN_DAY_BUTTON, due ? 1 : 0);
    };
    if (!claims_open()) return set_due(false);
    int64_t sum = 0;
    // One pass both looks for a waiting task and adds up the claimed points. The sum is complete
    // when the loop ends, because it is left early only when the mark is already due.
    for (const GameDRSevenDay& task : tables->DTSevenDay.get_data_list()) {
        if (isGained_task(task.id)) {
            sum += task.point;
            continue;
        }
        if (task.day <= _activeDay && task_done(task)) return set_due(true);
    }
    // Unlike chests(), this includes the last row, so the end reward can light the mark too.
    for (const GameDRSevenDayReward& row : tables->DTSevenDayReward.get_data_list()) {
        if (row.point <= sum && !isGained_reward(row.id)) return set_due(true);
    }
    set_due(false);
}

bool SevenDayManager::check_seven_day_red_point(int64_t index) const {
    const Types* tables = config();
    if (!tables) return false;
    for (const GameDRSevenDay& task : tables->DTSevenDay.get_data_list()) {
        // index counts from 0, so index 0 asks about day 1.
        if (task.day == index + 1 && !isGained_task(task.id) && task_done(task)) return true;
    }
    return false;
}

}  // namespace game
