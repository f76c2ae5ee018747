/*
 * Checks routines, which are coroutines owned by a node, and the things they can wait for:
 * signals, seconds, frames, conditions and the first of several signals. A routine runs at once
 * when started, up to its first wait. A wake is queued and carried out during the next step, so
 * the tests emit or free something, call step() and then read the journal. The owner decides
 * whether a routine lives on, while the emitter decides what the wait gives back: a value, or
 * "gone" when the emitter was freed. Pausing stops the timed waits of pausable owners.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
        auto choice = co_await panel->chosen;
        // An empty result means the panel went away while the routine waited. Leaving here keeps
        // "done" out of the journal, and reading the value untested would stop the program.
        if (!choice) co_return;
        j->add("chose " + std::to_string(*choice));
    }
    j->add("done");
}

Task<int> ask(Panel* panel) {
    auto [value, text] = *co_await panel->answered;  // the panel outlives these tests' waits
    // Folds both values into one number the tests can check: 1 with "ab" gives 1 * 10 + 2 = 12.
    co_return value * 10 + static_cast<int>(text.size());
}

Task<> ask_twice(Panel* panel, Journal* j) {
    // The second wait begins after the first has returned, so an emission made before that would
    // find nobody waiting. A caller has to step between two answers.
    int a = co_await ask(panel);
    int b = co_await ask(panel);
    j->add(std::to_string(a) + "," + std::to_string(b));
}

}  // namespace

class RoutineTest : public test_support::EngineTest {};

TEST_F(RoutineTest, RunsUntilItWaitsAndResumesAfterTheEmissionAtTheEndOfTheStep) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    // The journal already holds "show 0" when start() returns, with no step in between.
    panel->start(offer_boxes(panel, &j, 2));
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0"}));

    auto listening = panel->chosen.connect(nullptr, [&](int) { j.add("emission"); });
    panel->chosen.emit(4);
    // Not resumed inside the emission: the listener after it ran first.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0", "emission"}));
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0", "emission", "chose 4", "show 1"}));
    panel->chosen.emit(5);
    step();
    EXPECT_EQ(j.entries.back(), "done");
    // A finished routine is dropped from its owner's count.
    EXPECT_EQ(panel->routine_count(), 0u);
}

TEST_F(RoutineTest, SubRoutinesReturnValuesAndSignalsGiveTuples) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    panel->start(ask_twice(panel, &j));
    // 1 with "ab" makes 12, and after the step has set up the second wait, 3 with an empty text
    // makes 30.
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
    // The owner and the panel are different nodes here, so the emitter outlives the routine and
    // can still emit after the owner is gone.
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
    // The panel is both owner and emitter. Its death as owner wins: the routine is cancelled and
    // does not wake to find the emitter gone.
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
    ASSERT_EQ(tree().change_scene("with_panel"), engine::Error::OK);
    step();
    // The handle can be asked about the panel after the scene change has freed it, when the raw
    // pointer may no longer be followed.
    Handle<Node> keep(panel);
    panel->start(offer_boxes(panel, &j, 2));
    ASSERT_EQ(tree().change_scene("empty"), engine::Error::OK);
    step();
    EXPECT_FALSE(keep.is_valid());
    EXPECT_EQ(j.entries, (std::vector<std::string>{"show 0"}));
}

TEST_F(RoutineTest, RoutinesWokenInOneStepResumeInWakeOrder) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    // The coroutine takes what it needs as parameters, which are copied into its frame. Captures
    // would stay in the lambda object and dangle if the routine outlived it.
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
    // Ten steps of a sixtieth make about 0.17 seconds, past the 0.1 waited for. Under the pause
    // that time counts for the ALWAYS node alone, and the other needs the ten steps after it.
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
            // The tween lasts four and a half frames, so it ends on the fifth. Three in a row then
            // end 5 frames apart: a step that began a frame late would give 6, and one that
            // carried over the spare half frame would give a 4.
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
        // Written inside start(), before any step, so the count is still 0. The wait ends within
        // the first step, which has made it 1.
        jj->add("before " + std::to_string(n->get_tree()->idle_frame_count()));
        co_await engine::wait_idle_frame(n);
        jj->add("after " + std::to_string(n->get_tree()->idle_frame_count()));
    };
    node->start(r(node, &j));
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"before 0", "after 1"}));
}

// Waits on a panel's choice as a screen does, telling what it got.
Task<> await_choice(Panel* panel, Journal* j) {
    auto choice = co_await panel->chosen;
    // Tests whether there was an emission, not the number it brought.
    j->add(choice ? "chose " + std::to_string(*choice) : "gone");
}

TEST_F(RoutineTest, AWaitOnAFreedEmitterWakesAsGoneInTheWakePhase) {
    struct Case {
        const char* how;
        // A plain function pointer is enough, since the lambdas in the table capture nothing and
        // get both nodes handed to them.
        void (*free)(Node* holder, Panel* panel);
    } cases[] = {
        {"queued", [](Node*, Panel* p) { p->queue_free(); }},
        {"removed and deleted between steps",
         [](Node* h, Panel* p) { h->remove_child(p).reset(); }},
        {"freed with its parent", [](Node* h, Panel*) { h->queue_free(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Journal j;
        auto* holder = root()->add_new<Node>("Holder");
        // The last case frees the holder itself, so the cleanup below has to ask whether it is
        // still there.
        Handle<Node> holder_left(holder);
        auto* panel = holder->add_new<Panel>();
        auto* screen = root()->add_new<Node>("Screen");
        // The screen owns the routine and the panel merely emits. Freeing the panel therefore
        // wakes the routine instead of cancelling it.
        screen->start(await_choice(panel, &j));
        c.free(holder, panel);
        EXPECT_TRUE(j.entries.empty());  // never inside the freeing
        step();
        EXPECT_EQ(j.entries, (std::vector<std::string>{"gone"}));
        EXPECT_EQ(screen->routine_count(), 0u);
        screen->queue_free();
        if (holder_left) holder_left->queue_free();
        // Carries out the queued frees, so that the next case does not start among this one's
        // nodes.
        step();
    }
}

TEST_F(RoutineTest, AnEmissionBeforeTheEmitterGoesStillGivesItsValue) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    auto* screen = root()->add_new<Node>("Screen");
    screen->start(await_choice(panel, &j));
    // The wake queued by the emission already holds the 3, and the freeing that follows does not
    // turn it into "gone".
    panel->chosen.emit(3);
    panel->queue_free();  // in the same step: the choice was made first
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"chose 3"}));
}

TEST_F(RoutineTest, ASignalWithoutValuesTellsFiredFromGone) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    auto* screen = root()->add_new<Node>("Screen");
    auto closing = [](Panel* p, Journal* jj) -> Task<> {
        // The first round ends by an emission, the second by the panel's end. The step between
        // them puts the routine back into its wait before the panel is freed.
        for (int i = 0; i < 2; ++i) {
            auto closed = co_await p->closed;
            jj->add(closed ? "closed" : "gone");
        }
    };
    screen->start(closing(panel, &j));
    panel->closed.emit();
    step();
    panel->queue_free();
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"closed", "gone"}));
    EXPECT_EQ(screen->routine_count(), 0u);
}

TEST(EmissionDeathTest, ReadingTheValueOfAGoneEmissionStopsTheProgram) {
    // The block runs in a child process, which has to die with this text in its error output. The
    // test's own process goes on.
    EXPECT_DEATH(
        {
            engine::Emission<int> gone;
            [[maybe_unused]] int v = *gone;
        },
        "test the awaited result before reading it");
}

TEST_F(RoutineTest, WaitUntilAsksOnceAStepAndResumesInTheWakePhase) {
    Journal j;
    auto* node = root()->add_new<Node>("N");
    int asked = 0;
    bool open = false;
    // Captures by reference, so copies of the predicate made on the way into the wait still count
    // in, and read, this test's variables.
    auto when_open = [&] {
        ++asked;
        return open;
    };
    auto r = [](Node* n, std::function<bool()> done, Journal* jj) -> Task<> {
        bool held = co_await engine::wait_until(n, std::move(done));
        jj->add(std::string(held ? "held" : "not held") + " in physics step " +
                std::to_string(n->get_tree()->physics_frame_count()));
    };
    node->start(r(node, when_open, &j));
    EXPECT_EQ(asked, 1);  // at once
    step(3);
    // One question at the start and one in each of the three steps.
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(j.entries.empty());
    tree().set_pause(true);  // paused, it is still asked
    open = true;
    step();
    // Three steps before the pause and one during it: the physics count goes on while paused.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"held in physics step 4"}));
    // The fifth question was answered with yes, so further steps ask no more.
    step(3);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(node->routine_count(), 0u);
}

TEST_F(RoutineTest, WaitUntilHoldingAtOnceOrOutsideATreeDoesNotWait) {
    struct Case {
        const char* what;
        bool in_tree;
        bool holds;
        const char* said;
    } cases[] = {
        {"holds at once", true, true, "held"},
        {"outside a tree", false, false, "not held"},
        {"holds outside a tree", false, true, "held"},
    };
    // No case calls step(), so whatever the journal holds was written inside start(). The last
    // case shows that the condition is asked even without a tree, and that its answer counts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Journal j;
        auto free_node = std::make_unique<Node>("Free");
        // The free node stays owned by its pointer until the end of the round, and a node in the
        // tree belongs to the root.
        Node* node = c.in_tree ? root()->add_child(std::make_unique<Node>("N")) : free_node.get();
        const bool holds = c.holds;
        auto predicate = [holds] { return holds; };
        auto r = [](Node* n, std::function<bool()> done, Journal* jj) -> Task<> {
            jj->add(co_await engine::wait_until(n, std::move(done)) ? "held" : "not held");
        };
        node->start(r(node, predicate, &j));
        EXPECT_EQ(j.entries, (std::vector<std::string>{c.said}));
        EXPECT_EQ(node->routine_count(), 0u);
    }
}

TEST_F(RoutineTest, WaitUntilGivesUpWhenItsOwnerLeavesTheTree) {
    Journal j;
    auto* node = root()->add_new<Node>("N");
    auto never = [] { return false; };
    auto r = [](Node* n, std::function<bool()> done, Journal* jj) -> Task<> {
        jj->add(co_await engine::wait_until(n, std::move(done)) ? "held" : "not held");
    };
    node->start(r(node, never, &j));
    step();
    // Keeping the returned pointer keeps the node alive. Dropped, it would be destroyed and its
    // routine cancelled, and "not held" would not be written.
    std::unique_ptr<Node> kept = root()->remove_child(node);
    step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"not held"}));
    EXPECT_EQ(kept->routine_count(), 0u);
}

// Waits for the first of a panel's choice and close, for half a second at most.
Task<> await_first(Node* owner, Panel* panel, Journal* j) {
    auto first = co_await engine::wait_first(owner, 0.5, panel->chosen, panel->closed);
    // Asked first, because the index names a signal by its place in the call, 0 for chosen and 1
    // for closed, and a timeout has no such signal.
    if (first.timed_out()) {
        j->add("timed out");
    } else {
        j->add(std::string(first.gone ? "gone " : "fired ") + std::to_string(first.index));
    }
}

TEST_F(RoutineTest, WaitFirstTellsWhichSignalWokeIt) {
    struct Case {
        const char* what;
        void (*act)(Panel* panel);
        const char* said;
    } cases[] = {
        {"the first", [](Panel* p) { p->chosen.emit(2); }, "fired 0"},
        {"the second", [](Panel* p) { p->closed.emit(); }, "fired 1"},
        {"both in one step: the earlier",
         [](Panel* p) {
             // Closed is second in the call but is emitted first, so it gives index 1. The order
             // of emission decides, not the order of the arguments.
             p->closed.emit();
             p->chosen.emit(1);
         },
         "fired 1"},
        {"the emitter freed", [](Panel* p) { p->queue_free(); }, "gone 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Journal j;
        auto* panel = root()->add_new<Panel>();
        Handle<Node> panel_left(panel);
        auto* screen = root()->add_new<Node>("Screen");
        screen->start(await_first(screen, panel, &j));
        // Five steps are under a tenth of a second, well short of the half second at which the
        // wait would time out.
        step(5);
        c.act(panel);
        EXPECT_TRUE(j.entries.empty());
        step();
        // Freeing the panel ends both signals at once, and the wait names the first of them,
        // giving "gone 0".
        EXPECT_EQ(j.entries, (std::vector<std::string>{c.said}));
        EXPECT_EQ(screen->routine_count(), 0u);
        if (panel_left) panel_left->queue_free();
        screen->queue_free();
        step();
    }
}

TEST_F(RoutineTest, WaitFirstTimesOutAfterItsSecondsFollowingThePause) {
    Journal j;
    auto* panel = root()->add_new<Panel>();
    auto* screen = root()->add_new<Node>("Screen");
    screen->start(await_first(screen, panel, &j));
    // Half a second is 30 steps. The 25 before the pause and the 20 within it would pass that if
    // paused time counted, and the journal is still empty after them. Ten more make 35 unpaused
    // steps, enough to time out.
    step(25);
    tree().set_pause(true);  // the screen is pausable: its time stands still
    step(20);
    tree().set_pause(false);
    EXPECT_TRUE(j.entries.empty());
    step(10);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"timed out"}));
    panel->chosen.emit(1);  // too late: nothing waits any more
    step();
    EXPECT_EQ(j.entries.size(), 1u);
}

TEST_F(RoutineTest, WaitFirstOutsideATreeTimesOutAtOnce) {
    Journal j;
    auto free_node = std::make_unique<Node>("Free");
    Panel panel;
    free_node->start(await_first(free_node.get(), &panel, &j));
    // Without a tree there are no steps to measure the half second, so the wait reports its
    // timeout inside start() and the routine does not hang.
    EXPECT_EQ(j.entries, (std::vector<std::string>{"timed out"}));
}
