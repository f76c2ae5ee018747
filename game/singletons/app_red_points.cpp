// App's red points of the growth fund and of the daily sign-in.
#include <string>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/fund_keys.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/red_point/red_point_manager.h"

namespace game {

namespace {

constexpr int64_t WEEK_DAYS = 7;
// The sign-in chests shown on one page.
constexpr size_t CHESTS_PER_PAGE = 5;

std::string sign_day_key(int64_t day) { return "day_gain_No" + std::to_string(day); }

}  // namespace

void App::check_exists_can_fund() {
    const PlayerData* players = this->players();
    const int64_t level = players ? players->getPlayer().level : 0;
    engine_of(*this).log().print("check_exists_can_fund = " + std::to_string(level));
    auto* red_points = service<RedPointManager>(*this);
    OtherData* other = other_data();
    if (!red_points || !other || !config_) return;
    const AchievementInfo& fund = other->get_FundInfo();
    auto bought = [&](std::string_view product) {
        const GameDRIap* row = config_->DTIap.get(std::string(product));
        return row && fund.get_gained(row->id);
    };
    const bool paid_1 = bought(PurchaseGrants::GROWTH_GIFT);
    const bool paid_2 = bought(PurchaseGrants::GROWTH_GIFT_2);
    for (const GameDRFund& row : config_->DTFund.get_data_list()) {
        if (row.level > level) continue;
        const int64_t id = row.id;
        if (!fund.get_gained(fund_reward_key(id, FUND_FREE_COLUMN)) ||
            (paid_1 && !fund.get_gained(fund_reward_key(id, FUND_1_COLUMN))) ||
            (paid_2 && !fund.get_gained(fund_reward_key(id, FUND_2_COLUMN)))) {
            red_points->set_red_point_num(RedPointManager::MAIN_FUND_BUTTON, 1);
            return;
        }
    }
    red_points->set_red_point_num(RedPointManager::MAIN_FUND_BUTTON, 0);
}

void App::check_exists_can_SignDaily() {
    auto* red_points = service<RedPointManager>(*this);
    OtherData* other = other_data();
    if (!red_points || !other || !config_) return;
    const AchievementInfo& sign = other->get_SignDailyInfo();
    const int64_t active_day = other->get_StatisticsInfo().activeDay;
    const int64_t today = active_day % WEEK_DAYS == 0 ? WEEK_DAYS : active_day % WEEK_DAYS;
    const bool novice_week = active_day <= WEEK_DAYS;
    auto set_due = [&](bool due) {
        red_points->set_red_point_num(RedPointManager::MAIN_BUTTON_SIGN_DAY, due ? 1 : 0);
    };
    for (const GameDRDaily& row : config_->DTDaily.get_data_list()) {
        if (row.novice != novice_week) continue;
        const int64_t day = row.dayNo;
        if (sign.get_stat_event(sign_day_key(day)) != 0) continue;
        // Missed days, today and tomorrow (signed early) can be signed; day 7 only on its day.
        const bool due = day < WEEK_DAYS ? today >= day || today + 1 == day : today == WEEK_DAYS;
        if (due) return set_due(true);
    }
    const auto& chests = config_->DTDailyReward.get_data_list();
    if (chests.empty()) return set_due(false);
    const int64_t active = sign.get_stat_event("progress_active_num");
    const int64_t gained = sign.get_stat_event("progress_gain_num");
    const int64_t max = chests.back().gain_amount;
    if (max <= 0) return set_due(false);
    const int64_t rest = gained % max;
    const int64_t loops = gained / max;
    int64_t page = 1;
    for (const GameDRDailyReward& chest : chests) {
        const int64_t ahead = chest.gain_amount - rest;
        if (ahead == 1 || ahead == 2) {
            page = chest.page;
            break;
        }
    }
    size_t on_page = 0;
    for (const GameDRDailyReward& chest : chests) {
        if (chest.page != page || on_page++ >= CHESTS_PER_PAGE) continue;
        const int64_t point = chest.gain_amount + loops * max;
        if (point <= active && point > gained) return set_due(true);
    }
    set_due(false);
}

}  // namespace game
