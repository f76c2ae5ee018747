// Quick patrols: a 24-hour window from the first use holds one by advert, two for power and two
// for crystals, then none until the window ends (the morning does not reopen it); the window
// survives a restart; an advert paid after its panel closed still pays; a short purse changes
// nothing.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/assets/ui_res/add_power.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/partrol_service.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/partrol_ui/quick_partrol_ui.h"
#include "support/game_fixture.h"
#include "support/launch_fixture.h"

namespace {

using game::PartrolService;
using Pay = game::PartrolService::QuickPay;

// 18000 s of the level-0 row: 300 gold an hour.
constexpr int64_t QUICK_GOLD = 1500;

class QuickPartrol : public test_support::GameTest {
protected:
    void SetUp() override {
        player().diamond = 1000;
        get<game::PlayerData>().get_power_info().power = 25;
        step(10);  // the stand-in has loaded its first advert
    }
    PartrolService& partrol() { return get<PartrolService>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    int64_t power() { return get<game::PlayerData>().get_power_info().power; }
    game::CustomData& counters() { return get<game::CustomData>(); }
    // The advert asked for and watched to its end.
    void watch_advert() {
        partrol().request_quick_partrol_ad();
        step(10);
    }
};

TEST_F(QuickPartrol, AWindowHoldsAnAdvertTwoPowerAndTwoCrystalPatrolsThenNoneForADay) {
    // The window starts at 05:00: the next morning's refresh falls inside it.
    const int64_t first_use = get<game::App>().get_clock0_timestamp() + 5 * game::App::UNIX_HOUR;
    eng().clock().set(first_use);
    ASSERT_EQ(partrol().next_quick_pay(), Pay::AD);
    const int64_t gold = player().gold;
    watch_advert();
    EXPECT_EQ(player().gold, gold + QUICK_GOLD);
    EXPECT_EQ(counters().partrol_counter.value, 1);
    EXPECT_EQ(counters().partrol_timestamp.value, get<game::App>().get_timestamp());

    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(partrol().next_quick_pay(), Pay::POWER);
        const int64_t before = power();
        EXPECT_TRUE(partrol().buy_quick_partrol(Pay::POWER));
        EXPECT_EQ(power(), before - PartrolService::PARTROL_POWER_PRICE);
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(partrol().next_quick_pay(), Pay::DIAMOND);
        // The income may roll crystals of its own: the spend is read from its counter.
        const int64_t spent = get<game::ChallengeManager>().get_challenge_count("DIAMOND");
        EXPECT_TRUE(partrol().buy_quick_partrol(Pay::DIAMOND));
        EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("DIAMOND"),
                  spent + PartrolService::PARTROL_DIAMOND_PRICE);
    }
    EXPECT_EQ(player().gold, gold + 5 * QUICK_GOLD);
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("QUICK_PATROL"), 5);
    EXPECT_EQ(get<game::SevenDayManager>().get_task_count("QUICK_PATROL"), 5);

    // Used up: nothing more is sold, whatever is offered, until 24 hours after the first use.
    EXPECT_EQ(partrol().next_quick_pay(), Pay::NONE);
    EXPECT_FALSE(partrol().buy_quick_partrol(Pay::DIAMOND));
    EXPECT_FALSE(partrol().buy_quick_partrol(Pay::POWER));
    const int64_t gold_now = player().gold;
    watch_advert();
    EXPECT_EQ(player().gold, gold_now);
    EXPECT_EQ(counters().partrol_counter.value, 5);

    eng().clock().set(first_use + 2 * game::App::UNIX_HOUR);  // 07:00: the morning has passed
    step(120);
    EXPECT_EQ(partrol().next_quick_pay(), Pay::NONE);
    EXPECT_EQ(partrol().quick_partrol_time_left(), 22 * game::App::UNIX_HOUR);
    eng().clock().set(first_use + game::App::UNIX_DAY - 1);
    EXPECT_EQ(partrol().next_quick_pay(), Pay::NONE);
    eng().clock().set(first_use + game::App::UNIX_DAY);
    EXPECT_EQ(partrol().next_quick_pay(), Pay::AD);
    EXPECT_EQ(counters().partrol_counter.value, 0);
    EXPECT_EQ(counters().partrol_timestamp.value, 0);
}

TEST_F(QuickPartrol, AClockSetBackKeepsTheWindowClosed) {
    counters().partrol_counter.set_value(5);
    counters().partrol_timestamp.set_value(get<game::App>().get_timestamp());
    eng().clock().advance(-2 * game::App::UNIX_DAY);
    EXPECT_EQ(partrol().next_quick_pay(), Pay::NONE);
    EXPECT_EQ(partrol().quick_partrol_time_left(), game::App::UNIX_DAY);
}

TEST_F(QuickPartrol, ShortOfPowerThePowerButtonOpensThePowerPanelAndSpendsNothing) {
    counters().partrol_counter.set_value(1);
    get<game::PlayerData>().get_power_info().power = 9;
    EXPECT_FALSE(partrol().buy_quick_partrol(Pay::POWER));
    auto* screen = get<game::UI>().open_as<game::QuickPartrolUi>(game::QuickPartrolUi::NAME);
    ASSERT_NE(screen, nullptr);
    step();
    ASSERT_TRUE(screen->power_button()->is_visible());
    EXPECT_FALSE(screen->ad_button()->is_visible());
    const int64_t gold = player().gold;
    screen->on_power_pressed();
    step();
    EXPECT_NE(get<game::UI>().get_ui(game::AddPowerPanel::NAME), nullptr);
    EXPECT_EQ(power(), 9);
    EXPECT_EQ(player().gold, gold);
    EXPECT_EQ(counters().partrol_counter.value, 1);
}

TEST_F(QuickPartrol, AnAdvertThatPaysAfterItsPanelClosedStillPaysOnce) {
    auto* screen = get<game::UI>().open_as<game::QuickPartrolUi>(game::QuickPartrolUi::NAME);
    ASSERT_NE(screen, nullptr);
    step();
    const int64_t gold = player().gold;
    screen->on_ad_pressed();
    get<game::UI>().close(*screen);
    step(10);
    EXPECT_EQ(player().gold, gold + QUICK_GOLD);
    EXPECT_EQ(player().quick_partrol_ad_count, 1);
    // Another advert of the placement, asked for by nobody here, pays nothing more.
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::QUICK_PARTROL), true);
    EXPECT_EQ(player().gold, gold + QUICK_GOLD);
    EXPECT_EQ(counters().partrol_counter.value, 1);
}

TEST_F(QuickPartrol, TheWindowShowsItsCountdownAndTheUsedUpButtonIsDisabled) {
    counters().partrol_counter.set_value(5);
    counters().partrol_timestamp.set_value(get<game::App>().get_timestamp() - 3600);
    auto* screen = get<game::UI>().open_as<game::QuickPartrolUi>(game::QuickPartrolUi::NAME);
    ASSERT_NE(screen, nullptr);
    step();
    EXPECT_TRUE(screen->diamond_button()->is_disabled());
    EXPECT_TRUE(screen->time_tip()->is_visible());
    EXPECT_EQ(screen->time_tip()->get_text(), "More quick patrols in 23:00:00");
    EXPECT_EQ(screen->count_label()->get_text(), "Quick patrols left: 0/5");
    // The developer's buttons stay hidden without the developer's keys.
    EXPECT_FALSE(screen->skip_button()->is_visible());
}

class QuickPartrolWindow : public test_support::LaunchTest {};

TEST_F(QuickPartrolWindow, SurvivesARestart) {
    launch([](game::DebugService& d) { d.ad_outcome = game::AdOutcome::REWARD; });
    step(10);
    get<PartrolService>().request_quick_partrol_ad();
    step(10);
    ASSERT_TRUE(get<PartrolService>().buy_quick_partrol(Pay::POWER));
    eng().clock().advance(3600);
    relaunch();
    EXPECT_EQ(get<PartrolService>().quick_partrol_uses(), 2);
    EXPECT_EQ(get<PartrolService>().next_quick_pay(), Pay::POWER);
    EXPECT_EQ(get<PartrolService>().quick_partrol_time_left(), 23 * game::App::UNIX_HOUR);
}

}  // namespace
