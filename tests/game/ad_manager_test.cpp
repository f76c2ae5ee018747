// Rewarded and interstitial adverts over the desktop stand-in: what each scripted outcome pays
// and counts, one video at a time, the month card's pay without a video, the interstitial's
// gates, and the power panel's refill paid by an advert.
#include "game/singletons/ad_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/add_power.h"
#include "game/assets/ui_res/panel_advert.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/scripts/sdk/desktop_ad_platform.h"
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
using game::AdOutcome;

// The engine and its singletons live through a whole test, so loops over cases compare counters
// with their earlier values or reset them by hand.
class Ads : public test_support::GameTest {
protected:
    AdManager& ads() { return get<AdManager>(); }
    game::DesktopAdPlatform& network() {
        return *dynamic_cast<game::DesktopAdPlatform*>(ads().platform());
    }
    // Scripts the stand-in and lets its adverts load.
    void script(AdOutcome outcome) {
        // The outcome must be set before the request it is meant for; the two steps give the
        // platform time to load, or to fail to load, its adverts.
        network().set_outcome(outcome);
        step(2);
    }
    // Two separate counters: this one adds up rewarded videos watched, the next counts the daily
    // task. A reward paid without a video may move the second but not the first.
    int64_t watched() { return get<game::CustomData>().accumulated_ad_rewards.value; }
    int64_t watch_tasks() { return get<game::ChallengeManager>().get_task_daily_count("WATCH_AD"); }
    game::PanelAdvert* advert() {
        return get<game::UI>().get_ui_as<game::PanelAdvert>(game::PanelAdvert::NAME,
                                                            game::UI::UI_LAYER::MIDDLE);
    }
    size_t lines_with(const std::string& text) {
        size_t n = 0;
        // Whole lines are compared, so a search for "Diamond_Task" does not match
        // "Diamond_Task17", and counting them shows up a line logged twice.
        for (const auto& line : eng().log().lines()) n += line.text == text ? 1 : 0;
        return n;
    }
};

TEST_F(Ads, AVideoPaysItsOwnPlacementOnlyWhenWatchedAndCountsOnlyThen) {
    struct Case {
        AdOutcome outcome;
        const char* placement;
        const char* analytics;
    };
    // Analytics fold related placements together, such as Diamond_Task17 and Diamond_Task3 into
    // Diamond_Task, while the reward signal must carry the full placement that was asked for.
    const Case cases[] = {
        {AdOutcome::REWARD, "Add_Stamina", "Add_Stamina"},
        {AdOutcome::REWARD, "Diamond_Task17", "Diamond_Task"},
        {AdOutcome::REWARD, "prior_7_ad_event", "Sign_Early"},
        {AdOutcome::CLOSE_EARLY, "Resurrection", "Resurrection"},
        {AdOutcome::CLOSE_EARLY, "Diamond_Task3", "Diamond_Task"},
        {AdOutcome::NO_FILL, "Quick_Patrol", "Quick_Patrol"},
        {AdOutcome::NO_FILL, "prior_7_ad_event", "Sign_Early"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        script(c.outcome);
        eng().log().clear_lines();
        const bool pays = c.outcome == AdOutcome::REWARD;
        const int64_t watched_before = watched();
        const int64_t tasks_before = watch_tasks();
        test_support::SignalSpy results(ads().ad_event);
        ads().show_reward(c.placement);
        EXPECT_TRUE(results.empty());  // never inside the request
        step(6);
        // An unpaid outcome emits nothing at all, not a result of false, so listeners hear only of
        // rewards.
        ASSERT_EQ(results.count(), pays ? 1u : 0u);
        if (pays) {
            EXPECT_EQ(results.last(), std::make_tuple(std::string(c.placement), true));
        }
        EXPECT_EQ(watched() - watched_before, pays ? 1 : 0);
        EXPECT_EQ(watch_tasks() - tasks_before, pays ? 1 : 0);
        const std::string value = std::string(" adPlacement=") + c.analytics;
        // The click is logged for each request, even when there is no video to show; the show line
        // needs a video and the reward line a finished one.
        EXPECT_EQ(lines_with("RewardedVideo_Clicked" + value), 1u);
        EXPECT_EQ(lines_with("RewardedVideo_Show" + value),
                  c.outcome == AdOutcome::NO_FILL ? 0u : 1u);
        EXPECT_EQ(lines_with("RewardedVideo_RewardReceived" + value), pays ? 1u : 0u);
        // Only a missing video is told, by the toast.
        EXPECT_EQ(get<game::UI>().get_ui(game::UI::TIP_MESSAGE) != nullptr,
                  c.outcome == AdOutcome::NO_FILL);
        EXPECT_EQ(advert(), nullptr);
        EXPECT_FALSE(ads().is_reward_pending());
        // A toast left open would make the next case's check for one wrong.
        get<game::UI>().close2(game::UI::TIP_MESSAGE);
        step(2);
    }
}

TEST_F(Ads, OneVideoAtATimeAndTheShownOneIsUsedUpUntilItCloses) {
    // With this outcome the video opens as a panel and waits for the player, so the test can act
    // while it is on screen.
    script(AdOutcome::PLAYER);
    test_support::SignalSpy results(ads().ad_event);
    ads().show_reward(AdManager::ADD_STAMINA);
    step(2);
    ASSERT_NE(advert(), nullptr);
    EXPECT_FALSE(network().is_rewarded_loaded());
    // A second request while the first video shows is refused with the toast.
    ads().show_reward(AdManager::RESURRECTION);
    auto* toast = get<game::UI>().get_ui_as<game::PanelTipMessage>(game::UI::TIP_MESSAGE);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->label()->get_text(), eng().translation().tr("NO_ADS"));
    // Closed early: nothing pays, then the next video loads.
    advert()->close_button()->pressed.emit();
    step(4);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(watched(), 0);
    EXPECT_TRUE(network().is_rewarded_loaded());
    // Watched to its end: the video pays its own placement once, as its count runs out.
    ads().show_reward(AdManager::ADD_GOLD);
    step(2);
    ASSERT_NE(advert(), nullptr);
    // Runs the whole video at 60 steps a second, plus a few steps for the result to arrive.
    step(static_cast<int>(60 * game::DesktopAdPlatform::REWARDED_SECONDS) + 4);
    ASSERT_EQ(results.count(), 1u);
    EXPECT_EQ(results.last(), std::make_tuple(std::string("Add_Gold"), true));
    EXPECT_EQ(watched(), 1);
    ASSERT_NE(advert(), nullptr);  // the player closes it
    advert()->close_button()->pressed.emit();
    step(4);
    // The reward was paid when the count ran out, so closing the panel afterwards must not pay it
    // again.
    EXPECT_EQ(results.count(), 1u);
    EXPECT_TRUE(network().is_rewarded_loaded());
}

TEST_F(Ads, TheAdvancedMonthCardPaysWithoutAVideoAndCountsOnlyTheDailyTask) {
    // With no video to be had, an ordinary request would end in the toast; a reward here can only
    // come from the card.
    script(AdOutcome::NO_FILL);
    ads().no_ad_reward = true;
    eng().log().clear_lines();
    test_support::SignalSpy results(ads().ad_event);
    ads().show_reward(AdManager::SIGN_DOUBLE);
    EXPECT_TRUE(results.empty());
    step();
    ASSERT_EQ(results.count(), 1u);
    EXPECT_EQ(results.last(), std::make_tuple(std::string("Sign_Double"), true));
    EXPECT_EQ(watch_tasks(), 1);
    EXPECT_EQ(watched(), 0);
    EXPECT_FALSE(eng().log().captured("RewardedVideo_Clicked adPlacement=Sign_Double"));
    EXPECT_EQ(get<game::UI>().get_ui(game::UI::TIP_MESSAGE), nullptr);
    // `use_couple` pays without even the daily task.
    ads().show_reward(AdManager::SIGN_DOUBLE, true);
    step();
    EXPECT_EQ(results.count(), 2u);
    EXPECT_EQ(watch_tasks(), 1);
}

TEST_F(Ads, InterstitialsWaitForFiveEndedRunsAndStopForGoodWithNoAds) {
    auto& player = get<game::PlayerData>().getPlayer();
    auto& gifts = get<game::OtherData>().get_GiftDBInfo();
    struct Case {
        int64_t ended;
        AdOutcome outcome;
        bool no_ads;
        int64_t offers_left;
        bool clicked, shown, counted;
    };
    // Below five ended runs nothing is even clicked. From five on the advert shows, but with no
    // offers left it is not counted. A missing advert logs the click only, and bought no-ads stops
    // the request before the click.
    const Case cases[] = {{4, AdOutcome::REWARD, false, 3, false, false, false},
                          {5, AdOutcome::REWARD, false, 3, true, true, true},
                          {5, AdOutcome::REWARD, false, 0, true, true, false},
                          {9, AdOutcome::NO_FILL, false, 3, true, false, false},
                          {9, AdOutcome::REWARD, true, 3, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ended << " " << c.no_ads << " " << c.offers_left);
        script(c.outcome);
        eng().log().clear_lines();
        // `player` and `gifts` refer to the live data, so these writes set the gates directly. The
        // trigger count is zeroed because an earlier case may have raised it.
        player.game_end_count = c.ended;
        gifts.puchased_no_ads = c.no_ads;
        gifts.today_noads_count = c.offers_left;
        gifts.inter_ads_trigger_count = 0;
        // This tells only whether an advert is loaded. It stays true with four ended runs or with
        // no-ads bought, so the gates have to be applied in show_inter.
        EXPECT_EQ(ads().has_interstitial(), c.outcome != AdOutcome::NO_FILL);
        test_support::SignalSpy closed(ads().ad_inter_event);
        ads().show_inter(AdManager::GAME_END_INTER);
        step(6);
        EXPECT_EQ(eng().log().captured("Interstitial_Clicked adPlacement=GAME_END_INTER"),
                  c.clicked);
        EXPECT_EQ(eng().log().captured("Interstitial_Show adPlacement=GAME_END_INTER"), c.shown);
        ASSERT_EQ(closed.count(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(closed.last(), "GAME_END_INTER");
        }
        EXPECT_EQ(gifts.inter_ads_trigger_count, c.counted ? 1 : 0);
    }
}

TEST_F(Ads, ThePowerPanelRefillsForAnAdThreeTimesADay) {
    script(AdOutcome::REWARD);
    auto& power = get<game::PlayerData>().get_power_info();
    power.power = 2;
    // Recovery is timed from the present moment, so the sums below come from adverts alone: 2,
    // then 7, 12 and 17.
    power.power_recover_timestamp = get<game::App>().get_timestamp();
    for (int64_t refill = 1; refill <= 3; ++refill) {
        SCOPED_TRACE(refill);
        // A paid refill closes the panel, so each round opens it anew and needs a fresh spy on its
        // close signal.
        auto* panel = get<game::UI>().open_as<game::AddPowerPanel>("add_power");
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->ad_button()->is_disabled());
        test_support::SignalSpy closed(panel->ui_close);
        panel->ad_button()->pressed.emit();
        step(6);
        EXPECT_EQ(power.power, 2 + 5 * refill);
        EXPECT_EQ(power.ad_recover_count, refill);
        EXPECT_EQ(closed.count(), 1u);
        EXPECT_EQ(get<game::UI>().get_ui("add_power"), nullptr);
    }
    // Both the lasting count and the daily one move once per refill.
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("BUY_POWER"), 3);
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("BUY_POWER"), 3);
    // The daily limit shows as a disabled button when the panel opens for the fourth time.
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
