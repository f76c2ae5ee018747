// The no-ads offer in a run's shop: after every second closing of the shop's interstitial it
// shows without using up one of the day's title-screen offers.
#include <gtest/gtest.h>

#include <string>

#include "game/assets/ui_res/panel_no_ads.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/ui.h"
#include "support/shop_fixture.h"

namespace {

class ShopNoAds : public test_support::ShopTest {};

TEST_F(ShopNoAds, EverySecondShopInterstitialOffersNoAdsWithoutUsingUpTheDaysOffers) {
    ASSERT_NE(open_shop(), nullptr);
    auto& ads = get<game::AdManager>();
    auto& ui = get<game::UI>();
    game::GiftDbInfo& gifts = get<game::OtherData>().get_GiftDBInfo();
    const int64_t left_today = gifts.today_noads_count;
    const auto offer = [&ui] { return ui.get_ui(game::PanelNoAds::NAME); };
    ads.ad_inter_event.emit(std::string(game::AdManager::IN_GAME_SHOP_INTER));
    step();
    EXPECT_EQ(offer(), nullptr);
    // Another placement's interstitial does not count.
    ads.ad_inter_event.emit(std::string(game::AdManager::TASK_INTER));
    step();
    EXPECT_EQ(offer(), nullptr);
    ads.ad_inter_event.emit(std::string(game::AdManager::IN_GAME_SHOP_INTER));
    step();
    ASSERT_NE(offer(), nullptr);
    EXPECT_TRUE(gifts.showed_no_ads);
    EXPECT_EQ(gifts.today_noads_count, left_today);
}

}  // namespace
