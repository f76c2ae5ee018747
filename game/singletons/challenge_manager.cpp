/*
 * Moves named counters, finds the goals they reach and keeps the claims made on them. An event
 * changes its counter in the other data first, then report asks the matching goal index what was
 * reached, refreshes the red points and announces the goals. Claims go into the same records as
 * the counters, and the red points are recomputed from both. The daily side depends on
 * check_new_daily being called, since that wipes the old day and rebuilds its index. Services are
 * looked up at each use, and a missing one turns the call into a no-op or an empty answer.
 */
#include "game/singletons/challenge_manager.h"

#include <algorithm>

#include "engine/core/waits.h"
#include "engine/math/rounding.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/popup_manager.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

// The character index is appended, so each character has one counter for passing and one for
// gaining in the difficulty record.
const std::string PASS_DIFFICULTY = "pass_difficulty_";
const std::string GAIN_DIFFICULTY = "gain_difficulty_";

// Chests and daily rows keep their claims in one record, so the prefix holds them apart: row 3 is
// claimed as "3", chest 3 as "reward_3".
std::string chest_key(int64_t chest_id) { return "reward_" + std::to_string(chest_id); }

// The quality a quality goal names: goal n is the quality reached n steps past the unlock.
const char* quality_word(int64_t goal) {
    // Goal 2 gives "Epic". Numbers outside 1 to 4 give "Common".
    switch (goal) {
        case 1: return "Great";
        case 2: return "Epic";
        case 3: return "Rare";
        case 4: return "Legendary";
        default: return "Common";
    }
}

}  // namespace

// Lists the unclaimed challenges, then prepares the day. It needs the tables and the other data;
// without either, both indexes stay empty and later events only move counters where they can.
void ChallengeManager::_ready() {
    const Types* tables = config();
    const AchievementInfo* claims = challenges();
    if (!tables || !claims) return;
    for (const GameDRChallenge& row : tables->DTChallenge.get_data_list()) {
        if (!claims->get_gained(std::to_string(row.id)))
            challenge_condition_dict_.add(row.condition, tables->TbConditionItem);
    }
    // A start on a new morning builds the day's index itself, after its "LOGIN_COUNT".
    if (!check_new_daily()) build_daily_index();
}

const Types* ChallengeManager::config() const {
    const auto* app = service<App>(*this);
    return app ? app->config() : nullptr;
}

// Points into the other data, which keeps ownership. This and the two getters below give null when
// that service is missing, so callers test the result before use.
AchievementInfo* ChallengeManager::challenges() const {
    auto* other = service<OtherData>(*this);
    return other ? &other->get_ChallengeInfo() : nullptr;
}

AchievementInfo* ChallengeManager::tasks() const {
    auto* other = service<OtherData>(*this);
    return other ? &other->get_TaskDailyInfo() : nullptr;
}

AchievementInfo* ChallengeManager::difficulties() const {
    auto* other = service<OtherData>(*this);
    return other ? &other->get_DifficultyInfo() : nullptr;
}

void ChallengeManager::save() const {
    if (auto* other = service<OtherData>(*this)) other->save();
}

const std::vector<GameDRChallenge>& ChallengeManager::challenge_config_Array() const {
    // A reference must outlive the call, so the empty answer is a static list and not a local one.
    static const std::vector<GameDRChallenge> none;
    const Types* tables = config();
    return tables ? tables->DTChallenge.get_data_list() : none;
}

const std::vector<GameDRTaskDaily>& ChallengeManager::task_daily_config_Array() const {
    static const std::vector<GameDRTaskDaily> none;
    const Types* tables = config();
    return tables ? tables->DTTaskDaily.get_data_list() : none;
}

const ItemConditionItem* ChallengeManager::condition_of(const ItemItemExchange& condition) const {
    const Types* tables = config();
    return tables ? tables->TbConditionItem.get(condition.id) : nullptr;
}

// ---- events

bool ChallengeManager::trigger_challenge_event(std::string_view key, int64_t value, bool save) {
    AchievementInfo* counters = challenges();
    if (!counters) return false;
    // Added first and read back after, because goals are compared with the new total and not with
    // this event's value.
    counters->set_persist_event(key, value);
    return report(challenge_condition_dict_, key, counters->get_persist_event(key), save);
}

bool ChallengeManager::trigger_challenge_state_event(std::string_view key, int64_t value,
                                                     bool save) {
    AchievementInfo* counters = challenges();
    if (!counters) return false;
    counters->set_stat_event(key, std::max<int64_t>(0, value));  // a new counter starts at 0
    return report(challenge_condition_dict_, key, counters->get_persist_event(key), save);
}

bool ChallengeManager::trigger_task_daily_event(std::string_view key, int64_t value, bool save) {
    AchievementInfo* counters = tasks();
    if (!counters) return false;
    counters->set_persist_event(key, value);
    return report(task_daily_condition_dict_, key, counters->get_persist_event(key), save);
}

// The common end of the three triggers. A false answer can mean missing tables or no goal reached;
// in both cases nothing is saved here and the counter keeps its new value.
bool ChallengeManager::report(GoalIndex& index, std::string_view key, int64_t count, bool save) {
    const Types* tables = config();
    if (!tables) return false;
    const std::vector<const ItemConditionItem*> reached =
        index.take_reached(key, count, tables->TbConditionItem);
    if (reached.empty()) return false;
    // Done before the signal, so a listener that reads the red points sees the goal already
    // counted.
    check_exists_can_gain();
    for (const ItemConditionItem* condition : reached) achievement_event.emit(condition);
    // Comes after the listeners have run, so changes they make to the other data go into the same
    // save.
    if (save) this->save();
    return true;
}

void ChallengeManager::check_stat_challenges() {
    const auto* utils = service<Utils>(*this);
    if (!utils) return;
    trigger_challenge_state_event("SPEED", engine::to_whole(utils->get_stat("stat_speed")));
}

int64_t ChallengeManager::get_challenge_count(std::string_view key) const {
    const AchievementInfo* counters = challenges();
    return counters ? counters->get_persist_event(key) : 0;
}

int64_t ChallengeManager::get_task_daily_count(std::string_view key) const {
    const AchievementInfo* counters = tasks();
    return counters ? counters->get_persist_event(key) : 0;
}

// ---- the day

bool ChallengeManager::check_new_daily() {
    auto* other = service<OtherData>(*this);
    if (!other) return false;
    StatisticsInfo& statistics = other->get_StatisticsInfo();
    // Strictly later days count. With day 12 active and 11 stored, the day is wiped and 12 stored;
    // a second call finds 12 and 12 and returns false, and so does a day number that went back.
    if (statistics.activeMorningDay <= statistics.task_challenge_daily) return false;
    statistics.task_challenge_daily = statistics.activeMorningDay;
    AchievementInfo& today = other->get_TaskDailyInfo();
    today.reset_event();
    today.reset_gained();
    // The login is counted before the day's goals are listed: it is claimable from its counter
    // without being announced. It is saved with the reset, so a restart the same day keeps it.
    task_daily_condition_dict_.clear();
    // The save is left to the line below, which writes the reset and the login together.
    trigger_task_daily_event("LOGIN_COUNT", 1, false);
    other->save();
    build_daily_index();
    return true;
}

// Starts from an empty index, so building twice doesn't list a goal twice. Rows already claimed
// today are left out.
void ChallengeManager::build_daily_index() {
    const Types* tables = config();
    task_daily_condition_dict_.clear();
    if (!tables) return;
    for (const GameDRTaskDaily& row : tables->DTTaskDaily.get_data_list()) {
        if (!isGained_task_daily(row.id))
            task_daily_condition_dict_.add(row.condition, tables->TbConditionItem);
    }
}

// ---- claims

bool ChallengeManager::isGained_challenge(int64_t row_id) const {
    const AchievementInfo* claims = challenges();
    return claims && claims->get_gained(std::to_string(row_id));
}

bool ChallengeManager::isGained_task_daily(int64_t row_id) const {
    const AchievementInfo* claims = tasks();
    return claims && claims->get_gained(std::to_string(row_id));
}

bool ChallengeManager::isGained_task_daily_reward(int64_t chest_id) const {
    const AchievementInfo* claims = tasks();
    return claims && claims->get_gained(chest_key(chest_id));
}

// Neither the goal nor an earlier claim is checked here, and each call adds to the lifetime count,
// so callers check both beforehand.
void ChallengeManager::gained_challenge(int64_t row_id) {
    AchievementInfo* claims = challenges();
    if (!claims) return;
    claims->set_gained(std::to_string(row_id));
    save();
    if (auto* players = service<PlayerData>(*this)) {
        ++players->getPlayer().challenge_reward_count;
        players->save();
    }
    // Last, because the red points are worked out from the claim written above.
    check_exists_can_gain();
}

void ChallengeManager::gained_task_daily(int64_t row_id) {
    AchievementInfo* claims = tasks();
    if (!claims) return;
    claims->set_gained(std::to_string(row_id));
    save();
    // A claim can change two dots: the row stops being claimable, and its points may open a chest.
    check_exists_can_gain();
}

void ChallengeManager::gained_task_daily_reward(int64_t chest_id) {
    AchievementInfo* claims = tasks();
    if (!claims) return;
    claims->set_gained(chest_key(chest_id));
    save();
    check_exists_can_gain();
}

// A goal is met at equality: num 5 is reached at count 5. A row whose condition is not in the
// table is never reached. The daily version below differs only in the counters it reads.
bool ChallengeManager::is_reached(const GameDRChallenge& row) const {
    const ItemConditionItem* condition = condition_of(row.condition);
    return condition && row.condition.num <= get_challenge_count(condition->key);
}

bool ChallengeManager::is_reached(const GameDRTaskDaily& row) const {
    const ItemConditionItem* condition = condition_of(row.condition);
    return condition && row.condition.num <= get_task_daily_count(condition->key);
}

// Summed from the claims each time and stored nowhere, so wiping the day's claims also brings the
// points to 0. A reached but unclaimed row adds nothing.
int64_t ChallengeManager::get_task_daily_points() const {
    int64_t points = 0;
    for (const GameDRTaskDaily& row : task_daily_config_Array())
        if (isGained_task_daily(row.id)) points += row.point;
    return points;
}

// Recomputes the three dots from scratch and writes 0 as well as 1, so it both lights and clears
// them.
void ChallengeManager::check_exists_can_gain() {
    auto* points = service<RedPointManager>(*this);
    const Types* tables = config();
    if (!points || !tables) return;
    bool daily = false;
    for (const GameDRTaskDaily& row : tables->DTTaskDaily.get_data_list())
        daily = daily || (!isGained_task_daily(row.id) && is_reached(row));
    bool common = false;
    for (const GameDRChallenge& row : tables->DTChallenge.get_data_list())
        common = common || (!isGained_challenge(row.id) && is_reached(row));
    const int64_t today = get_task_daily_points();
    bool top = false;
    // Points are compared and not spent. If the claimed rows give 30, unclaimed chests at 20 and
    // 30 both light the dot and one at 40 does not.
    for (const GameDRTaskDailyReward& chest : tables->DTTaskDailyReward.get_data_list())
        top = top || (chest.point <= today && !isGained_task_daily_reward(chest.id));
    points->set_red_point_num(RedPointManager::MAIN_CHALLENGE_DAILY, daily ? 1 : 0);
    points->set_red_point_num(RedPointManager::MAIN_CHALLENGE_COMMON, common ? 1 : 0);
    points->set_red_point_num(RedPointManager::MAIN_CHALLENGE_TOP, top ? 1 : 0);
}

// The row supplies the id and the goal number, the condition supplies the name and the character,
// so the two must belong together. Without a Text service the raw name is returned.
std::string ChallengeManager::get_challege_text(const GameDRChallenge& row,
                                                const ItemConditionItem& condition) const {
    const auto* text = service<Text>(*this);
    const Types* tables = config();
    if (!text) return condition.name;
    const std::string name = text->tr(condition.name);
    const GameDRCharacter* character = tables ? tables->DTCharacter.get(condition.extra) : nullptr;
    const std::string character_name = character ? text->tr(character->name) : "";
    const int64_t id = row.condition.id;
    const int64_t goal = row.condition.num;
    const auto fill = [&](const std::vector<std::string>& args) {
        return text->text(condition.name, args, Sign::NEUTRAL, false);
    };
    // The id range decides which arguments the text takes, and its bounds are exclusive. 71005
    // with goal 2 gets the character's name and "Epic"; 70005 with goal 20 gets the name and "20";
    // 72005 gets the name alone. 70100, 72100 and ids outside the ranges use the general format
    // with the goal number.
    if (id > 71000 && id < 72000) return fill({character_name, quality_word(goal)});
    if (id > 70000 && id < 71000 && id != 70100)
        return fill({character_name, std::to_string(goal)});
    if (id > 72000 && id < 73000 && id != 72100) return fill({character_name});
    return Utils::task_text_format(name, goal);
}

// ---- difficulty packages

void ChallengeManager::trigger_pass_difficulty(int64_t character_index, int64_t zone_id) {
    AchievementInfo* record = difficulties();
    if (!record) return;
    // The zone id stored here is the number that is_pass_difficulty later compares with a
    // difficulty.
    record->set_stat_event(PASS_DIFFICULTY + std::to_string(character_index), zone_id);
    save();
}

bool ChallengeManager::is_pass_difficulty(int64_t character_index, int64_t difficulty) const {
    const AchievementInfo* record = difficulties();
    const std::string key = PASS_DIFFICULTY + std::to_string(character_index);
    // One number covers all the lower ones: a stored 3 passes 1, 2 and 3 but not 4. The
    // has_stat_event test makes a character without a record fail even for difficulty 0.
    return record && record->has_stat_event(key) && record->get_stat_event(key) >= difficulty;
}

void ChallengeManager::gain_difficulty_package(int64_t character_index, int64_t difficulty) {
    AchievementInfo* record = difficulties();
    if (!record) return;
    // Recording 5 also makes the lower packages count as gained, since is_gained_difficulty
    // compares with "at least".
    record->set_stat_event(GAIN_DIFFICULTY + std::to_string(character_index), difficulty);
    save();
}

bool ChallengeManager::is_gained_difficulty(int64_t character_index, int64_t difficulty) const {
    const AchievementInfo* record = difficulties();
    const std::string key = GAIN_DIFFICULTY + std::to_string(character_index);
    return record && record->has_stat_event(key) && record->get_stat_event(key) >= difficulty;
}

// The character index is ignored, so characters share the same rows. The returned row belongs to
// the tables.
const GameDRDifficulty* ChallengeManager::get_unlock_difficulty(int64_t /*character_index*/,
                                                                int64_t difficulty) const {
    const Types* tables = config();
    if (!tables) return nullptr;
    for (const GameDRDifficulty& row : tables->DTDifficulty.get_data_list())
        if (row.difficulty == difficulty) return &row;
    return nullptr;
}

// Only opens the panel. The gain is recorded by gain_difficulty_package, so until that is called
// this can open the panel again.
void ChallengeManager::trigger_gain_difficulty(int64_t character_index, int64_t difficulty) {
    if (is_gained_difficulty(character_index, difficulty)) return;
    const GameDRDifficulty* row = get_unlock_difficulty(character_index, difficulty);
    auto* ui = service<UI>(*this);
    if (!row || !ui) return;
    ui->open(panel_names::DIFFICULTY_PACKAGE, {{"config", row->id},
                                               {"character_id", character_index},
                                               {"unlock_difficulty", difficulty},
                                               {"can_gain", true}});
}

// ---- the panels' closing count

void ChallengeManager::close_challenge_panel() {
    ++challenge_inter_count_;
    // The first closing makes the count 1 and stops here. The second makes it 2, asks for the ad
    // and sets it back to 0. The count lives in memory and starts at 0 with each new manager.
    if (challenge_inter_count_ <= 0 || challenge_inter_count_ % INTER_EVERY_CLOSINGS != 0) return;
    if (auto* ads = service<AdManager>(*this)) ads->show_inter(AdManager::TASK_INTER);
    challenge_inter_count_ = 0;
    // Started whether or not there was an AdManager to ask.
    start(offer_no_ads_after_inter());
}

// Waits two idle frames after the ad was asked for. The popup manager is looked up after the
// waits, so no pointer to it is held across them.
engine::Task<> ChallengeManager::offer_no_ads_after_inter() {
    co_await engine::wait_idle_frame(this);
    co_await engine::wait_idle_frame(this);
    if (auto* popups = service<PopupManager>(*this)) popups->check_no_ads();
}

}  // namespace game
