// The daily sign-in: the week's roll by morning days (across a week's end and after missed
// days), today signed free, then the extras (a missed day made up for diamonds or an advert,
// tomorrow early for an advert), what each day pays, the chest track that pages and cycles, and
// the sign-in button's red point counted by the same days as the calendar.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "game/assets/ui_res/panel_ad_choices.h"
#include "game/assets/ui_res/reward_tip/panel_ad_reward_tip.h"
#include "game/assets/ui_res/reward_tip/panel_preview_reward.h"
#include "game/assets/ui_res/sign_daily/panel_sign_daily.h"
#include "game/assets/ui_res/sign_daily/sign_daily_item.h"
#include "game/assets/ui_res/sign_daily/sign_daily_progress_item.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/red_point/red_point_info.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/sign_daily_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/price_buttons.h"
#include "support/game_fixture.h"

namespace {

using game::SignDailyManager;
using game::SignRoad;

constexpr int64_t DAY = 86400;

class SignDaily : public test_support::GameTest {
protected:
    SignDailyManager& sign() { return get<SignDailyManager>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::UI& ui() { return get<game::UI>(); }
    // The game left running (or started again) on morning day `day` of the player's life; the
    // first launch was morning day 1, at 10:00.
    void on_morning_day(int64_t day) {
        eng().clock().set(test_support::TEST_LOCAL_TIME + (day - 1) * DAY);
        get<game::OtherData>().check_Daily_state();
        sign().check_new_daily();
    }
    SignRoad road(int64_t day) { return sign().day_state(day).road; }
    int64_t red_point() {
        return get<game::RedPointManager>()
            .get_red_point_node(game::RedPointManager::MAIN_BUTTON_SIGN_DAY)
            ->point_num;
    }
    game::PanelSignDaily* open_panel() {
        auto* panel = ui().open_as<game::PanelSignDaily>(game::PanelSignDaily::NAME);
        step();
        return panel;
    }
    // Waits out a rewarded advert (the fixture's adverts pay by themselves).
    void watch_advert() { step(10); }
};

TEST_F(SignDaily, TheFirstMorningSignsDayOneFreeThenOffersTomorrowForAnAdvert) {
    EXPECT_EQ(sign().active_day(), 1);
    EXPECT_EQ(sign().get_max_no(), 7);
    EXPECT_TRUE(sign().novice_week());
    EXPECT_EQ(road(1), SignRoad::TODAY);
    for (int64_t day = 2; day <= 7; ++day) {
        EXPECT_EQ(road(day), SignRoad::NONE) << day;
        EXPECT_TRUE(sign().day_state(day).is_lock) << day;
    }
    // Early and made-up days are refused before today is signed.
    EXPECT_FALSE(sign().sign_day(2, SignRoad::EARLY));
    const int64_t gold = player().gold;
    ASSERT_TRUE(sign().sign_day(1, SignRoad::TODAY));
    EXPECT_EQ(player().gold, gold + 2000);  // the first week's day 1
    EXPECT_EQ(sign().get_active_progress_daily(), 2);
    EXPECT_FALSE(sign().sign_day(1, SignRoad::TODAY));  // once
    EXPECT_EQ(player().gold, gold + 2000);
    EXPECT_EQ(road(2), SignRoad::EARLY);
    EXPECT_EQ(road(3), SignRoad::NONE);
    EXPECT_FALSE(sign().day_state(3).is_lock);
}

TEST_F(SignDaily, TheWeekRollsByMorningDaysAcrossAWeeksEndAndAfterMissedDays) {
    ASSERT_TRUE(sign().sign_day(1, SignRoad::TODAY));
    struct Case {
        int64_t morning_day;  // coming back after 1, 6, 8 and 22 days
        int64_t week_end;
        int64_t today;
        bool novice;
        bool day_one_signed;
    };
    const Case cases[] = {
        {2, 7, 2, true, true},
        {7, 7, 7, true, true},
        {9, 14, 2, false, false},
        {23, 28, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.morning_day);
        on_morning_day(c.morning_day);
        EXPECT_EQ(sign().get_max_no(), c.week_end);
        EXPECT_EQ(sign().today_week_day(), c.today);
        EXPECT_EQ(sign().novice_week(), c.novice);
        EXPECT_EQ(sign().get_gain_sign_daily(1), c.day_one_signed);
        // Looking again the same morning clears nothing.
        sign().set_gain_sign_daily(c.today);
        sign().check_new_daily();
        EXPECT_TRUE(sign().today_signed());
        EXPECT_EQ(sign().get_max_no(), c.week_end);
        // Today signed: the missed days of this week open for a make-up.
        for (int64_t day = 1; day < c.today; ++day) {
            const bool signed_before = sign().get_gain_sign_daily(day);
            EXPECT_EQ(road(day), signed_before ? SignRoad::NONE : SignRoad::MAKE_UP) << day;
        }
    }
}

TEST_F(SignDaily, DaysOneToSixPayTheirFirstRewardAndDaySevenPaysThemAll) {
    on_morning_day(14);  // a later week's day 7: 100 crystals, 10 random pieces, a lottery key
    const int64_t diamonds = player().diamond;
    const int64_t keys = get<game::CustomData>().gatcha_keys_count.value;
    ASSERT_TRUE(sign().sign_day(7, SignRoad::TODAY));
    EXPECT_EQ(player().diamond, diamonds + 100);
    EXPECT_EQ(get<game::CustomData>().gatcha_keys_count.value, keys + 1);
    EXPECT_EQ(sign().get_active_progress_daily(), 4);
    // Day 6 of that week, made up, pays only its first reward.
    ASSERT_TRUE(sign().sign_day(6, SignRoad::MAKE_UP));
    EXPECT_EQ(player().diamond, diamonds + 150);
}

TEST_F(SignDaily, AMissedDayIsMadeUpOnlyWhenTheDiamondsArePaidOrTheAdvertWatched) {
    on_morning_day(3);
    auto* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    panel->day_item(3)->button()->pressed.emit();
    step();
    ASSERT_TRUE(sign().today_signed());
    EXPECT_EQ(panel->day_item(1)->button()->get_text(), "Resume Sign-in");
    EXPECT_EQ(panel->day_item(4)->button()->get_text(), "Early Sign-in");

    player().diamond = 10;
    panel->day_item(1)->button()->pressed.emit();
    step();
    auto* choices = ui().get_ui_as<game::PanelAdChoices>(game::PanelAdChoices::NAME,
                                                         game::UI::UI_LAYER::MIDDLE);
    ASSERT_NE(choices, nullptr);
    EXPECT_EQ(choices->currency, 20);
    EXPECT_TRUE(choices->diamond_button()->is_disabled());
    // A refused payment changes nothing and the choice stays.
    choices->diamond_button()->pressed.emit();
    step();
    EXPECT_EQ(player().diamond, 10);
    EXPECT_FALSE(sign().get_gain_sign_daily(1));
    ASSERT_EQ(ui().get_ui(game::PanelAdChoices::NAME, game::UI::UI_LAYER::MIDDLE), choices);
    // Closed: nothing signed.
    choices->cancel_button()->pressed.emit();
    step();
    EXPECT_FALSE(sign().get_gain_sign_daily(1));

    player().diamond = 50;
    panel->day_item(1)->button()->pressed.emit();
    step();
    choices = ui().get_ui_as<game::PanelAdChoices>(game::PanelAdChoices::NAME,
                                                   game::UI::UI_LAYER::MIDDLE);
    ASSERT_NE(choices, nullptr);
    choices->diamond_button()->pressed.emit();
    step();
    EXPECT_TRUE(sign().get_gain_sign_daily(1));
    EXPECT_EQ(player().diamond, 30);  // day 1 of the first week pays gold
    EXPECT_EQ(panel->day_item(1)->button()->get_text(), "Signed");

    // Day 2 by the make-up advert.
    panel->day_item(2)->button()->pressed.emit();
    step();
    choices = ui().get_ui_as<game::PanelAdChoices>(game::PanelAdChoices::NAME,
                                                   game::UI::UI_LAYER::MIDDLE);
    ASSERT_NE(choices, nullptr);
    choices->ad_button()->pressed.emit();
    watch_advert();
    EXPECT_TRUE(sign().get_gain_sign_daily(2));
}

TEST_F(SignDaily, TomorrowIsSignedEarlyOnlyByItsAdvertAndCountsOnItsOwnMorning) {
    auto* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    panel->day_item(1)->button()->pressed.emit();
    step();
    // Another placement's reward signs nothing.
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::SIGN_DOUBLE), true);
    panel->day_item(2)->button()->pressed.emit();
    EXPECT_EQ(panel->pending_early_day(), 2);
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::ITEM_REFRESH), true);
    EXPECT_FALSE(sign().get_gain_sign_daily(2));
    watch_advert();
    EXPECT_TRUE(sign().get_gain_sign_daily(2));
    ui().close(*panel);
    step();

    on_morning_day(2);
    EXPECT_TRUE(sign().today_signed());
    EXPECT_EQ(road(2), SignRoad::NONE);
    EXPECT_EQ(road(3), SignRoad::EARLY);
}

TEST_F(SignDaily, DaySevenEarlyUsesItsOwnPlacement) {
    on_morning_day(6);
    ASSERT_TRUE(sign().sign_day(6, SignRoad::TODAY));
    auto* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->day_item(7)->button()->get_text(), "Early Sign-in");
    panel->day_item(7)->button()->pressed.emit();
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::SIGN_EARLY), true);
    EXPECT_FALSE(sign().get_gain_sign_daily(7));
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::PRIOR_7_AD_EVENT), true);
    EXPECT_TRUE(sign().get_gain_sign_daily(7));
}

TEST_F(SignDaily, ADoubledDayPaysItsBaseAtOnceAndTheExtraOnlyOnItsAdvert) {
    on_morning_day(2);  // the first week's day 2: 50 crystals, doubled by an advert
    const int64_t diamonds = player().diamond;
    ASSERT_TRUE(sign().sign_day(2, SignRoad::TODAY));
    EXPECT_EQ(player().diamond, diamonds + 50);
    auto* tip = ui().get_ui_as<game::PanelAdRewardTip>(game::PanelAdRewardTip::NAME);
    ASSERT_NE(tip, nullptr);
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::SIGN_CHEST_DOUBLE), true);
    EXPECT_EQ(player().diamond, diamonds + 50);
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::SIGN_DOUBLE), true);
    EXPECT_EQ(player().diamond, diamonds + 100);
}

TEST_F(SignDaily, TheChestTrackOpensInOrderPagesAndStartsOverAfterItsLastChest) {
    struct Case {
        int64_t consumed;
        int64_t page;
        int64_t first_point;
    };
    sign().set_active_progress_daily(40);
    for (const Case c : {Case{0, 1, 2}, Case{8, 1, 2}, Case{10, 2, 12}, Case{20, 1, 22}}) {
        SCOPED_TRACE(c.consumed);
        const int64_t more = c.consumed - sign().get_gain_progress_daily();
        sign().set_gain_progress_daily(more);
        const game::SignChestPage page = sign().chest_page();
        EXPECT_EQ(page.page, c.page);
        ASSERT_EQ(page.slots.size(), 5u);
        EXPECT_EQ(page.slots.front().point, c.first_point);
        EXPECT_EQ(page.slots.back().point, c.first_point + 8);
    }
    // With 20 consumed the page starts over at 22: only its first chest is next in line.
    EXPECT_FALSE(sign().open_chest(1));
    const int64_t before = sign().get_gain_progress_daily();
    ASSERT_TRUE(sign().open_chest(0));
    EXPECT_EQ(sign().get_gain_progress_daily(), before + 2);
    EXPECT_FALSE(sign().open_chest(0));
}

TEST_F(SignDaily, APressOnAChestStillShortOfItsPointsShowsWhatItHolds) {
    auto* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    panel->chest_item(0)->button()->pressed.emit();
    step();
    EXPECT_NE(ui().get_ui(game::PanelPreviewReward::NAME), nullptr);
    EXPECT_EQ(sign().get_gain_progress_daily(), 0);
}

TEST_F(SignDaily, TheRedPointCountsDaysLikeTheCalendarAfterASkippedDay) {
    ASSERT_TRUE(sign().sign_day(1, SignRoad::TODAY));
    // Back on morning day 3 after a day away: the second launch, the third morning day.
    on_morning_day(3);
    ASSERT_TRUE(sign().sign_day(3, SignRoad::TODAY));
    ASSERT_TRUE(sign().sign_day(2, SignRoad::MAKE_UP));
    sign().set_gain_progress_daily(sign().get_active_progress_daily());
    sign().refresh_red_point();
    // Day 4 can still be signed early.
    EXPECT_EQ(red_point(), 1);
    ASSERT_TRUE(sign().sign_day(4, SignRoad::EARLY));
    // The chests those days reached are opened too.
    sign().set_gain_progress_daily(sign().get_active_progress_daily());
    sign().refresh_red_point();
    EXPECT_EQ(red_point(), 0);
}

}  // namespace
