/*
 * Turns waits in seconds into counts of 60 Hz steps and checks how often a timer's timeout signal
 * fires. Most tests get a stopped timer from make_timer(), whose lambda raises the fixture's
 * shared counter; the others build or obtain their own timer and connect to it themselves. Time
 * moves only when a test steps the tree, so each expectation belongs to an exact step.
 */
#include "engine/core/timer.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/signal_spy.h"

using engine::Timer;

class TimerTest : public test_support::EngineTest {
protected:
    Timer* make_timer(double wait, bool one_shot) {
        auto* t = root()->add_new<Timer>();
        t->wait_time = wait;
        t->one_shot = one_shot;
        t->timeout.connect(t, [this] { ++timeouts; });
        return t;
    }
    int timeouts = 0;
};

TEST_F(TimerTest, OneShotFiresOnceAndStops) {
    auto* t = make_timer(0.1, true);
    t->start();
    // 0.1 s is six steps: five leave 1/60 s on the clock and the sixth fires.
    step(5);
    EXPECT_EQ(timeouts, 0);
    EXPECT_NEAR(t->time_left(), 0.1 - 5.0 / 60, 1e-9);
    step(1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(t->is_stopped());
    step(20);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(TimerTest, RepeatingTimerKeepsItsOvershoot) {
    // 0.025 s at 60 Hz: the overshoot carries, so 60 steps give 40 timeouts, not 30.
    auto* t = make_timer(0.025, false);
    t->start();
    step(60);
    EXPECT_EQ(timeouts, 40);
    EXPECT_FALSE(t->is_stopped());
}

TEST_F(TimerTest, PausedFlagAndTreePauseHoldTheCount) {
    // 0.05 s is three steps, so either hold of ten steps would show a timeout if the count ran on.
    auto* t = make_timer(0.05, true);
    t->start();
    t->paused = true;
    step(10);
    EXPECT_EQ(timeouts, 0);
    t->paused = false;
    tree().set_pause(true);
    step(10);
    EXPECT_EQ(timeouts, 0);
    // The tree is still paused here; this mode alone lets the timer run.
    t->set_process_mode(engine::ProcessMode::ALWAYS);
    step(3);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(TimerTest, AutostartAndRestartFromTimeout) {
    auto t = std::make_unique<Timer>();
    t->autostart = true;
    t->one_shot = true;
    t->wait_time = 1.0 / 60;
    Timer* raw = root()->add_child(std::move(t));
    auto restarting = raw->timeout.connect(nullptr, [&] {
        // Timeouts one and two start the one-shot again, the third does not, so the ten steps end
        // with three.
        if (++timeouts < 3) raw->start();
    });
    step(10);
    EXPECT_EQ(timeouts, 3);
}

TEST_F(TimerTest, AStoppedTimerRunsAgainWhenStartedInOrOutOfTheTree) {
    auto* t = make_timer(2.0 / 60, true);
    t->start();
    step(1);
    t->stop();  // stopped between two steps, started again a few steps later
    step(5);
    EXPECT_EQ(timeouts, 0);
    t->start();
    step(2);
    EXPECT_EQ(timeouts, 1);
    // Started while out of the tree, it counts from its return; moved to the physics steps
    // while running, it counts there.
    std::unique_ptr<engine::Node> out = root()->remove_child(t);
    t->start();
    // Ownership passes from the Node pointer straight to a Timer pointer; the downcast holds
    // because the removed child is t.
    Timer* back = root()->add_child(std::unique_ptr<Timer>(static_cast<Timer*>(out.release())));
    back->set_process_callback(Timer::Callback::PHYSICS);
    tree().physics_step();
    tree().physics_step();
    EXPECT_EQ(timeouts, 2);
}

TEST_F(TimerTest, PhysicsTimersCountPhysicsSteps) {
    auto* t = make_timer(0.5, true);
    t->set_process_callback(Timer::Callback::PHYSICS);
    t->start();
    tree().physics_step();
    EXPECT_NEAR(t->time_left(), 0.5 - 1.0 / 60, 1e-9);
    tree().idle_step(0.25);
    EXPECT_NEAR(t->time_left(), 0.5 - 1.0 / 60, 1e-9);
}

TEST_F(TimerTest, TreeTimerWithADeadOwnerNeverFires) {
    auto* owner = root()->add_new<engine::Node>("Owner");
    auto timer = tree().create_timer(0.05, owner);
    test_support::SignalSpy fired(timer->timeout);
    // The owner goes before the three-step wait is over; the timer still ends as done, without a
    // signal.
    owner->queue_free();
    step(10);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(timer->is_done());
}
