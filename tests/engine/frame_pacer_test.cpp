// A window whose driver shows frames at once is held to the display's rate by sleeping out the
// rest of each frame, without slowing down where frames already take their time.
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60;

// A clock that only moves when the loop works or sleeps.
struct FakeTime {
    double now = 100.0;
    double overshoot = 0;  // how much later than asked each sleep ends
    std::vector<double> sleeps;

    FramePacer pacer() {
        return FramePacer(
            FRAME, [this] { return now; },
            [this](double seconds) {
                sleeps.push_back(seconds);
                now += seconds + overshoot;
            });
    }
};

// Frames shown in one second of the fake clock when each takes `work` seconds to draw.
int frames_in_a_second(FakeTime& time, FramePacer& pacer, double work) {
    const double end = time.now + 1.0;
    int frames = 0;
    while (time.now < end) {
        time.now += work;
        pacer.frame_done();
        ++frames;
    }
    return frames;
}

TEST(FramePacer, FramesShownAtOnceAreHeldToTheDisplayRateEvenWhenSleepsOvershoot) {
    struct Case {
        double work;
        double overshoot;
    };
    for (const Case c : {Case{0.0, 0.0}, Case{0.002, 0.0}, Case{0.0005, 0.0003}}) {
        FakeTime time;
        time.overshoot = c.overshoot;
        FramePacer pacer = time.pacer();
        const int frames = frames_in_a_second(time, pacer, c.work);
        EXPECT_NEAR(frames, 60, 1) << "work " << c.work << ", overshoot " << c.overshoot;
        ASSERT_FALSE(time.sleeps.empty());
        // Most of each frame is spent asleep, not drawing again.
        EXPECT_NEAR(time.sleeps.back(), FRAME - c.work - c.overshoot, 1e-9);
    }
}

TEST(FramePacer, SlowFramesAreNotDelayedAndAStallIsNotMadeUpWithABurst) {
    FakeTime time;
    FramePacer pacer = time.pacer();
    // Frames that take longer than the display's frame: no sleep at all.
    for (int i = 0; i < 10; ++i) {
        time.now += FRAME * 1.5;
        pacer.frame_done();
    }
    EXPECT_TRUE(time.sleeps.empty());
    // After a stall of a second the next fast frame still waits a whole frame, not zero.
    time.now += 1.0;
    pacer.frame_done();
    time.now += 0.001;
    pacer.frame_done();
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps.front(), FRAME - 0.001, 1e-9);
}

TEST(FramePacer, TheFrameTimeFollowsTheDisplayAnd60WhenItDoesNotSay) {
    EXPECT_DOUBLE_EQ(FramePacer::frame_seconds_for(60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer::frame_seconds_for(144), 1.0 / 144);
    EXPECT_DOUBLE_EQ(FramePacer::frame_seconds_for(0), 1.0 / 60);
}

}  // namespace
