// App's counters of the currency shop's free offers by advert, and its red points of the growth
// fund and of the daily sign-in.
#include <gtest/gtest.h>

#include <string>

#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/sign_daily_manager.h"
#include "support/game_fixture.h"

namespace {

using game::App;
using game::PurchaseGrants;
using game::RedPointManager;

class ShopCounters : public test_support::GameTest {
protected:
    App& app() { return get<App>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::OtherData& other() { return get<game::OtherData>(); }
    int64_t red_point(std::string_view key) {
        return get<RedPointManager>().get_red_point_node(key)->point_num;
    }
};

TEST_F(ShopCounters, ThreeFreeDiamondAdsADayAndTheShopRedPointFollows) {
    // Only the diamond ads offer something free: the gold ad waits, the chest is taken.
    other().get_ShopDBInfo().set_last_ad_gold_time(app().get_unix_timestamp());
    other().get_ShopDBInfo().set_ad_chest_timestamp(app().get_game_nextMorningStmap() + 1);
    for (int64_t used = 1; used <= 3; ++used) {
        SCOPED_TRACE(used);
        EXPECT_TRUE(get<game::Currencies>().can_get_diamond_by_ad());
        get<game::Currencies>().set_diamond_ad();
        EXPECT_EQ(player().ad_diamond_count, used);
        EXPECT_EQ(get<game::Currencies>().get_diamond_ad_count(), 3 - used);
        EXPECT_EQ(red_point(RedPointManager::MAIN_SHOP_BUTTON), used < 3 ? 1 : 0);
    }
    EXPECT_FALSE(get<game::Currencies>().can_get_diamond_by_ad());
    EXPECT_EQ(get<game::Currencies>().get_gold_ad_count(), 1);
    get<game::Currencies>().set_gold_ad_count();
    EXPECT_EQ(get<game::Currencies>().get_gold_ad_count(), 0);
}

TEST_F(ShopCounters, TheFundRedPointWantsAClaimableRowTheLevelReaches) {
    game::AchievementInfo& fund = other().get_FundInfo();
    const auto& rows = app().config()->DTFund.get_data_list();
    const int64_t first_level = rows.front().level;
    const std::string first_free = std::to_string(rows.front().id) + "_1_reward";
    const std::string first_paid = std::to_string(rows.front().id) + "_2_reward";
    player().level = first_level - 1;
    app().check_exists_can_fund();
    EXPECT_EQ(red_point(RedPointManager::MAIN_FUND_BUTTON), 0);
    player().level = first_level;
    app().check_exists_can_fund();
    EXPECT_EQ(red_point(RedPointManager::MAIN_FUND_BUTTON), 1);
    fund.set_gained(first_free);
    app().check_exists_can_fund();
    EXPECT_EQ(red_point(RedPointManager::MAIN_FUND_BUTTON), 0);
    // A bought paid track's reward is claimable too.
    fund.set_gained(PurchaseGrants::GROWTH_GIFT);
    app().check_exists_can_fund();
    EXPECT_EQ(red_point(RedPointManager::MAIN_FUND_BUTTON), 1);
    fund.set_gained(first_paid);
    app().check_exists_can_fund();
    EXPECT_EQ(red_point(RedPointManager::MAIN_FUND_BUTTON), 0);
}

TEST_F(ShopCounters, TheSignInRedPointWantsADayToSignOrAReachedChest) {
    game::AchievementInfo& sign = other().get_SignDailyInfo();
    auto& stats = other().get_StatisticsInfo();
    stats.totalMorningDay = 3;  // the novice week's third day
    get<game::SignDailyManager>().check_new_daily();
    app().check_exists_can_SignDaily();
    EXPECT_EQ(red_point(RedPointManager::MAIN_BUTTON_SIGN_DAY), 1);
    // Days 1 to 3 signed and day 4 early: nothing left but day 5 onwards, not due yet.
    for (int64_t day = 1; day <= 4; ++day)
        sign.set_stat_event("day_gain_No" + std::to_string(day), 1, true);
    app().check_exists_can_SignDaily();
    EXPECT_EQ(red_point(RedPointManager::MAIN_BUTTON_SIGN_DAY), 0);
    // Points for the first chest (2) earned and none taken: the chest is due.
    sign.set_stat_event("progress_active_num", 2, true);
    app().check_exists_can_SignDaily();
    EXPECT_EQ(red_point(RedPointManager::MAIN_BUTTON_SIGN_DAY), 1);
    sign.set_stat_event("progress_gain_num", 2, true);
    app().check_exists_can_SignDaily();
    EXPECT_EQ(red_point(RedPointManager::MAIN_BUTTON_SIGN_DAY), 0);
}

}  // namespace
