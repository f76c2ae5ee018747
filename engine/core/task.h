#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/emission.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class Node;
class Routine;
class SceneTree;

// A routine: a coroutine that can wait for a signal, a frame or some seconds while the game
// runs on. Write it as a function returning Task<> and start it with `Node::start`; the node
// owns it from then on, and freeing the node destroys the routine where it waits, so it never
// resumes. A routine that waits is resumed by the tree at the end of the step in which it was
// woken, in wake order, never inside the emission that woke it. A wait on a signal that dies
// first (its emitter freed) wakes the same way, with a gone Emission. Outside a tree there is no
// end of step: such a routine resumes at once, inside the emission or the signal's destruction.
// The caller keeps nothing of a started task.
//
// A Task<T> may also be awaited by another routine (`T v = co_await sub_task();`); it then
// belongs to the awaiting routine.
//
// Take parameters by value, never write a capturing lambda as a coroutine (its captures die at
// the first suspension), and bind any lambda used inside a co_await expression to a named local
// first (GCC 12 destroys such temporaries too early).
template <class T = void>
class Task;

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    Routine* routine = nullptr;  // the routine this frame runs in, when started by a node

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting a task runs it as part of the awaiting routine.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        h_.promise().continuation = parent;
        h_.promise().routine = parent.promise().routine;
        return h_;
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) return std::move(*h_.promise().value);
    }

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// One running routine. Node::start makes it and the node owns it: it is deleted when it ends or
// with the node (by itself, if the node dies while it runs). A tree keeps account of the
// routines started in it. Internal to the engine: game code uses Node::start.
class Routine {
public:
    Routine(Node* owner, Task<> task);
    ~Routine();
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    // Runs the routine until it first waits.
    void start();
    // Marks `h` (a frame of this routine) ready; the tree resumes it at the end of the step.
    void wake(std::coroutine_handle<> h);
    bool done() const { return task_.done(); }
    Node* owner() const { return owner_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }
    // Called by the owner when it dies while this routine is running: the routine is then
    // destroyed as soon as it returns control.
    void orphan();
    bool running() const { return running_; }

private:
    friend class SceneTree;
    void resume(std::coroutine_handle<> h);

    Node* owner_;
    Task<> task_;
    SceneTree* tree_ = nullptr;  // the tree it was started in, which keeps account of it
    size_t tree_slot_ = 0;       // its place in that tree's account
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    bool running_ = false;
    bool orphaned_ = false;
};

namespace detail {
// Resumes a woken frame: in its routine's turn at the end of the step, or at once for a task that
// no node started.
inline void wake(Routine* routine, std::coroutine_handle<> h) {
    if (routine) {
        routine->wake(h);
    } else {
        h.resume();
    }
}
}  // namespace detail

// Waits for the next emission of a signal and gives it as an Emission: its values, or none when
// the signal died first (its emitter was freed). Made by `co_await signal` and owned by the
// waiting frame, which it outlives never: its connection dies with it.
template <class... Args>
class SignalAwaiter {
public:
    explicit SignalAwaiter(Signal<Args...>& s) : signal_(&s) {}
    SignalAwaiter(const SignalAwaiter&) = delete;
    SignalAwaiter(SignalAwaiter&& o) noexcept : signal_(o.signal_) {}

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Routine* routine = h.promise().routine;
        std::coroutine_handle<> resume_at = h;
        signal_->connect_awaiting(
            &anchor_,
            [this, routine, resume_at](const Args&... args) {
                result_ = Emission<Args...>::of(args...);
                detail::wake(routine, resume_at);
            },
            [routine, resume_at] { detail::wake(routine, resume_at); });
    }
    Emission<Args...> await_resume() { return std::move(result_); }

private:
    Signal<Args...>* signal_;
    Object anchor_;             // the connection dies with this awaiter
    Emission<Args...> result_;  // gone until the signal emits
};

// `co_await some_signal` waits for its next emission, or for the signal to die.
template <class... Args>
SignalAwaiter<Args...> operator co_await(Signal<Args...>& s) {
    return SignalAwaiter<Args...>(s);
}

}  // namespace engine
