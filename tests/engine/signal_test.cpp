#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/engine_fixture.h"
#include "support/spy.h"

using engine::CONNECT_DEFERRED;
using engine::CONNECT_ONE_SHOT;
using engine::Object;
using engine::Signal;
using test_support::Journal;

namespace {

struct Listener : Object {
    Journal* journal = nullptr;
    std::string name;
    Listener(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    void on_value(int v) { journal->add(name + ":" + std::to_string(v)); }
    void on_value_with(int v, std::string extra) {
        journal->add(name + ":" + std::to_string(v) + ":" + extra);
    }
};

}  // namespace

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
    s.connect(&a, &Listener::on_value_with, 0, std::string("x"));
    s.emit(3);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a:3:x"}));
}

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
    EXPECT_EQ(s.connection_count(), 0u);
    s.emit(5);
    EXPECT_TRUE(j.entries.empty());
}

TEST(Signal, ListenerMayDestroyTheEmitterAndLaterListeners) {
    Journal j;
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
    auto destroying = emitter->changed.connect(nullptr, [&](int) {
        j.add("destroying");
        emitter.reset();
    });
    emitter->changed.emit(2);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"first", "destroying"}));
    EXPECT_EQ(emitter, nullptr);
}

class SignalInTree : public test_support::EngineTest {};

TEST_F(SignalInTree, DeferredCallsRunAtTheEndOfTheStepInOrder) {
    Journal j;
    auto* a = root()->add_new<engine::Node>("A");
    Signal<int> s;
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
    root()->remove_child(a).reset();
    step();
    EXPECT_EQ(calls, 0);
}
