#include "game/singletons/challenge_manager.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/core/waits.h"
#include "engine/math/rounding.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/popup_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/utils.h"

namespace game {

void ChallengeManager::_ready() {
    const Types* tables = config();
    const AchievementInfo* claims = record();
    if (!tables || !claims) return;
    for (const GameDRChallenge& row : tables->DTChallenge.get_data_list()) {
        if (claims->get_gained(std::to_string(row.id))) continue;
        const ItemConditionItem* condition = tables->TbConditionItem.get(row.condition.id);
        if (!condition) continue;
        const std::string key = condition->key;
        auto list = std::find_if(challenge_condition_dict_.begin(), challenge_condition_dict_.end(),
                                 [&](const auto& entry) { return entry.first == key; });
        if (list == challenge_condition_dict_.end()) {
            challenge_condition_dict_.emplace_back(key, std::vector<const ItemItemExchange*>{});
            list = std::prev(challenge_condition_dict_.end());
        }
        list->second.push_back(&row.condition);
    }
}

const Types* ChallengeManager::config() const {
    const auto* app = service<App>(*this);
    return app ? app->config() : nullptr;
}

AchievementInfo* ChallengeManager::record() const {
    auto* other = service<OtherData>(*this);
    return other ? &other->get_ChallengeInfo() : nullptr;
}

bool ChallengeManager::trigger_challenge_event(std::string_view key, int64_t value) {
    AchievementInfo* counters = record();
    if (!counters) return false;
    counters->set_persist_event(key, value);
    return report_reached(key);
}

bool ChallengeManager::trigger_challenge_state_event(std::string_view key, int64_t value) {
    AchievementInfo* counters = record();
    if (!counters) return false;
    counters->set_stat_event(key, std::max<int64_t>(0, value));  // a new counter starts at 0
    return report_reached(key);
}

void ChallengeManager::trigger_task_daily_event(std::string_view key, int64_t value, bool save) {
    auto& other = required_service<OtherData>(*this);
    other.get_TaskDailyInfo().set_persist_event(key, value);
    if (save) other.save();
}

int64_t ChallengeManager::get_task_daily_count(std::string_view key) const {
    auto* other = service<OtherData>(*this);
    return other ? other->get_TaskDailyInfo().get_persist_event(key) : 0;
}

void ChallengeManager::check_stat_challenges() {
    const auto& utils = required_service<Utils>(*this);
    trigger_challenge_state_event("SPEED", engine::to_whole(utils.get_stat("stat_speed")));
}

int64_t ChallengeManager::get_challenge_count(std::string_view key) const {
    const AchievementInfo* counters = record();
    return counters ? counters->get_persist_event(key) : 0;
}

void ChallengeManager::trigger_pass_difficulty(int64_t character_index, int64_t zone_id) {
    auto& other = required_service<OtherData>(*this);
    other.get_DifficultyInfo().set_stat_event("pass_difficulty_" + std::to_string(character_index),
                                              zone_id);
    other.save();
}

bool ChallengeManager::report_reached(std::string_view key) {
    const Types* tables = config();
    auto list = std::find_if(challenge_condition_dict_.begin(), challenge_condition_dict_.end(),
                             [&](const auto& entry) { return entry.first == key; });
    if (!tables || list == challenge_condition_dict_.end()) return false;
    const int64_t count = get_challenge_count(key);
    std::vector<const ItemConditionItem*> reached;
    std::vector<const ItemItemExchange*>& goals = list->second;
    for (size_t i = goals.size(); i-- > 0;) {
        const ItemConditionItem* condition = tables->TbConditionItem.get(goals[i]->id);
        if (goals[i]->num <= count && condition) {
            reached.push_back(condition);
            goals.erase(goals.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const ItemConditionItem* condition : reached) achievement_event.emit(condition);
    return !reached.empty();
}

void ChallengeManager::close_challenge_panel() {
    ++panel_close_count_;
    if (panel_close_count_ % 2 != 0) return;
    panel_close_count_ = 0;
    if (auto* ads = service<AdManager>(*this)) ads->show_inter(AdManager::TASK_INTER);
    start(offer_no_ads_later());
}

engine::Task<> ChallengeManager::offer_no_ads_later() {
    co_await engine::wait_idle_frame(this);
    co_await engine::wait_idle_frame(this);
    if (auto* popups = service<PopupManager>(*this)) popups->check_no_ads();
}

}  // namespace game
