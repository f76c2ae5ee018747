// Rewarded and interstitial ads: results one frame after the request, what each request counts,
// the "NO_ADS" toast, the interstitial's gates, and the power panel's refill paid by an ad.
#include "game/singletons/ad_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/add_power.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/ui.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::AdManager;

class Ads : public test_support::GameTest {
protected:
    AdManager& ads() { return get<AdManager>(); }
    int64_t watched() { return get<game::CustomData>().accumulated_ad_rewards.value; }
    int64_t watch_tasks() { return get<game::ChallengeManager>().get_task_daily_count("WATCH_AD"); }
    game::PanelTipMessage* toast() {
        return get<game::UI>().get_ui_as<game::PanelTipMessage>("PanelTipMessage");
    }
};

TEST_F(Ads, ARewardedAdPaysItsPlacementOneFrameLater) {
    test_support::SignalSpy results(ads().ad_event);
    ads().show_reward(AdManager::ADD_STAMINA);
    EXPECT_TRUE(results.empty());
    step();
    ASSERT_EQ(results.count(), 1u);
    EXPECT_EQ(results.last(), std::make_tuple(std::string("Add_Stamina"), true));
    EXPECT_TRUE(eng().log().captured("RewardedVideo_Clicked adPlacement=Add_Stamina"));
    EXPECT_TRUE(eng().log().captured("RewardedVideo_Show adPlacement=Add_Stamina"));
    step(5);
    EXPECT_EQ(results.count(), 1u);
}

TEST_F(Ads, WhatEachRequestCounts) {
    struct Case {
        bool loaded, use_couple, no_ad_reward;
        bool paid;
        int64_t watched, tasks;
        bool toast;
    };
    const Case cases[] = {{true, false, false, true, 1, 1, false},
                          {false, false, false, false, 0, 0, true},
                          {false, true, false, true, 0, 0, false},
                          {false, false, true, true, 0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loaded << c.use_couple << c.no_ad_reward);
        ads().reward_loaded = c.loaded;
        ads().no_ad_reward = c.no_ad_reward;
        const int64_t watched_before = watched();
        const int64_t tasks_before = watch_tasks();
        test_support::SignalSpy results(ads().ad_event);
        test_support::SignalSpy opened(get<game::UI>().ui_opened);
        ads().show_reward(AdManager::RESURRECTION, c.use_couple);
        step();
        EXPECT_EQ(results.count(), c.paid ? 1u : 0u);
        EXPECT_EQ(watched() - watched_before, c.watched);
        EXPECT_EQ(watch_tasks() - tasks_before, c.tasks);
        EXPECT_EQ(opened.count(), c.toast ? 1u : 0u);
    }
    ASSERT_NE(toast(), nullptr);
    EXPECT_EQ(toast()->label()->get_text(), eng().translation().tr("NO_ADS"));
    EXPECT_NE(toast()->label()->get_text(), "NO_ADS");
}

TEST_F(Ads, InterstitialsWaitForFiveEndedRunsAndStopForGoodWithNoAds) {
    auto& player = get<game::PlayerData>().getPlayer();
    auto& gifts = get<game::OtherData>().get_GiftDBInfo();
    struct Case {
        int64_t ended;
        bool loaded, no_ads;
        bool shown;
    };
    const Case cases[] = {{4, true, false, false},
                          {5, true, false, true},
                          {9, false, false, false},
                          {9, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ended);
        player.game_end_count = c.ended;
        ads().interstitial_loaded = c.loaded;
        gifts.puchased_no_ads = c.no_ads;
        test_support::SignalSpy closed(ads().ad_inter_event);
        ads().show_inter(AdManager::GAME_END_INTER);
        EXPECT_TRUE(closed.empty());
        step();
        EXPECT_EQ(closed.count(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(closed.last(), "GAME_END_INTER");
        }
    }
}

TEST_F(Ads, ThePowerPanelRefillsForAnAdThreeTimesADay) {
    auto& power = get<game::PlayerData>().get_power_info();
    power.power = 2;
    power.power_recover_timestamp = get<game::App>().get_timestamp();
    for (int64_t refill = 1; refill <= 3; ++refill) {
        SCOPED_TRACE(refill);
        auto* panel = get<game::UI>().open_as<game::AddPowerPanel>("add_power");
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->ad_button()->is_disabled());
        test_support::SignalSpy closed(panel->ui_close);
        panel->ad_button()->pressed.emit();
        step(2);
        EXPECT_EQ(power.power, 2 + 5 * refill);
        EXPECT_EQ(power.ad_recover_count, refill);
        EXPECT_EQ(closed.count(), 1u);
        EXPECT_EQ(get<game::UI>().get_ui("add_power"), nullptr);
    }
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("BUY_POWER"), 3);
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("BUY_POWER"), 3);
    auto* panel = get<game::UI>().open_as<game::AddPowerPanel>("add_power");
    EXPECT_TRUE(panel->ad_button()->is_disabled());
    EXPECT_EQ(panel->ad_left_label()->get_text(), "0 left today");
    EXPECT_EQ(panel->power_label()->get_text(), "17 / 25");
    // An ad paid for another placement refills nothing.
    get<AdManager>().ad_event.emit("Quick_Patrol", true);
    EXPECT_EQ(power.power, 17);
    EXPECT_NE(get<game::UI>().get_ui("add_power"), nullptr);
}

}  // namespace
