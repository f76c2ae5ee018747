#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/task.h"
#include "engine/core/timer.h"

namespace engine {

// Waits in a routine, following `owner`'s process mode (a pausable owner's wait stops while the
// tree is paused). `owner` is the node whose routine waits. Outside a tree they do not wait at
// all. Each is awaited at once (`co_await wait_seconds(this, 0.5);`) and lives in the waiting
// frame.
Task<> wait_seconds(Node* owner, double seconds);
Task<> wait_idle_frame(Node* owner);
Task<> wait_physics_frame(Node* owner);

// Waits until `done` holds: it is asked at once, then once each physics step, in the step's
// wake phase (after the nodes' physics hooks), paused or not. Gives false, without waiting on,
// when the owner is outside a tree or leaves it. Bind a lambda predicate to a named local first.
Task<bool> wait_until(Node* owner, std::function<bool()> done);

// Which of the signals given to wait_first woke it, or that its time ran out.
struct FirstSignal {
    static constexpr size_t TIMED_OUT = std::numeric_limits<size_t>::max();

    size_t index = TIMED_OUT;  // the signal, counted from 0 in the order given
    bool gone = false;         // that signal died (its emitter was freed) instead of emitting

    bool timed_out() const { return index == TIMED_OUT; }
};

namespace detail {
// A one-shot timer on the owner's tree, following its process mode; null outside a tree.
std::shared_ptr<TreeTimer> start_time_out(Node* owner, double seconds);
}  // namespace detail

// Waits for the first of several signals to emit (or die), for `seconds` at most, following the
// owner's process mode like wait_seconds; for tests and tools. Outside a tree the time is out at
// once. Made by wait_first and owned by the waiting frame; its connections die with it.
template <class... Signals>
class FirstSignalAwaiter {
public:
    FirstSignalAwaiter(Node* owner, double seconds, Signals&... signals)
        : signals_(&signals...), timer_(detail::start_time_out(owner, seconds)) {}
    FirstSignalAwaiter(const FirstSignalAwaiter&) = delete;

    bool await_ready() const noexcept { return !timer_; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        routine_ = h.promise().routine;
        resume_at_ = h;
        connect_each(std::index_sequence_for<Signals...>{});
        timer_->timeout.connect_awaiting(
            &anchor_, [this] { finish(FirstSignal{}); }, [this] { finish(FirstSignal{}); });
    }
    FirstSignal await_resume() const { return result_; }

private:
    template <size_t... I>
    void connect_each(std::index_sequence<I...>) {
        (std::get<I>(signals_)->connect_awaiting(
             &anchor_,
             [this](const auto&...) {
                 finish(FirstSignal{I, false});
             },
             [this] {
                 finish(FirstSignal{I, true});
             }),
         ...);
    }
    // The first to come wakes the routine; the others, until it resumes, change nothing.
    void finish(FirstSignal result) {
        if (woken_) return;
        woken_ = true;
        result_ = result;
        detail::wake(routine_, resume_at_);
    }

    std::tuple<Signals*...> signals_;
    std::shared_ptr<TreeTimer> timer_;
    Object anchor_;  // every connection dies with this awaiter
    Routine* routine_ = nullptr;
    std::coroutine_handle<> resume_at_;
    FirstSignal result_;
    bool woken_ = false;
};

// `auto first = co_await wait_first(this, 2.0, panel->closed, panel->chosen);`
template <class... Signals>
FirstSignalAwaiter<Signals...> wait_first(Node* owner, double seconds, Signals&... signals) {
    return FirstSignalAwaiter<Signals...>(owner, seconds, signals...);
}

}  // namespace engine
