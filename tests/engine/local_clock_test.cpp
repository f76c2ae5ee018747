// The device clock: calendar dates read as UTC, the system's local time, and a set clock that
// moves only by hand.
#include "engine/platform/local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/engine.h"
#include "support/temp_dir.h"

namespace {

TEST(LocalClock, CalendarDatesReadAsUtc) {
    struct Case {
        int year;
        unsigned month, day;
        int hour, minute, second;
        int64_t seconds;
    };
    for (const Case& c :
         {Case{1970, 1, 1, 0, 0, 0, 0}, Case{1969, 12, 31, 23, 0, 0, -3600},
          Case{2024, 2, 29, 23, 59, 59, 1709251199}, Case{2000, 3, 1, 0, 0, 0, 951868800},
          Case{1900, 3, 1, 12, 0, 0, -2203848000}, Case{2038, 1, 19, 3, 14, 8, 2147483648}}) {
        EXPECT_EQ(
            engine::LocalClock::seconds_of(c.year, c.month, c.day, c.hour, c.minute, c.second),
            c.seconds)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(LocalClock, TheSystemReadingIsLocalTimeOfDay) {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    ASSERT_NE(::localtime_r(&t, &local), nullptr);
    const int64_t reading = engine::LocalClock::system_now();
    // Read as UTC, the local reading is off true time by the zone's offset (at most 14 hours)
    // and shows the local time of day.
    EXPECT_LE(std::llabs(reading - static_cast<int64_t>(t)), 14 * 3600 + 5);
    const int64_t of_day = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    EXPECT_LE(std::llabs(((reading % 86400) + 86400) % 86400 - of_day), 5);
}

TEST(LocalClock, ASetClockMovesOnlyByHand) {
    engine::LocalClock clock;
    EXPECT_FALSE(clock.is_set());
    clock.advance(60);  // stops a minute ahead of the system
    EXPECT_TRUE(clock.is_set());
    EXPECT_NEAR(static_cast<double>(clock.now() - engine::LocalClock::system_now()), 60.0, 5.0);
    clock.set(1000);
    EXPECT_EQ(clock.now(), 1000);
    clock.advance(-1500);
    EXPECT_EQ(clock.now(), -500);
    clock.follow_system();
    EXPECT_FALSE(clock.is_set());

    test_support::TempDir dir;
    engine::EngineOptions o;
    o.user_dir = dir.path();
    o.quiet = true;
    o.local_time = 1715680800;
    engine::Engine eng(o);
    EXPECT_EQ(eng.clock().now(), 1715680800);
}

}  // namespace
