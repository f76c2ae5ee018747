/*
 * Drives signals through connect, emit and disconnect and compares what the listeners wrote down
 * with the exact sequence expected, so a wrong order, a missing call and an extra call all fail.
 * Most tests emit at once on a local Signal, with Listener objects or lambdas as receivers. A
 * lambda connected with a null receiver lives only as long as the handle that connect returns,
 * which is why those handles are kept in variables even when nothing reads them. The SignalInTree
 * tests use the engine fixture, because a deferred call waits for step().
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/engine_fixture.h"
#include "support/signal_spy.h"
#include "support/spy.h"

using engine::CONNECT_DEFERRED;
using engine::CONNECT_ONE_SHOT;
using engine::Object;
using engine::ScopedConnection;
using engine::Signal;
using test_support::Journal;
using test_support::SignalSpy;

namespace {

// Puts its name before each value, so one shared journal shows who was called and when: "a"
// hearing 7 writes "a:7". The journal is borrowed and has to outlive the listener.
struct Listener : Object {
    Journal* journal = nullptr;
    std::string name;
    Listener(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    void on_value(int v) { journal->add(name + ":" + std::to_string(v)); }
    // `extra` does not come from the emission but from the value bound at connect.
    void on_value_with(int v, std::string extra) {
        journal->add(name + ":" + std::to_string(v) + ":" + extra);
    }
};

}  // namespace

// The connection order b, a, c differs from both the names and the declarations, so neither of
// those orders could pass by accident.
TEST(Signal, CallsListenersInConnectionOrder) {
    Journal j;
    Listener a(&j, "a"), b(&j, "b"), c(&j, "c");
    Signal<int> s;
    s.connect(&b, &Listener::on_value);
    s.connect(&a, &Listener::on_value);
    s.connect(&c, &Listener::on_value);
    s.emit(7);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"b:7", "a:7", "c:7"}));
}

TEST(Signal, ConnectingTheSameMethodTwiceKeepsOneConnection) {
    Journal j;
    Listener a(&j, "a");
    Signal<int> s;
    auto first = s.connect(&a, &Listener::on_value);
    auto second = s.connect(&a, &Listener::on_value);
    // The repeated connect hands back the connection already there, so the single disconnect below
    // is enough to end it.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(s.is_connected(&a, &Listener::on_value));
    s.emit(1);
    EXPECT_EQ(j.entries.size(), 1u);
    s.disconnect(&a, &Listener::on_value);
    EXPECT_FALSE(s.is_connected(&a, &Listener::on_value));
}

TEST(Signal, BoundValuesFollowTheSignalsOwn) {
    Journal j;
    Listener a(&j, "a");
    Signal<int> s;
    // The 0 stands in the place of the connect flags; bound values come after it, so it has to be
    // given even when no flag is wanted.
    s.connect(&a, &Listener::on_value_with, 0, std::string("x"));
    s.emit(3);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a:3:x"}));
}

// In the second emission the lambda connects `late` again; as that is the same method twice,
// "late:2" still appears once.
TEST(Signal, ChangesDuringAnEmission) {
    Journal j;
    Signal<int> s;
    Listener late(&j, "late"), victim(&j, "victim");
    auto first = s.connect(nullptr, [&](int v) {
        j.add("first:" + std::to_string(v));
        s.disconnect(&victim, &Listener::on_value);  // before its turn: skipped
        s.connect(&late, &Listener::on_value);       // hears only the next emission
    });
    s.connect(&victim, &Listener::on_value);
    s.emit(1);
    s.emit(2);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"first:1", "first:2", "late:2"}));
}

TEST(Signal, DisconnectingAllButOneReceiverKeepsItsConnectionsAlone) {
    Journal j;
    Listener own(&j, "own"), other(&j, "other");
    Signal<int> s;
    s.connect(&other, &Listener::on_value);
    s.connect(&own, &Listener::on_value);
    s.connect(&own, [&](int v) { j.add("own lambda:" + std::to_string(v)); });
    // With no receiver this connection belongs to nobody, so keeping only those of `own` drops it
    // as well.
    ScopedConnection loose = s.connect(nullptr, [&](int) { j.add("loose"); });
    s.disconnect_all_except(&own);
    s.emit(4);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"own:4", "own lambda:4"}));
    // During an emission too: the later listeners of others are skipped.
    j.entries.clear();
    s.connect(&own, &Listener::on_value_with, 0, std::string("x"));
    // `other` has no connections left by now, so this drops every one, including the trigger that
    // is running. The three made before it have had their turn; "late own" comes after it and is
    // skipped.
    ScopedConnection trigger = s.connect(nullptr, [&](int) { s.disconnect_all_except(&other); });
    s.connect(&own, [&](int) { j.add("late own"); });
    s.emit(5);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"own:5", "own lambda:5", "own:5:x"}));
    EXPECT_EQ(s.connection_count(), 0u);
}

// Were the connection dropped only after its call, the nested emit would call the lambda again
// without end. The handle is still in scope at the count, so it is the flag that brings it to 0.
TEST(Signal, OneShotIsDisconnectedBeforeItsCall) {
    Signal<int> s;
    int calls = 0;
    auto once = s.connect(
        nullptr,
        [&](int) {
            ++calls;
            s.emit(0);  // a nested emission must not call it again
        },
        CONNECT_ONE_SHOT);
    s.emit(0);
    s.emit(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.connection_count(), 0u);
}

TEST(Signal, DropsConnectionsOfDeadReceivers) {
    Journal j;
    Signal<int> s;
    {
        Listener gone(&j, "gone");
        s.connect(&gone, &Listener::on_value);
        EXPECT_EQ(s.connection_count(), 1u);
    }
    // The count is read before the next emit: the receiver's death alone drops the connection.
    EXPECT_EQ(s.connection_count(), 0u);
    s.emit(5);
    EXPECT_TRUE(j.entries.empty());
}

TEST(Signal, ListenerMayDestroyTheEmitterAndLaterListeners) {
    Journal j;
    // The signal is a member of a heap object, so that a listener can destroy it in the middle of
    // its own emission.
    struct Emitter : Object {
        Signal<int> changed;
    };
    auto emitter = std::make_unique<Emitter>();
    auto later = std::make_unique<Listener>(&j, "later");
    auto first = emitter->changed.connect(nullptr, [&](int) {
        j.add("first");
        later.reset();
    });
    emitter->changed.connect(later.get(), &Listener::on_value);
    emitter->changed.emit(1);  // "later" died before its turn: skipped
    EXPECT_EQ(j.entries, (std::vector<std::string>{"first"}));

    j.clear();
    // The first lambda is still connected and runs again, its reset of the empty `later` doing
    // nothing. Then the emitter goes while its emit is on the stack, so emit has to return without
    // touching the signal's members again.
    auto destroying = emitter->changed.connect(nullptr, [&](int) {
        j.add("destroying");
        emitter.reset();
    });
    emitter->changed.emit(2);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"first", "destroying"}));
    EXPECT_EQ(emitter, nullptr);
}

TEST(Signal, AScopedConnectionListensWhileItLives) {
    Signal<int> s;
    std::vector<int> heard;
    {
        auto listening = s.connect(nullptr, [&](int v) { heard.push_back(v); });
        s.emit(1);
    }
    s.emit(2);  // out of scope: not heard

    auto first = s.connect(nullptr, [&](int v) { heard.push_back(10 + v); });
    ScopedConnection moved = std::move(first);  // the connection goes with the move
    s.emit(3);
    // Assigning over a live handle ends the connection it held: 4 is heard as 24 and not as 14
    // too.
    moved = s.connect(nullptr, [&](int v) { heard.push_back(20 + v); });  // drops the first
    s.emit(4);
    moved.disconnect();
    s.emit(5);
    EXPECT_EQ(heard, (std::vector<int>{1, 13, 24}));
    EXPECT_EQ(s.connection_count(), 0u);
}

TEST(Signal, AScopedConnectionDroppedDuringAnEmissionIsSkipped) {
    Signal<> s;
    std::vector<std::string> heard;
    // Declared ahead of the first lambda, which captures it by reference, but connected after it,
    // so its turn is still to come when it is dropped.
    ScopedConnection second;
    auto first = s.connect(nullptr, [&] {
        heard.push_back("first");
        second.disconnect();
    });
    second = s.connect(nullptr, [&] { heard.push_back("second"); });
    s.emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST(Signal, AScopedConnectionOrASpyMayOutliveTheSignal) {
    auto s = std::make_unique<Signal<int, std::string>>();
    SignalSpy spy(*s);
    auto listening = s->connect(nullptr, [](int, const std::string&) {});
    s->emit(1, "one");
    s->emit(2, "two");
    EXPECT_EQ(spy.count(), 2u);
    EXPECT_EQ(spy.last(), (std::tuple<int, std::string>{2, "two"}));
    // Both the spy and the handle are still alive here. The spy's records stay readable because
    // they do not depend on the signal.
    s.reset();
    listening.disconnect();  // nothing left to disconnect from
    EXPECT_EQ(spy.emissions(), (std::vector<std::tuple<int, std::string>>{{1, "one"}, {2, "two"}}));
    spy.clear();
    EXPECT_TRUE(spy.empty());
}

// Dropped connections leave their records to the next ones: a record used again carries
// nothing of its last connection (flags, callable, what it held), in order and for each size of
// callable.
TEST(Signal, ConnectionsMadeAfterOthersDroppedStartClean) {
    Journal j;
    Listener a(&j, "a"), b(&j, "b");
    Signal<int> s;
    auto held = std::make_shared<int>(0);
    std::array<char, 200> large{};  // more than a record holds in place
    large[0] = 'L';
    // Dropped before any emission, this leaves behind a one-shot flag and a captured pointer for
    // later connections to trip over.
    s.connect(
         nullptr, [held](int) {}, CONNECT_ONE_SHOT)
        .disconnect();
    s.connect(&a, &Listener::on_value, CONNECT_ONE_SHOT);
    s.connect(&b, [&j, large](int v) { j.add(std::string(1, large[0]) + std::to_string(v)); });
    s.emit(1);  // a's one-shot goes
    EXPECT_EQ(held.use_count(), 1) << "a dropped connection lets go of what it held";

    // From here `a` is connected without the one-shot flag. Hearing both 2 and 3 shows that the
    // flag of its earlier connection did not stay.
    s.disconnect_all();
    s.connect(&b, &Listener::on_value);
    s.connect(&a, &Listener::on_value_with, 0, std::string("again"));
    s.emit(2);
    s.emit(3);
    EXPECT_EQ(j.entries,
              (std::vector<std::string>{"a:1", "L1", "b:2", "a:2:again", "b:3", "a:3:again"}));
    EXPECT_EQ(s.connection_count(), 2u);
}

class SignalInTree : public test_support::EngineTest {};

TEST_F(SignalInTree, DeferredCallsRunAtTheEndOfTheStepInOrder) {
    Journal j;
    auto* a = root()->add_new<engine::Node>("A");
    Signal<int> s;
    // Connected first, yet heard last: each emission queues a call with its own value, 1 and then
    // 2, and the queue runs in step().
    s.connect(
        a, [&](int v) { j.add("deferred:" + std::to_string(v)); }, CONNECT_DEFERRED);
    s.connect(a, [&](int v) { j.add("direct:" + std::to_string(v)); });
    s.emit(1);
    s.emit(2);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"direct:1", "direct:2"}));
    step();
    EXPECT_EQ(j.entries,
              (std::vector<std::string>{"direct:1", "direct:2", "deferred:1", "deferred:2"}));
}

TEST_F(SignalInTree, DeferredCallToAFreedReceiverIsSkipped) {
    int calls = 0;
    auto* a = root()->add_new<engine::Node>("A");
    Signal<> s;
    s.connect(
        a, [&] { ++calls; }, CONNECT_DEFERRED);
    s.emit();
    // remove_child hands over ownership, and reset frees the node at once, while its call is
    // already queued.
    root()->remove_child(a).reset();
    step();
    EXPECT_EQ(calls, 0);
}
