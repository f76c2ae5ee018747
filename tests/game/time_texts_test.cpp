// The countdown texts of the menus.
#include <gtest/gtest.h>

#include <string>

#include "game/singletons/time_util.h"

namespace {

using game::TimeUtil;

TEST(TimeTexts, EachFormatWritesItsParts) {
    struct Case {
        std::string (*format)(int64_t);
        int64_t ticks;
        const char* text;
    };
    // 90061 is 86400 + 3600 + 60 + 1: formatTimeHMS lets the hours run on to 25, while
    // formatTimeHMS2 splits off the day and drops the seconds. Exactly 86400 still reads as 24h
    // there. Days are rounded down, so 172799, one second short of two days, gives 1d. Negative
    // input counts as zero in all four formats.
    const Case cases[] = {
        {TimeUtil::formatTimeHMS, 3725, "1:02:05"},
        {TimeUtil::formatTimeHMS, 125, "02:05"},
        {TimeUtil::formatTimeHMS, 0, "00:00"},
        {TimeUtil::formatTimeHMS, 36000, "10:00:00"},
        {TimeUtil::formatTimeHMS, 90061, "25:01:01"},
        {TimeUtil::formatTimeHMS, -5, "00:00"},
        {TimeUtil::formatTimeHMS2, 86400, "24h00m00s"},
        {TimeUtil::formatTimeHMS2, 90061, "1d1h01m"},
        {TimeUtil::formatTimeHMS2, 59, "00m59s"},
        {TimeUtil::formatTimeHMS2, 3600, "1h00m00s"},
        {TimeUtil::formatTimeHMS2, 3599, "59m59s"},
        {TimeUtil::formatTimeHMS2, -1, "00m00s"},
        {TimeUtil::formatTimeD, 172799, "1d"},
        {TimeUtil::formatTimeD, 172800, "2d"},
        {TimeUtil::formatTimeD, -100, "0d"},
        {TimeUtil::formatTimeDH, 172799, "1d23h"},
        {TimeUtil::formatTimeDH, 3599, "0d0h"},
        {TimeUtil::formatTimeDH, -3600, "0d0h"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.ticks), c.text) << c.ticks;
}

}  // namespace
