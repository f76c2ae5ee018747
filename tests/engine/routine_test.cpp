#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "support/engine_fixture.h"
#include "support/spy.h"

using engine::Handle;
using engine::Node;
using engine::Signal;
using engine::Task;
using test_support::Journal;

namespace {

// A panel-like node whose signals routines wait for.
struct Panel : Node {
    Panel() : Node("Panel") {}
    Signal<> closed;
    Signal<int> chosen;
    Signal<int, std::string> answered;
};

// Offers the boxes one by one, as the end of a wave does.
Task<> offer_boxes(Panel* panel, Journal* j, int count) {
    for (int i = 0; i < count; ++i) {
        j->add("show " + std::to_string(i));
        int choice = co_await panel->chosen;
        j->add("chose " + std::to_string(choice));
    }
    j->add("done");
}

Task<int> ask(Panel* panel) {
    auto [value, text] = co_await panel->answered;
    co_return value * 10 + static_cast<int>(text.size());
}

Task<> ask_twice(Panel* panel, Journal* j) {
    int a = co_await ask(panel);
    int b = co_await ask(panel);
    j->add(std::to_string(a) + "," + std::to_string(b));
}

}  // namespace

class RoutineTest : public test_support::EngineTest {};

TEST_F(RoutineTest, RunsUntilItWaitsAndResumesAfterTheEmissionAtTheEndOfTheStep) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    panel->start(offer_boxes(panel, &j, 2));
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0"}));

    panel->chosen.connect(nullptr, [&](int) { j.add("emission"); });
    panel->chosen.emit(4);
    // Not resumed inside the emission: the listener after it ran first.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0", "emission"}));
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0", "emission", "chose 4", "show 1"}));
    panel->chosen.emit(5);
    step();
    EXPECT_EQ(j.entries.back(), "done");
    EXPECT_EQ(panel->routine_count(), 0u);
}

TEST_F(RoutineTest, SubRoutinesReturnValuesAndSignalsGiveTuples) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    panel->start(ask_twice(panel, &j));
    panel->answered.emit(1, "ab");
    step();
    panel->answered.emit(3, "");
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"12,30"}));
}

TEST_F(RoutineTest, FreeingTheOwnerCancelsAWaitingRoutine) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    auto* owner = root()->add_new<Node>("Owner");
    owner->start(offer_boxes(panel, &j, 3));
    owner->queue_free();
    step();
    panel->chosen.emit(1);  // nobody waits any more
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0"}));
}

TEST_F(RoutineTest, AWakeQueuedBeforeTheOwnerDiesNeverResumes) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    panel->start(offer_boxes(panel, &j, 3));
    panel->chosen.emit(1);                // queues the resumption
    root()->remove_child(panel).reset();  // then the owner goes, in the same step
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0"}));
}

TEST_F(RoutineTest, ASceneChangeCancelsTheScenesRoutines) {
    Journal j;
    Panel* panel = nullptr;
    eng().scenes().add("with_panel", [&] {
        auto p = std::make_unique<Panel>();
        panel = p.get();
        return p;
    });
    eng().scenes().add("empty", [] { return std::make_unique<Node>("Empty"); });
    tree().change_scene("with_panel");
    step();
    Handle<Node> keep(panel);
    panel->start(offer_boxes(panel, &j, 2));
    tree().change_scene("empty");
    step();
    EXPECT_FALSE(keep.is_valid());
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0"}));
}

TEST_F(RoutineTest, RoutinesWokenInOneStepResumeInWakeOrder) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    auto waiter = [](Panel* p, Journal* jj, std::string name) -> Task<> {
        co_await p->closed;
        jj->add(name);
    };
    panel->start(waiter(panel, &j, "first"));
    panel->start(waiter(panel, &j, "second"));
    panel->closed.emit();
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoutineTest, WaitsFollowTheOwnersPauseMode) {
    Journal j;
    auto* pausable = root()->add_new<Node>("Pausable");
    auto* always = root()->add_new<Node>("Always");
    always->set_process_mode(engine::ProcessMode::ALWAYS);
    auto sleeper = [](Node* owner, Journal* jj) -> Task<> {
        co_await engine::wait_seconds(owner, 0.1);
        jj->add(owner->get_name());
    };
    pausable->start(sleeper(pausable, &j));
    always->start(sleeper(always, &j));
    tree().set_pause(true);
    step(10);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"Always"}));
    tree().set_pause(false);
    step(10);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"Always", "Pausable"}));
}

TEST_F(RoutineTest, TweenedStepsDoNotLoseFrames) {
    // An attack made of tweened steps: each step starts in the frame the previous one ended.
    auto* node = root()->add_new<Node>("Attacker");
    std::vector<uint64_t> ends;
    double value = 0;
    auto attack = [](Node* n, double* v, std::vector<uint64_t>* out) -> Task<> {
        for (int i = 0; i < 3; ++i) {
            auto tween = n->create_tween();
            tween->tween_method<double>([v](const double& x) { *v = x; }, 0.0, 1.0, 4.5 / 60.0);
            co_await tween->finished;
            out->push_back(n->get_tree()->idle_frame_count());
        }
    };
    node->start(attack(node, &value, &ends));
    step(30);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[1] - ends[0], 5u);
    EXPECT_EQ(ends[2] - ends[1], 5u);
}

TEST_F(RoutineTest, IdleFrameWaitResumesOnTheNextStep) {
    Journal j;
    auto* node = root()->add_new<Node>("N");
    auto r = [](Node* n, Journal* jj) -> Task<> {
        jj->add("before " + std::to_string(n->get_tree()->idle_frame_count()));
        co_await engine::wait_idle_frame(n);
        jj->add("after " + std::to_string(n->get_tree()->idle_frame_count()));
    };
    node->start(r(node, &j));
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"before 0", "after 1"}));
}
