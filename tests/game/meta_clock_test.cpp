// The meta clock under a set device clock: the debug offset, the other data's day and morning
// rollovers, and App's daily refresh running once per morning on the global tick.
#include <gtest/gtest.h>

#include <vector>

#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/role_packs.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

// Local date and time on the test's calendar: day 0 is 2024-05-14.
int64_t at(int day, int hour, int minute = 0, int second = 0) {
    // Plain seconds from the first midnight, so days and hours simply add up: at(1, 6) lies 86400
    // + 21600 = 108000 seconds after at(0, 0).
    return engine::LocalClock::seconds_of(2024, 5, 14) + day * 86400 + hour * 3600 + minute * 60 +
           second;
}

// The device clock stands still unless a test moves it, so every stamp can be checked to the
// second. Tests either set the clock and call a check themselves, or use tick() to let the game's
// own timer do it.
class MetaClockTest : public test_support::LaunchTest {
protected:
    void launch_at(int64_t local_time) {
        // The clock comes first, because the launch already counts the day and the morning and
        // runs the daily refresh.
        eng().clock().set(local_time);
        launch();
    }
    game::App& app() { return get<game::App>(); }
    game::OtherData& other() { return get<game::OtherData>(); }
    game::StatisticsInfo& stats() { return other().get_StatisticsInfo(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // One global tick, the device clock a second further.
    void tick() {
        // Stepping frames does not move the device clock, so it is advanced by hand; the 60 frames
        // then make up the second after which the global timer fires once.
        eng().clock().advance(1);
        step(60);
    }
};

TEST_F(MetaClockTest, TheDebugOffsetMovesEveryReading) {
    launch_at(at(0, 5, 59, 59));
    for (int64_t offset : {int64_t{0}, int64_t{86400}, int64_t{3600}, int64_t{-86400}}) {
        SCOPED_TRACE(offset);
        // Assigned, not added up: each round starts from the same unmoved device time.
        other().get_TestInfo().global_time_span = offset;
        const game::App& a = app();
        const int64_t now = at(0, 5, 59, 59) + offset;
        // The day's start is shifted along with the reading. With an offset of 3600 the time reads
        // 06:59:59 and the day's start 01:00, not 00:00.
        const int64_t midnight = at(0, 0) + offset;
        for (int64_t reading : {a.get_unix_timestamp(), a.get_timestamp(), a.get_local_timestamp()})
            EXPECT_EQ(reading, now);
        for (int64_t reading : {a.get_clock0_timestamp(), a.get_unix_clock0_timestamp(),
                                a.get_local_clock0_timestamp()})
            EXPECT_EQ(reading, midnight);
        for (int64_t reading :
             {a.get_next_clock0_timestamp(), a.get_unix_nextday_clock0_timestamp(),
              a.get_local_nextday_clock0_timestamp()})
            EXPECT_EQ(reading, midnight + game::App::UNIX_DAY);
        // At 05:59:59 the next morning is one second off and still on the same day; the offset is
        // added to it in the same way.
        EXPECT_EQ(a.get_next_morning_timestamp(), at(0, 6) + offset);
    }
}

TEST_F(MetaClockTest, NextDayMovesTheClockForGood) {
    launch_at(at(0, 10));
    app().set_next_day();
    app().set_next_day();
    EXPECT_EQ(app().get_unix_timestamp(), at(2, 10));
    relaunch();
    // The offset is stored, so it outlives the relaunch, while the device clock still stands at
    // day 0, 10:00.
    EXPECT_EQ(other().get_TestInfo().global_time_span, 2 * 86400);
    EXPECT_EQ(app().get_clock0_timestamp(), at(2, 0));
    // The relaunch found the moved day and morning already reached.
    EXPECT_EQ(stats().activeDay, 2);
    // The total grows by the mornings gone by, 1 + 2 = 3, whereas the active count above grows by
    // one for the launch.
    EXPECT_EQ(stats().totalMorningDay, 3);
    EXPECT_EQ(stats().nextMorningStmap, at(3, 6));
}

TEST_F(MetaClockTest, AFirstLaunchBeforeSixCountsItsEarlyHoursAsAMorningDay) {
    launch_at(at(0, 5));
    EXPECT_EQ(stats().firstStmap, at(0, 0));
    EXPECT_EQ(stats().nextDayStmap, at(1, 0));
    EXPECT_EQ(stats().activeDay, 1);
    EXPECT_EQ(stats().totalDay, 1);
    EXPECT_TRUE(stats().newDay);
    EXPECT_EQ(stats().firstMorningStmap, at(0, 6));
    // At 05:00 the coming morning is still that of day 0, so the hour before it is counted as a
    // morning day of its own, the first.
    EXPECT_EQ(stats().nextMorningStmap, at(0, 6));
    EXPECT_TRUE(stats().extraMorningDay);
    EXPECT_EQ(stats().totalMorningDay, 1);
    EXPECT_EQ(stats().activeMorningDay, 1);
    EXPECT_TRUE(stats().newMorning);
    EXPECT_EQ(stats().today_login_count, 1);
    EXPECT_EQ(app().get_game_nextMorningStmap(), at(0, 6));
    EXPECT_EQ(app().get_game_nextActiveDayStmap(), at(1, 0));

    // Both flags are set as if used, so that finding them false later shows that the morning has
    // cleared them.
    other().get_GiftDBInfo().puchased_dialy_gift = true;
    stats().gain_gift_piece = true;
    // Exactly 06:00 is enough for this check, unlike App's refresh, which waits until its time has
    // passed.
    eng().clock().set(at(0, 6));
    other().check_Daily_state();  // the title menus' timer
    EXPECT_EQ(stats().nextMorningStmap, at(1, 6));
    EXPECT_EQ(stats().totalMorningDay, 2);
    EXPECT_EQ(stats().activeMorningDay, 2);
    EXPECT_EQ(stats().activeDay, 1);                             // the same day
    EXPECT_FALSE(other().get_GiftDBInfo().puchased_dialy_gift);  // the daily offers come back
    EXPECT_FALSE(stats().gain_gift_piece);
}

TEST_F(MetaClockTest, LaterLaunchesCountDaysAndMorningsOnce) {
    launch_at(at(0, 14));
    EXPECT_EQ(stats().firstMorningStmap, at(0, 6));  // already past
    EXPECT_FALSE(stats().extraMorningDay);
    EXPECT_EQ(stats().nextMorningStmap, at(1, 6));
    EXPECT_EQ(stats().totalMorningDay, 1);

    eng().clock().set(at(0, 20));
    relaunch();  // the same morning
    EXPECT_FALSE(stats().newMorning);
    EXPECT_FALSE(stats().newDay);
    EXPECT_EQ(stats().today_login_count, 2);
    EXPECT_EQ(stats().lastStmap, at(0, 14));
    EXPECT_EQ(stats().loginStmap, at(0, 20));

    eng().clock().set(at(3, 10));
    relaunch();  // three days later: one rollover of each, the totals jump
    // The active counts go from 1 to 2, one for the rollover, and the totals from 1 to 4, one for
    // each of the three days.
    EXPECT_EQ(stats().activeMorningDay, 2);
    EXPECT_EQ(stats().totalMorningDay, 4);
    EXPECT_EQ(stats().activeDay, 2);
    EXPECT_EQ(stats().totalDay, 4);
    EXPECT_TRUE(stats().newMorning);
    EXPECT_TRUE(stats().newDay);
    EXPECT_EQ(stats().nextMorningStmap, at(4, 6));
}

TEST_F(MetaClockTest, TheFirstRefreshGrantsTheStartingDiamondsOnce) {
    launch_at(at(0, 10));
    EXPECT_EQ(player().diamond, app().config()->DTGlobal.DefaultDiamond());
    EXPECT_EQ(player().data_refresh_time, at(1, 6));
    // A balance unlike the starting one. It must outlive a refresh that does run, as the refresh
    // time moving on to at(3, 6) shows.
    player().diamond = 555;
    get<game::PlayerData>().save();
    eng().clock().set(at(2, 10));
    relaunch();
    EXPECT_EQ(player().diamond, 555);
    EXPECT_EQ(player().data_refresh_time, at(3, 6));
}

TEST_F(MetaClockTest, TheRefreshRunsOnlyOnceItsTimeHasPassed) {
    launch_at(at(0, 10));
    // The stored time equals the clock here, and equal is not yet past, so the first call does
    // nothing. One second later the refresh runs.
    player().data_refresh_time = app().get_unix_timestamp();
    player().ad_diamond_count = 2;
    app().refresh_today_data();
    EXPECT_EQ(player().ad_diamond_count, 2);
    eng().clock().advance(1);
    app().refresh_today_data();
    EXPECT_EQ(player().ad_diamond_count, 0);
    EXPECT_EQ(player().data_refresh_time, at(1, 6));

    // A clock set back a day waits until it passes the stored time again.
    player().ad_diamond_count = 2;
    eng().clock().set(at(0, 7));
    app().refresh_today_data();
    eng().clock().set(at(1, 6));
    app().refresh_today_data();
    EXPECT_EQ(player().ad_diamond_count, 2);
    eng().clock().advance(1);
    app().refresh_today_data();
    EXPECT_EQ(player().ad_diamond_count, 0);
}

TEST_F(MetaClockTest, SixOClockPassingDuringPlayGivesExactlyOneRefresh) {
    launch_at(at(0, 5, 59, 50));
    EXPECT_EQ(player().data_refresh_time, at(0, 6));
    test_support::SignalSpy ticks(app().global_timer_event);

    int refreshes = 0;
    for (int i = 0; i < 40; ++i) {
        // Both counts are raised again before each tick, so a tick that finds them at zero is one
        // on which the refresh ran.
        player().ad_diamond_count = 1;
        player().gold_challenge = 1;
        tick();
        if (player().ad_diamond_count == 0) ++refreshes;
        // The refresh clears the two together; one of them left at 1 would show here.
        EXPECT_EQ(player().gold_challenge, player().ad_diamond_count);
    }
    // The tenth tick reads exactly 06:00:00 and does nothing; the eleventh, at 06:00:01,
    // refreshes. The new time then lies a day ahead, so the other 29 leave the counts alone.
    EXPECT_EQ(refreshes, 1);
    ASSERT_EQ(ticks.count(), 40u);
    EXPECT_EQ(ticks.emissions().front(), at(0, 5, 59, 51));
    EXPECT_EQ(ticks.last(), at(0, 6, 0, 30));
    // The other data's morning stamp still lags (its check has not run); the refresh does not.
    EXPECT_EQ(stats().nextMorningStmap, at(0, 6));
    EXPECT_EQ(player().data_refresh_time, at(1, 6));

    // Past the second morning already, so the first of the five ticks refreshes and the rest do
    // not.
    eng().clock().set(at(1, 6, 0, 5));
    for (int i = 0; i < 5; ++i) {
        player().ad_diamond_count = 1;
        tick();
        if (player().ad_diamond_count == 0) ++refreshes;
    }
    EXPECT_EQ(refreshes, 2);
}

TEST_F(MetaClockTest, TheRefreshBringsBackTheDailyOffers) {
    launch_at(at(0, 10));
    // The chest opens for an ad once a day: the first call uses it up and the second is refused.
    EXPECT_TRUE(app().opon_diamond_ad_chest());
    EXPECT_FALSE(app().opon_diamond_ad_chest());
    EXPECT_FALSE(app().is_diamond_ad_enable());
    get<game::RolePacks>().set_last_show_time();
    EXPECT_EQ(get<game::RolePacks>().get_last_show_time(), at(0, 10));
    // This and the next line put both counts away from their fresh values, 3 and 0, so that the
    // refresh has something to restore.
    other().get_GiftDBInfo().today_noads_count = 0;
    player().quick_partrol_count = 3;

    eng().clock().set(at(1, 6, 0, 1));
    // The tick brings the clock to 06:00:02, past the stored at(1, 6), and the refresh comes from
    // the global timer with no call from the test.
    tick();
    EXPECT_TRUE(app().is_diamond_ad_enable());
    EXPECT_EQ(get<game::RolePacks>().get_last_show_time(), 0);
    EXPECT_EQ(other().get_GiftDBInfo().today_noads_count, 3);
    EXPECT_EQ(player().quick_partrol_count, 0);
    // Saved: the player record and the other data hold the refresh after a relaunch.
    relaunch();
    EXPECT_EQ(player().data_refresh_time, at(2, 6));
    EXPECT_EQ(other().get_ShopDBInfo().chest_diamond_ad_count, 1);
}

}  // namespace
