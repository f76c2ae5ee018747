/*
 * Drives tweens through the stepped tree at 60 steps a second and checks easing curves as plain
 * functions. Tweens come from the fixture's target node, and their setters and callbacks write to
 * locals captured by reference, which the tests read between steps. A tween ends by finishing, by
 * being killed, or when its node or its target is freed.
 */
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/easing.h"
#include "support/engine_fixture.h"
#include "support/signal_spy.h"

using engine::EaseType;
using engine::Node;
using engine::TransitionType;
using engine::Tween;
using engine::Vector2;

class TweenTest : public test_support::EngineTest {
protected:
    // Makes the target on the first call and returns the same one after that, so several tweens in
    // a test share a node.
    Node* node() {
        if (!node_) node_ = root()->add_new<Node>("Target");
        return node_;
    }
    Node* node_ = nullptr;
};

TEST_F(TweenTest, StepsRunInSequenceAndParallelStepsTogether) {
    double a = 0, b = 1.0;
    Vector2 pos;
    std::vector<std::string> log;
    auto tw = node()->create_tween();
    tw->tween_method<double>([&](const double& v) { a = v; }, 0.0, 10.0, 0.5);
    // Joins the step before it, so both run over the same half second; the callback after them
    // waits for the pair.
    tw->parallel().tween_method<Vector2>([&](const Vector2& v) { pos = v; }, {0, 0}, {100, 50},
                                         0.5);
    tw->tween_callback([&] { log.push_back("between"); });
    tw->tween_property<double>(
          nullptr, [&] { return b; }, [&](const double& v) { b = v; }, 4.0, 0.5)
        .as_relative();
    auto finishing = tw->finished.connect(nullptr, [&] { log.push_back("finished"); });

    step(15);  // a quarter of a second in
    // 15 steps are 0.25 s, half of the 0.5 s step, so each value is halfway.
    EXPECT_NEAR(a, 5.0, 1e-9);
    EXPECT_NEAR(pos.x, 50.0, 1e-9);
    EXPECT_EQ(b, 1.0);
    EXPECT_TRUE(log.empty());
    // 31 steps in all: the pair ends at step 30, and one more step leaves room for the callback
    // without finishing the last tween.
    step(16);
    EXPECT_DOUBLE_EQ(a, 10.0);
    EXPECT_EQ(pos, Vector2(100, 50));
    EXPECT_EQ(log, (std::vector<std::string>{"between"}));
    step(40);
    EXPECT_DOUBLE_EQ(b, 5.0);  // relative: from the value found when its step began
    EXPECT_EQ(log, (std::vector<std::string>{"between", "finished"}));
    EXPECT_FALSE(tw->is_valid());
}

TEST_F(TweenTest, StopsWithItsNodeAndFollowsItsPauseMode) {
    double v = 0;
    auto tw = node()->create_tween();
    tw->tween_method<double>([&](const double& x) { v = x; }, 0.0, 1.0, 1.0);
    tree().set_pause(true);
    step(10);
    EXPECT_EQ(v, 0.0);
    tree().set_pause(false);
    // Six steps are 0.1 s of a one second tween; had the ten paused steps counted, the value would
    // be higher.
    step(6);
    EXPECT_NEAR(v, 0.1, 1e-9);
    node()->queue_free();
    step(1);
    EXPECT_FALSE(tw->is_valid());
}

TEST_F(TweenTest, LoopsAndKill) {
    int calls = 0;
    auto tw = node()->create_tween();
    tw->set_loops(3);
    tw->tween_interval(0.1);
    tw->tween_callback([&] { ++calls; });
    test_support::SignalSpy loops(tw->loop_finished);
    // Three loops of 0.1 s need about 18 steps, so 60 would expose a fourth; the last loop also
    // emits loop_finished.
    step(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(loops.count(), 3u);

    int endless = 0;
    auto forever = node()->create_tween();
    forever->set_loops(0);
    forever->tween_callback([&] { ++endless; });  // a loop of no time runs once a step
    step(5);
    EXPECT_EQ(endless, 5);
    forever->kill();
    step(5);
    EXPECT_EQ(endless, 5);
}

TEST_F(TweenTest, TargetDyingStopsTheTween) {
    auto* other = root()->add_new<Node>("Other");
    double v = 0;
    auto tw = node()->create_tween();
    tw->tween_property<double>(
        other, [&] { return v; }, [&](const double& x) { v = x; }, 1.0, 1.0);
    step(3);
    // Freed after 3 of 60 steps, long before the tween could finish on its own.
    other->queue_free();
    step(2);
    EXPECT_FALSE(tw->is_valid());
}

struct EaseCase {
    TransitionType trans;
    EaseType ease;
    // The fraction of the duration that has passed, from 0 to 1.
    double t;
    double expected;
};

// GoogleTest finds this by its name and argument type and uses it to describe a failing case
// readably.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << "trans " << static_cast<int>(c.trans) << " ease " << static_cast<int>(c.ease) << " at "
        << c.t;
}

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, GivesKnownValues) {
    const auto& c = GetParam();
    EXPECT_NEAR(engine::ease(c.trans, c.ease, c.t), c.expected, 1e-6);
}

// The middle values can be worked by hand: QUAD in gives 0.5 squared, 0.25, and out mirrors it to
// 0.75; CUBIC in-out at 0.25 gives 4 x 0.25 cubed, 0.0625. The rows at 0 and 1 check that curves
// meet their ends exactly.
INSTANTIATE_TEST_SUITE_P(
    Table, Easing,
    ::testing::Values(EaseCase{TransitionType::LINEAR, EaseType::IN, 0.3, 0.3},
                      EaseCase{TransitionType::QUAD, EaseType::IN, 0.5, 0.25},
                      EaseCase{TransitionType::QUAD, EaseType::OUT, 0.5, 0.75},
                      EaseCase{TransitionType::CUBIC, EaseType::IN_OUT, 0.25, 0.0625},
                      EaseCase{TransitionType::SINE, EaseType::IN_OUT, 0.5, 0.5},
                      EaseCase{TransitionType::EXPO, EaseType::IN, 1.0, 1.0},
                      EaseCase{TransitionType::EXPO, EaseType::OUT, 0.0, 0.0},
                      EaseCase{TransitionType::BACK, EaseType::OUT, 1.0, 1.0},
                      EaseCase{TransitionType::ELASTIC, EaseType::OUT, 0.0, 0.0},
                      EaseCase{TransitionType::ELASTIC, EaseType::OUT, 1.0, 1.0}));

TEST(EasingShape, BackOvershootsAndElasticSwings) {
    EXPECT_GT(engine::ease(TransitionType::BACK, EaseType::OUT, 0.6), 1.0);
    EXPECT_LT(engine::ease(TransitionType::BACK, EaseType::IN, 0.2), 0.0);
    bool above = false;
    // One sample above 1 is enough, since the flag stays set; the swing's exact place is left
    // open.
    for (double t = 0.05; t < 1; t += 0.05)
        above |= engine::ease(TransitionType::ELASTIC, EaseType::OUT, t) > 1.0;
    EXPECT_TRUE(above);
}
