// The wave clock's countdown ticks: they start below 6.5 seconds left (rounded, below 7), not
// when 0.1 second or less is left, tell `tick_started` once, stand still with the clock and
// stop when it runs out.
#include "game/main/wave_timer.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

class WaveTimerTest : public test_support::GameTest {
protected:
    game::WaveTimer* clock(double seconds) {
        auto* t = root()->add_new<game::WaveTimer>();
        t->start(seconds);
        return t;
    }
};

TEST_F(WaveTimerTest, TicksStartBelowSixAndAHalfSecondsLeft) {
    struct Case {
        double length;
        bool ticking;
    };
    // The time left after one step: a 60th less.
    const Case cases[] = {{6.6 + 1.0 / 60, false}, {6.51 + 1.0 / 60, false},
                          {6.4 + 1.0 / 60, true},  {0.5, true},
                          {0.1 + 1.0 / 60, false}, {0.05, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        game::WaveTimer* t = clock(c.length);
        step();
        EXPECT_EQ(!t->tick_timer->is_stopped(), c.ticking);
        t->queue_free();
        step();
    }
}

TEST_F(WaveTimerTest, TheFirstTickTellsOnceAndTheTicksEndWithTheClock) {
    game::WaveTimer* t = clock(10);
    test_support::SignalSpy<> started(t->tick_started);
    step(209);  // 6.52 left: not yet
    EXPECT_TRUE(t->tick_timer->is_stopped());
    step(2);  // 6.48
    EXPECT_FALSE(t->tick_timer->is_stopped());
    EXPECT_TRUE(started.empty());
    step(61);  // the first tick, a second later
    EXPECT_EQ(started.count(), 1u);
    EXPECT_TRUE(t->signalled);
    step(6 * 60);
    EXPECT_EQ(started.count(), 1u);
    EXPECT_TRUE(t->is_stopped());
    EXPECT_TRUE(t->tick_timer->is_stopped());
}

TEST_F(WaveTimerTest, TicksStandStillWhileTheClockIsPaused) {
    game::WaveTimer* t = clock(5);
    step(2);
    ASSERT_FALSE(t->tick_timer->is_stopped());
    t->paused = true;
    step();  // the ticks follow the clock from its next step
    const double left = t->tick_timer->time_left();
    step(120);
    EXPECT_DOUBLE_EQ(t->tick_timer->time_left(), left);
    EXPECT_FALSE(t->signalled);
}

}  // namespace
