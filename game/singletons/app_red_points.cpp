// App's red points of the growth fund and of the daily sign-in.
#include <string>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/fund_keys.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/sign_daily_manager.h"

namespace game {

// Lights the fund button when at least one reward within the player's level is unclaimed, and puts
// it out otherwise. A missing player counts as level 0.
void App::check_exists_can_fund() {
    const PlayerData* players = this->players();
    const int64_t level = players ? players->getPlayer().level : 0;
    engine_of(*this).log().print("check_exists_can_fund = " + std::to_string(level));
    auto* red_points = service<RedPointManager>(*this);
    OtherData* other = other_data();
    if (!red_points || !other || !config_) return;
    const AchievementInfo& fund = other->get_FundInfo();
    // A purchase is looked up in the same record as the claims, under the product row's id. A
    // product without a row counts as not bought.
    auto bought = [&](std::string_view product) {
        const GameDRIap* row = config_->DTIap.get(std::string(product));
        return row && fund.get_gained(row->id);
    };
    const bool paid_1 = bought(PurchaseGrants::GROWTH_GIFT);
    const bool paid_2 = bought(PurchaseGrants::GROWTH_GIFT_2);
    for (const GameDRFund& row : config_->DTFund.get_data_list()) {
        // A row is open from its own level on: at level 10 the row for 10 counts and the row for
        // 11 is skipped.
        if (row.level > level) continue;
        const int64_t id = row.id;
        // The free column counts for everyone, the two paid ones only for their buyers. A player
        // without either pack gets no dot for rewards that can't be claimed.
        if (!fund.get_gained(fund_reward_key(id, FUND_FREE_COLUMN)) ||
            (paid_1 && !fund.get_gained(fund_reward_key(id, FUND_1_COLUMN))) ||
            (paid_2 && !fund.get_gained(fund_reward_key(id, FUND_2_COLUMN)))) {
            // One open reward is enough, so the scan stops here and the clearing call after the
            // loop is not reached.
            red_points->set_red_point_num(RedPointManager::MAIN_FUND_BUTTON, 1);
            return;
        }
    }
    red_points->set_red_point_num(RedPointManager::MAIN_FUND_BUTTON, 0);
}

void App::check_exists_can_SignDaily() {
    // The sign-in's own days decide: the calendar and its dot count the same morning days.
    if (const auto* sign = service<SignDailyManager>(*this)) sign->refresh_red_point();
}

}  // namespace game
