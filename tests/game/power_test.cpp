// Power: the first fill, recovery while the game was closed, the day's refills for diamonds
// with their rising price, the once-a-morning reset of the refill counters, and the power
// panel's diamond refill.
#include "game/singletons/power.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/local_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/add_power.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/ui.h"
#include "support/game_fixture.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using test_support::SignalSpy;

// The accessors hand out references into the live player record, so a test can set power or
// diamonds by plain assignment, without passing through the purchase or recovery code it is about
// to check.
class Power : public test_support::GameTest {
protected:
    game::App& app() { return get<game::App>(); }
    game::PowerInfo& power() { return get<game::PlayerData>().get_power_info(); }
    int64_t& diamonds() { return get<game::PlayerData>().getPlayer().diamond; }
};

TEST_F(Power, ANewPlayerStartsFullWithTheRecoveryNotStarted) {
    EXPECT_TRUE(power().inited);
    EXPECT_EQ(power().power, 25);
    EXPECT_EQ(get<game::Power>().get_max_power(), 25);
    // Zero stands for no recovery under way. The refill counters' own deadline already lies at the
    // next morning, so a new player's first day does not begin with a reset.
    EXPECT_EQ(power().power_recover_timestamp, 0);
    EXPECT_EQ(power().last_ad_diamond_timestamp, app().get_next_morning_timestamp());
}

TEST_F(Power, DiamondRefillsCostMoreEachTimeAndStopAfterThree) {
    diamonds() = 1000;
    power().power = 0;
    // Stamping the present moment leaves no elapsed time for recovery to turn into points, so the
    // totals below come from the purchases alone.
    power().power_recover_timestamp = app().get_timestamp();
    const int64_t prices[] = {100, 150, 200};
    int64_t spent = 0;
    for (int64_t price : prices) {
        SCOPED_TRACE(price);
        EXPECT_EQ(get<game::Power>().get_power_price(), price);
        // Both spies are made anew for each purchase, so each list must hold exactly one emission:
        // the price as a negative change and the 15 points gained.
        SignalSpy gained(get<game::Power>().power_modify_event);
        SignalSpy paid(get<game::Currencies>().diamond_changed_event);
        get<game::Power>().add_power_buy_diamond();
        spent += price;
        EXPECT_EQ(diamonds(), 1000 - spent);
        EXPECT_EQ(paid.emissions(), (std::vector<int64_t>{-price}));
        EXPECT_EQ(gained.emissions(), (std::vector<int64_t>{15}));
    }
    // Three refills of 15 go well past the maximum of 25: bought power is not capped.
    EXPECT_EQ(power().power, 45);
    EXPECT_EQ(power().diamond_buy_count, 3);
    // The daily task counts points, 3 x 15, whereas the challenge count in the panel test below
    // goes up by one for a purchase.
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("BUY_POWER"), 45);
    // The fourth waits for the next morning.
    get<game::Power>().add_power_buy_diamond();
    EXPECT_EQ(diamonds(), 550);
    EXPECT_EQ(power().power, 45);
}

TEST_F(Power, ADiamondRefillShortOfDiamondsShowsTheToastAndCountsNothing) {
    // One diamond short of the first price of 100, the closest amount that must still be refused.
    diamonds() = 99;
    power().power = 3;
    get<game::Power>().add_power_buy_diamond();
    EXPECT_EQ(diamonds(), 99);
    EXPECT_EQ(power().power, 3);
    EXPECT_EQ(power().diamond_buy_count, 0);
    auto* tip = get<game::UI>().get_ui_as<game::PanelTipMessage>("PanelTipMessage");
    ASSERT_NE(tip, nullptr);
    // The expected text goes through the same translation table as the toast, so the check holds
    // in whichever language is loaded.
    EXPECT_EQ(tip->label()->get_text(), eng().translation().tr("DIAMOND_NOT_ENOUGH"));
}

TEST_F(Power, TheRefillCountersStartAgainOncePerMorning) {
    // The clock stands at 10:00 on the 14th; the counters were reset for the 15th's 06:00.
    const auto on_the = [](unsigned day, int hour, int minute = 0, int second = 0) {
        return engine::LocalClock::seconds_of(2024, 5, day, hour, minute, second);
    };
    ASSERT_EQ(power().last_ad_diamond_timestamp, on_the(15, 6));
    // The cases pin down a strict comparison: at exactly 06:00 nothing happens, one second later
    // the counters go. The new deadline is the first 06:00 after the current time, not the old one
    // plus a day: at 05:00 on the 17th, with the 16th's deadline missed, it becomes 06:00 that
    // same day, so a second reset follows at 07:00.
    struct Case {
        const char* what;
        int64_t time;
        bool reset;
        int64_t next_reset;
    };
    // Each case follows the one before it.
    const Case cases[] = {{"the same morning", on_the(14, 10, 1), false, on_the(15, 6)},
                          {"late that evening", on_the(14, 23), false, on_the(15, 6)},
                          {"at 06:00", on_the(15, 6), false, on_the(15, 6)},
                          {"a second after it", on_the(15, 6, 0, 1), true, on_the(16, 6)},
                          {"a second later", on_the(15, 6, 0, 2), false, on_the(16, 6)},
                          {"at noon", on_the(15, 12), false, on_the(16, 6)},
                          {"two days on, before 06:00", on_the(17, 5), true, on_the(17, 6)},
                          {"that 06:00 passed", on_the(17, 7), true, on_the(18, 6)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng().clock().set(c.time);
        // Both counters are filled again before each case, so a zero can only come from a reset in
        // this case and an unchanged value proves there was none.
        power().diamond_buy_count = 2;
        power().ad_recover_count = 1;
        step(61);  // the global tick runs the reset
        EXPECT_EQ(power().diamond_buy_count, c.reset ? 0 : 2);
        EXPECT_EQ(power().ad_recover_count, c.reset ? 0 : 1);
        EXPECT_EQ(power().last_ad_diamond_timestamp, c.next_reset);
    }
}

TEST_F(Power, ThePanelOffersTheDiamondRefillAtItsPriceWithTheBuysLeft) {
    // Enough for the first refill at 100, leaving 200, so the second opening can show the raised
    // price of 150.
    diamonds() = 300;
    power().power = 4;
    power().power_recover_timestamp = app().get_timestamp();
    auto* panel = get<game::UI>().open_as<game::AddPowerPanel>("add_power");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->diamond_button()->get_text(), "100 crystals: +15");
    EXPECT_EQ(panel->diamond_left_label()->get_text(), "3 left today");
    SignalSpy closed(panel->ui_close);
    panel->diamond_button()->pressed.emit();
    // The press is handled over the following frames, so closing and payment are checked only
    // after stepping.
    step(2);
    EXPECT_EQ(closed.count(), 1u);
    EXPECT_EQ(power().power, 19);
    EXPECT_EQ(diamonds(), 200);
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("BUY_POWER"), 1);

    // The first panel closed itself on the purchase, so its pointer is replaced by that of a newly
    // opened one before anything is read from it.
    panel = get<game::UI>().open_as<game::AddPowerPanel>("add_power");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->diamond_button()->get_text(), "150 crystals: +15");
    EXPECT_EQ(panel->diamond_left_label()->get_text(), "2 left today");
    EXPECT_EQ(panel->power_label()->get_text(), "19 / 25");
    // Short of diamonds the panel stays, with the toast, and nothing is counted.
    diamonds() = 20;
    panel->diamond_button()->pressed.emit();
    step(2);
    // Comparing pointers shows that the very same panel stayed open, rather than one closed and
    // opened again.
    EXPECT_EQ(get<game::UI>().get_ui("add_power"), panel);
    EXPECT_EQ(power().power, 19);
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("BUY_POWER"), 1);

    // The day's limit is written straight into the record, and the panel is reopened to show it,
    // since its button and label are checked as they stand on opening.
    power().diamond_buy_count = 3;
    get<game::UI>().close("add_power");
    panel = get<game::UI>().open_as<game::AddPowerPanel>("add_power");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->diamond_button()->is_disabled());
    EXPECT_EQ(panel->diamond_left_label()->get_text(), "0 left today");
}

class PowerRelaunch : public test_support::LaunchTest {};

TEST_F(PowerRelaunch, PointsRegainedWhileClosedComeBackAtTheNextStartUp) {
    struct Case {
        // Two points come back in 3000 seconds and none in 1199, so a point takes longer than 1199
        // seconds. Recovery stops at 25 however long the game was closed, but the 30 points
        // already above the maximum are not cut down.
        int64_t power, seconds_closed, after;
    };
    const Case cases[] = {{20, 3000, 22}, {24, 10000, 25}, {10, 1199, 10}, {30, 5000, 30}};
    launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds_closed);
        auto& power = get<game::PlayerData>().get_power_info();
        const int64_t stamp = get<game::App>().get_timestamp();
        power.power = c.power;
        power.power_recover_timestamp = stamp;
        // The values must be saved before the clock moves on and the game restarts, because the
        // next start-up works from the stored record.
        get<game::PlayerData>().save();
        eng().clock().advance(c.seconds_closed);
        relaunch();
        // The record is fetched again, as the reference taken before the relaunch belongs to the
        // earlier run. Its stamp moves to the start-up time only when points were gained;
        // otherwise the old one stays and the time already waited still counts.
        auto& again = get<game::PlayerData>().get_power_info();
        EXPECT_EQ(again.power, c.after);
        // The rest of a point is dropped: recovery counts on from the start-up.
        EXPECT_EQ(again.power_recover_timestamp,
                  c.after > c.power ? get<game::App>().get_timestamp() : stamp);
    }
}

}  // namespace
