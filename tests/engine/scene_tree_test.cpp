/*
 * Checks the order in which the scene tree runs one step, and which nodes take part in it. Small
 * probe nodes write to a journal or a list, or count their calls, while step() moves the engine
 * on; the result is then compared with a written-out order or with a fresh walk of the tree.
 * Pausing, switching off, and adding, moving or freeing nodes in the middle of a step are tried
 * against that order. The last tests cover the services a node can reach through the tree, and the
 * report shut_down() gives of what outlived it.
 */
#include "engine/core/scene_tree.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/engine.h"
#include "support/engine_fixture.h"
#include "support/spy.h"

using engine::Node;
using engine::ProcessMode;
using engine::Timer;
using test_support::Journal;

namespace {

// Takes the place of the physics world, so that the moment the tree calls it shows up in the
// journal.
class Stepper : public engine::PhysicsStepper {
public:
    explicit Stepper(Journal* j) : j_(j) {}
    void physics_step(double) override { j_->add("overlaps"); }

private:
    Journal* j_;
};

// Journals its steps; in each it queues a deferred call and frees a child.
class Worker : public Node {
public:
    explicit Worker(Journal* j) : Node("Worker"), j_(j) {
        set_process(true);
        set_physics_process(true);
    }

protected:
    void _physics_process(double) override { act("physics_process"); }
    void _process(double) override { act("process"); }

private:
    // Leaves three marks for one call: its name at once, one from the deferred call and one when
    // the freed child exits. Their places in the journal show when the tree runs deferred calls
    // and when it frees queued nodes.
    void act(const std::string& what) {
        j_->add(what);
        call_deferred([this, what] { j_->add(what + " deferred"); });
        auto* doomed = add_new<Node>("Doomed");
        // Takes a copy of the journal pointer, so the callback does not reach through the worker.
        doomed->tree_exited.connect(this, [j = j_, what] { j->add(what + " freed"); });
        doomed->queue_free();
    }
    Journal* j_;
};

// Counts the idle steps it was given, so a test can tell a node that was stepped from one that was
// passed over.
class Counter : public Node {
public:
    explicit Counter(std::string name) : Node(std::move(name)) { set_process(true); }
    int frames = 0;

protected:
    void _process(double) override { ++frames; }
};

}  // namespace

class SceneTreeTest : public test_support::EngineTest {};

TEST_F(SceneTreeTest, StepsRunInTheirFixedOrder) {
    Journal j;
    Stepper stepper(&j);
    tree().set_physics_stepper(&stepper);
    auto* physics_timer = root()->add_new<Timer>("PhysicsTimer");
    physics_timer->set_process_callback(Timer::Callback::PHYSICS);
    auto physics_timed = physics_timer->timeout.connect(nullptr, [&] { j.add("physics timer"); });
    // Shorter than a step of 1/60 second, so this timer and the idle one both run out within the
    // single step below.
    physics_timer->start(0.001);
    auto* idle_timer = root()->add_new<Timer>("IdleTimer");
    auto idle_timed = idle_timer->timeout.connect(nullptr, [&] { j.add("idle timer"); });
    idle_timer->start(0.001);
    root()->add_new<Worker>(&j);
    auto tween = root()->create_tween();
    tween->tween_callback([&] { j.add("tween"); });
    eng().scenes().add("next", [&] {
        j.add("scene made");
        return std::make_unique<Node>("Next");
    });
    ASSERT_EQ(tree().change_scene("next"), engine::Error::OK);
    j.clear();  // the scene is made at once; it enters the tree at the end of the idle step

    step();
    // The physics half ends completely, with its deferred calls and freed nodes, before the idle
    // half begins. In both halves the timers come before the nodes, and the tweens run between the
    // idle timers and _process.
    EXPECT_EQ(j.entries, (std::vector<std::string>{
                             "overlaps", "physics timer", "physics_process",
                             "physics_process deferred", "physics_process freed", "idle timer",
                             "tween", "process", "process deferred", "process freed"}));
    EXPECT_EQ(tree().current_scene()->get_name(), "Next");
    // The stepper is a local of this test and the tree lives on in the fixture, so the tree must
    // not keep its address.
    tree().set_physics_stepper(nullptr);
}

// One row of the table below: the modes of a parent and its child, whether the tree is paused, and
// whether the child is then expected to run.
struct PauseCase {
    ProcessMode parent_mode;
    ProcessMode own_mode;
    bool paused;
    bool runs;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PauseCase. Without it a failed case would be printed as raw bytes.
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << "parent " << static_cast<int>(c.parent_mode) << " own " << static_cast<int>(c.own_mode)
        << (c.paused ? " paused" : " running");
}

class PauseModes : public test_support::EngineTest,
                   public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseModes, DecideWhetherANodeRuns) {
    const auto& c = GetParam();
    auto* parent = root()->add_new<Node>("Parent");
    parent->set_process_mode(c.parent_mode);
    auto* node = parent->add_new<Counter>("Counter");
    node->set_process_mode(c.own_mode);
    tree().set_pause(c.paused);
    step(2);
    EXPECT_EQ(node->frames > 0, c.runs);
}

// INHERIT takes the parent's mode, and with nothing set above it the node stops on pause. A mode
// of the node's own wins over the parent's: under an ALWAYS parent, a PAUSABLE child still stops.
INSTANTIATE_TEST_SUITE_P(
    Table, PauseModes,
    ::testing::Values(PauseCase{ProcessMode::INHERIT, ProcessMode::INHERIT, false, true},
                      PauseCase{ProcessMode::INHERIT, ProcessMode::INHERIT, true, false},
                      PauseCase{ProcessMode::ALWAYS, ProcessMode::INHERIT, true, true},
                      PauseCase{ProcessMode::WHEN_PAUSED, ProcessMode::INHERIT, true, true},
                      PauseCase{ProcessMode::WHEN_PAUSED, ProcessMode::INHERIT, false, false},
                      PauseCase{ProcessMode::ALWAYS, ProcessMode::PAUSABLE, true, false},
                      PauseCase{ProcessMode::PAUSABLE, ProcessMode::ALWAYS, true, true},
                      PauseCase{ProcessMode::INHERIT, ProcessMode::DISABLED, false, false}));

TEST_F(SceneTreeTest, ChangingAParentsModeReachesInheritingChildren) {
    auto* parent = root()->add_new<Node>("Parent");
    auto* child = parent->add_new<Counter>("Child");
    tree().set_pause(true);
    step();
    EXPECT_EQ(child->frames, 0);
    // Only the parent is touched and the tree stays paused, so the child can run only if the new
    // mode is passed down to it.
    parent->set_process_mode(ProcessMode::ALWAYS);
    step();
    EXPECT_EQ(child->frames, 1);
}

// Switched off, a node and all below it stay in the tree but are neither stepped nor timed,
// whatever their own modes; back on, they go on where they stand.
TEST_F(SceneTreeTest, ASwitchedOffNodeAndItsSubtreeSitOutTheSteps) {
    auto* parent = root()->add_new<Node>("Parent");
    auto* child = parent->add_new<Counter>("Child");
    auto* always = parent->add_new<Counter>("Always");
    // The strongest mode, to show that being switched off wins even over it.
    always->set_process_mode(ProcessMode::ALWAYS);
    auto* timer = parent->add_new<Timer>();
    timer->one_shot = true;
    int timeouts = 0;
    timer->timeout.connect(parent, [&timeouts] { ++timeouts; });
    // One step long: if it ran while switched off, it would time out in the first of the three
    // steps below.
    timer->start(1.0 / 60.0);
    parent->set_switched_on(false);
    step(3);
    EXPECT_EQ(child->frames, 0);
    EXPECT_EQ(always->frames, 0);
    EXPECT_EQ(timeouts, 0);
    EXPECT_TRUE(child->is_inside_tree());
    EXPECT_FALSE(child->can_process());
    // The child itself was never switched off; the answer takes in the nodes above it.
    EXPECT_FALSE(child->is_switched_on());

    parent->set_switched_on(true);
    step();
    EXPECT_EQ(child->frames, 1);
    EXPECT_EQ(always->frames, 1);
    // The timer kept its full time while off, so it runs out in the first step after coming back.
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(always->effective_process_mode(), ProcessMode::ALWAYS);
}

TEST_F(SceneTreeTest, NodesAddedDuringProcessingStartNextStep) {
    struct Spawner : Node {
        Counter* spawned = nullptr;
        Spawner() : Node("Spawner") { set_process(true); }
        void _process(double) override {
            // Adds the counter while the idle step is under way, and only once, so the pointer
            // stays that of the first one.
            if (!spawned) spawned = add_new<Counter>("Spawned");
        }
    };
    auto* s = root()->add_new<Spawner>();
    step();
    ASSERT_NE(s->spawned, nullptr);
    // The new node must not be picked up by the step that created it.
    EXPECT_EQ(s->spawned->frames, 0);
    step();
    EXPECT_EQ(s->spawned->frames, 1);
}

TEST_F(SceneTreeTest, ANodeFreedDuringTheStepIsNotStepped) {
    struct Killer : Node {
        Node* victim = nullptr;
        Killer() : Node("Killer") { set_process(true); }
        void _process(double) override {
            // Destroys the victim at once, where queue_free() would wait, so the tree's step is
            // under way when one of the nodes it has still to reach disappears.
            if (victim) get_parent()->remove_child(victim).reset();
            victim = nullptr;
        }
    };
    auto* killer = root()->add_new<Killer>();
    auto* victim = root()->add_new<Counter>("Victim");
    auto* survivor = root()->add_new<Counter>("Survivor");
    step();
    killer->victim = victim;
    step();  // the victim goes before its turn; the node after it still runs
    // Two steps, two frames: the gap left by the victim must not make the step skip the node that
    // follows it.
    EXPECT_EQ(survivor->frames, 2);
    survivor->set_process(false);
    step();
    EXPECT_EQ(survivor->frames, 2);
    survivor->set_process(true);
    step();
    EXPECT_EQ(survivor->frames, 3);
}

// Nodes added, removed, moved and switched on or off in the middle of a frame: in the next frame
// both steps run the stepping nodes in tree order, whatever the edits did.
TEST_F(SceneTreeTest, EditsMidFrameKeepTheStepsInTreeOrder) {
    struct Recorder : Node {
        int id;
        std::vector<int>* idle;
        std::vector<int>* physics;
        Recorder(int id_, std::vector<int>* idle_, std::vector<int>* physics_)
            : Node("R" + std::to_string(id_)), id(id_), idle(idle_), physics(physics_) {}
        void _process(double) override { idle->push_back(id); }
        void _physics_process(double) override { physics->push_back(id); }
    };
    // On odd frames, in its idle step, edits the field at random.
    struct Editor : Node {
        Node* field = nullptr;
        std::vector<int>* idle = nullptr;
        std::vector<int>* physics = nullptr;
        // A fixed seed repeats the same edits with a given standard library, so a failing frame
        // can be reproduced.
        std::mt19937 rng{7};
        int next_id = 0;
        bool edit = false;
        Editor() : Node("Editor") { set_process(true); }

        // count must be at least 1: at 0, count - 1 would wrap round to the largest size_t.
        size_t pick(size_t count) {
            return std::uniform_int_distribution<size_t>(0, count - 1)(rng);
        }
        // The reference for tree order: a walk from the field that takes a node before its
        // children and the children from first to last.
        std::vector<Recorder*> recorders() const {
            std::vector<Recorder*> out;
            std::vector<Node*> stack{field};
            while (!stack.empty()) {
                Node* n = stack.back();
                stack.pop_back();
                if (auto* r = dynamic_cast<Recorder*>(n)) out.push_back(r);
                const auto children = n->get_children();
                // Pushed in reverse, since the stack gives back the last one first: for children A
                // and B, A comes out next and its whole subtree before B.
                stack.insert(stack.end(), children.rbegin(), children.rend());
            }
            return out;
        }
        std::unique_ptr<Recorder> make() {
            auto r = std::make_unique<Recorder>(next_id++, idle, physics);
            // Two in three take part in a step, drawn separately for each, so some nodes stand in
            // one list only and some in neither.
            r->set_process(pick(3) != 0);
            r->set_physics_process(pick(3) != 0);
            return r;
        }
        void _process(double) override {
            if (!edit) return;
            for (int op = 0; op < 12; ++op) {
                // Gathered again for each edit, since the one before may have destroyed recorders,
                // and pointers to them would dangle.
                auto all = recorders();
                // The field itself one time in three, or when no recorder is left; otherwise some
                // recorder, which lets the tree grow deep.
                Node* parent = all.empty() || pick(3) == 0 ? field : all[pick(all.size())];
                // Runs from -1 up to the child count: with 2 children, pick(4) gives 0 to 3 and
                // the index is -1 to 2.
                const int index = static_cast<int>(pick(parent->get_child_count() + 2)) - 1;
                Recorder* some = all.empty() ? nullptr : all[pick(all.size())];
                switch (pick(6)) {
                    case 0: parent->add_child(make(), index); break;
                    case 1:
                        // Destroys the recorder together with everything below it.
                        if (some) some->get_parent()->remove_child(some).reset();
                        break;
                    case 2:
                        if (some) some->set_process(!some->is_processing());
                        break;
                    case 3:
                        if (some) some->set_physics_process(!some->is_physics_processing());
                        break;
                    case 4:
                        if (some) some->get_parent()->move_child(some, pick(3));
                        break;
                    default:
                        // A node cannot be put under itself or under one of its own descendants,
                        // so such picks are passed over.
                        if (some && some != parent && !some->is_ancestor_of(parent)) {
                            parent->add_child(some->get_parent()->remove_child(some), index);
                        }
                }
            }
        }
    };
    std::vector<int> idle, physics;
    auto* editor = root()->add_new<Editor>();
    editor->field = root()->add_new<Node>("Field");
    editor->idle = &idle;
    editor->physics = &physics;
    for (int i = 0; i < 8; ++i) editor->field->add_child(editor->make());
    auto in_tree_order = [&](bool physics_step) {
        std::vector<int> ids;
        for (const auto* r : editor->recorders()) {
            if (physics_step ? r->is_physics_processing() : r->is_processing())
                ids.push_back(r->id);
        }
        return ids;
    };
    for (int frame = 0; frame < 60; ++frame) {
        // Edits happen on odd frames and the order is checked on even ones: what frame 1 changes
        // must show correctly in frame 2.
        editor->edit = frame % 2 == 1;
        // Read before the step, which on an editing frame changes the very order it records.
        const auto idle_order = in_tree_order(false), physics_order = in_tree_order(true);
        idle.clear();
        physics.clear();
        step();
        // The lists of an editing frame mix the order before and after the edits, so they are not
        // compared.
        if (editor->edit) continue;
        EXPECT_EQ(physics, physics_order) << "frame " << frame;
        EXPECT_EQ(idle, idle_order) << "frame " << frame;
    }
    // Guards against a test that edits nothing: eight recorders were made at the start, so more
    // than 32 must have come from the edits.
    EXPECT_GT(editor->next_id, 40);
}

// A node joining both step lists at once finds its place in each by what each holds: what the
// joining learnt of the idle list must not place it in the physics list.
TEST_F(SceneTreeTest, ANodeJoiningBothStepListsTakesItsPlaceInEach) {
    struct Recorder : Node {
        std::string tag;
        std::vector<std::string>* idle;
        std::vector<std::string>* physics;
        Recorder(std::string tag_, bool steps_idle, bool steps_physics,
                 std::vector<std::string>* idle_, std::vector<std::string>* physics_)
            : Node(tag_), tag(std::move(tag_)), idle(idle_), physics(physics_) {
            set_process(steps_idle);
            set_physics_process(steps_physics);
        }
        void _process(double) override { idle->push_back(tag); }
        void _physics_process(double) override { physics->push_back(tag); }
    };
    std::vector<std::string> idle, physics;
    auto make = [&](const char* tag, bool steps_idle, bool steps_physics) {
        return std::make_unique<Recorder>(tag, steps_idle, steps_physics, &idle, &physics);
    };
    // Three nodes that step only in physics, to make the two lists differ: the node added later
    // belongs first in the idle list but fourth in the physics one.
    for (const char* tag : {"p1", "p2", "p3"}) root()->add_child(make(tag, false, true));
    Node* field = root()->add_new<Node>("Field");
    root()->add_child(make("idle after", true, false));
    root()->add_child(make("physics after", false, true));
    // Lets the first nodes settle into the step lists, so that the new one has to find its place
    // among them.
    step();
    field->add_child(make("new", true, true));
    idle.clear();
    physics.clear();
    step();
    EXPECT_EQ(idle, (std::vector<std::string>{"new", "idle after"}));
    EXPECT_EQ(physics, (std::vector<std::string>{"p1", "p2", "p3", "new", "physics after"}));
}

// Many nodes, each holding one that steps too, joining one parent in a single frame at places
// out of their order of arrival (shots into a pool's parent): both steps run them in tree order,
// each holder before what it holds.
TEST_F(SceneTreeTest, NodesJoiningOneParentTogetherStepInTreeOrder) {
    struct Recorder : Node {
        std::vector<std::string>* log;
        Recorder(std::string name, std::vector<std::string>* log_)
            : Node(std::move(name)), log(log_) {
            set_process(true);
            set_physics_process(true);
        }
        void _process(double) override { log->push_back("idle " + get_name()); }
        void _physics_process(double) override { log->push_back("physics " + get_name()); }
    };
    std::vector<std::string> log;
    Node* pool_parent = root()->add_new<Node>("Shots");
    root()->add_child(std::make_unique<Recorder>("after", &log));
    step();
    for (int i : {3, 0, 4, 1, 2}) {
        auto shot = std::make_unique<Recorder>("s" + std::to_string(i), &log);
        // Attached before the shot enters the tree, so that holder and held join the step lists
        // together.
        shot->add_child(std::make_unique<Recorder>("s" + std::to_string(i) + "+", &log));
        // Each at its number's place among those already there.
        int place = 0;
        // Counts the siblings with a smaller name. When s1 arrives, s0, s3 and s4 are there and
        // only s0 is smaller, so it goes in at 1. With single digits, text order is number order.
        for (Node* c : pool_parent->get_children())
            place += c->get_name() < shot->get_name() ? 1 : 0;
        pool_parent->add_child(std::move(shot), place);
    }
    log.clear();
    step();
    std::vector<std::string> want;
    // Physics comes first because one step runs its physics half before its idle half.
    for (const char* step_name : {"physics ", "idle "}) {
        for (int i = 0; i < 5; ++i) {
            want.push_back(step_name + ("s" + std::to_string(i)));
            want.push_back(step_name + ("s" + std::to_string(i)) + "+");
        }
        want.push_back(std::string(step_name) + "after");
    }
    EXPECT_EQ(log, want);
}

// The engine's node types reach the services they use through the tree; asking outside it, or
// for a service the root does not provide, is a programmer error that stops at once.
TEST_F(SceneTreeTest, NodesReachOnlyTheServicesTheTreeWasGiven) {
    // This style starts the test program afresh for the death check instead of only forking, which
    // matters where other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Node* asker = root()->add_new<Node>("Asker");
    // Compares addresses: the tree must hand out the engine's own display, not another one.
    EXPECT_EQ(&asker->require<engine::Screen>(), &eng().display());
    EXPECT_EQ(&engine::engine_of(*asker), &eng());

    struct NotProvided {};
    // The death happens in a child process, so this test goes on. The pattern also checks that the
    // message names the node that asked.
    EXPECT_DEATH(asker->require<NotProvided>(), "\"Asker\".*not given");
    Node outside("Outside");
    EXPECT_DEATH(outside.require<engine::Screen>(), "\"Outside\", which is outside the tree");
}

namespace {

// A function with a pointer parameter, not a lambda with captures: the coroutine keeps a copy of
// its parameters, while captures live only as long as the lambda object.
engine::Task<> await_next_frame(engine::SceneTree* tree) { co_await tree->process_frame; }

engine::Task<> await_signal(engine::Signal<>* signal) { co_await *signal; }

}  // namespace

TEST_F(SceneTreeTest, ShuttingDownNamesWhatOutlivedTheTree) {
    // A node taken out of the tree and kept: one routine waits on the tree, one on the node.
    struct Kept : Node {
        Kept() : Node("Kept") {}
        engine::Signal<> poked;
    };
    auto* kept = root()->add_new<Node>("Holder")->add_new<Kept>();
    kept->start(await_next_frame(&tree()));
    kept->start(await_signal(&kept->poked));
    // Both routines were started inside the tree; from here `outside` owns the node, which
    // therefore outlives the shutdown.
    std::unique_ptr<Node> outside = kept->get_parent()->remove_child(kept);
    // Connections held outside the tree, to the tree's signals and to the engine's.
    engine::Object listener;
    tree().focus_lost.connect(&listener, [] {});
    auto on_locale = eng().translation().locale_changed.connect(nullptr, [] {});
    // What the tree owns goes with it.
    auto* inside = root()->add_new<Node>("Inside");
    // Neither this routine nor the connection below may appear in the report, since their node is
    // destroyed with the tree.
    inside->start(await_next_frame(&tree()));
    tree().process_frame.connect(inside, [] {});

    // The connection to process_frame is the wait of the kept routine, so that routine is reported
    // twice: once under its node and once at the signal it waits on.
    EXPECT_EQ(eng().shut_down(),
              (std::vector<std::string>{"a routine of the node \"Kept\", kept outside the tree",
                                        "a routine of the node \"Kept\", kept outside the tree",
                                        "1 connection to the tree's process_frame",
                                        "1 connection to the tree's focus_lost",
                                        "1 connection to the translation's locale_changed"}));
    // Two routines were started. The one left waits on `poked`, a signal of the node itself, which
    // is still alive.
    EXPECT_EQ(outside->routine_count(), 1u);  // the wait on the tree woke as gone and ended
}
