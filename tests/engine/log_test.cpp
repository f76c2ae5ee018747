// The console shows what a person reads; debug lines only when asked for. Tests see every line.
#include "engine/io/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the console printed while `write` ran.
template <class Write>
std::string console_of(engine::Log& log, Write write) {
    testing::internal::CaptureStdout();
    write(log);
    return testing::internal::GetCapturedStdout();
}

void chatter(engine::Log& log) {
    log.debug("save()");
    log.get("vibration").debug("vibrate 50 ms");
    log.print("wave 1: gold 30");
}

TEST(Log, TheConsoleShowsDebugLinesOnlyWhenAskedFor) {
    engine::Log log;
    EXPECT_EQ(console_of(log, chatter), "wave 1: gold 30\n");
    log.set_level(engine::LogLevel::DEBUG);
    EXPECT_EQ(console_of(log, chatter), "save()\nvibrate 50 ms\nwave 1: gold 30\n");
}

TEST(Log, CapturedLinesKeepEveryLevel) {
    engine::Log log;
    log.set_console_enabled(false);
    log.set_capture(true);
    chatter(log);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::DEBUG);
    EXPECT_EQ(log.lines()[1].logger, "vibration");
    EXPECT_TRUE(log.captured("vibrate 50 ms"));
}

}  // namespace
