#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/call_queue.h"
#include "engine/core/inline_callback.h"
#include "engine/core/object.h"
#include "engine/core/scoped_connection.h"

namespace engine {

enum ConnectFlags : unsigned {
    CONNECT_DEFAULT = 0,
    CONNECT_ONE_SHOT = 1,  // disconnected before its first call
    CONNECT_DEFERRED = 2,  // the call is queued for the end of the step on the receiver's tree
};

using ConnectionId = uint64_t;

namespace detail {

// Identifies a (receiver, method) pair so that "connect unless connected" and
// "disconnect this method" work. Member function pointers are compared by their bytes.
struct MethodKey {
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const MethodKey& o) const {
        return type && o.type && *type == *o.type && bytes == o.bytes;
    }
};

template <class M>
MethodKey method_key(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey::bytes));
    MethodKey key;
    key.type = &typeid(M);
    std::memcpy(key.bytes.data(), &method, sizeof(M));
    return key;
}

}  // namespace detail

// A typed signal. Listeners are called synchronously, in connection order. A listener
// disconnected during an emission, before its turn, is skipped; one connected during an
// emission first hears the next one. Listeners may free nodes, even the emitter, while the
// signal is being emitted.
//
// A signal lives inside its emitter, as a member, and its connections live inside it: each drops
// when its receiver (or owner) dies, and all go with the signal. Callers keep a ConnectionId or
// a ScopedConnection, never the signal of an object that may be freed meanwhile.
//
// The connections form a chain, each holding its callable, so that an emission walks them in
// place: nothing is copied or allocated to call them. None is unlinked while an emission runs;
// a signal destroyed by one of its listeners leaves its chain to the outermost emission, which
// frees it once the listener has returned. An unlinked connection's record is kept by the signal
// for its next connection, and a method's connection keeps its receiver and method in the
// record: a signal connected and disconnected again and again (a pooled node's) allocates
// nothing once it has had as many connections at a time as it needs.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        EmitFrame* outermost = nullptr;
        for (EmitFrame* f = frames_; f; f = f->prev) {
            f->destroyed = true;
            outermost = f;
        }
        tell_waiters_gone();
        if (outermost) {
            outermost->orphans = std::move(head_);
        } else {
            free_chain(std::move(head_));
        }
        free_chain(std::move(spares_));
    }

    // Connects a method of `receiver`. Extra `bound` values are passed after the signal's own.
    // Connecting the same receiver and method again keeps the first connection.
    template <class Obj, class Cls, class R, class... Params, class... Bound>
    ConnectionId connect(Obj* receiver, R (Cls::*method)(Params...), unsigned flags = 0,
                         Bound... bound) {
        static_assert(std::is_base_of_v<Cls, Obj>, "method must belong to the receiver");
        static_assert(std::is_base_of_v<Object, Obj>, "receivers are engine objects");
        auto key = detail::method_key(method);
        if (auto* existing = find(receiver, key)) return existing->id;
        return add(
            receiver, receiver ? receiver->life_token() : nullptr, key,
            [receiver, method, bound...](const Args&... args) {
                (receiver->*method)(args..., bound...);
            },
            flags);
    }

    template <class Obj, class Cls, class R, class... Params, class... Bound>
    ConnectionId connect(Obj* receiver, R (Cls::*method)(Params...) const, unsigned flags = 0,
                         Bound... bound) {
        static_assert(std::is_base_of_v<Cls, Obj>, "method must belong to the receiver");
        auto key = detail::method_key(method);
        if (auto* existing = find(receiver, key)) return existing->id;
        return add(
            receiver, receiver ? receiver->life_token() : nullptr, key,
            [receiver, method, bound...](const Args&... args) {
                (receiver->*method)(args..., bound...);
            },
            flags);
    }

    // Connects any callable, kept alive by `owner`: the connection drops when the owner dies.
    template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<F&, const Args&...>) ConnectionId
        connect(Object* owner, F&& fn, unsigned flags = 0) {
        return add(owner, owner ? owner->life_token() : nullptr, detail::MethodKey{},
                   std::forward<F>(fn), flags);
    }

    // Connects a callable that no object owns: it stays connected while the returned
    // connection lives. A deferred call is made at once, there being no tree to queue it on.
    template <class F>
    requires(std::is_invocable_v<F&, const Args&...>) [[nodiscard]] ScopedConnection
        connect(std::nullptr_t, F&& fn, unsigned flags = 0) {
        auto life = std::make_shared<LifeToken>();
        add(nullptr, life, detail::MethodKey{}, std::forward<F>(fn), flags);
        return ScopedConnection(std::move(life));
    }

    // For awaiters: a one-shot connection living as long as `anchor`; when the signal dies
    // before emitting, `on_gone` is called instead.
    template <class F>
    void connect_awaiting(Object* anchor, F&& fn, std::function<void()> on_gone) {
        add(anchor, anchor->life_token(), detail::MethodKey{}, std::forward<F>(fn),
            CONNECT_ONE_SHOT);
        tail_->on_gone = std::move(on_gone);
    }

    template <class Obj, class M>
    bool is_connected(Obj* receiver, M method) const {
        return find(receiver, detail::method_key(method)) != nullptr;
    }
    bool is_connected(ConnectionId id) const {
        for (const Slot* s = head_.get(); s; s = s->next.get())
            if (s->id == id && live(*s)) return true;
        return false;
    }

    template <class Obj, class M>
    void disconnect(Obj* receiver, M method) {
        if (auto* s = find(receiver, detail::method_key(method))) remove(*s);
    }
    void disconnect(ConnectionId id) {
        for (Slot* s = head_.get(); s; s = s->next.get()) {
            if (s->id == id && !s->removed) {
                remove(*s);
                return;
            }
        }
    }
    void disconnect_all() {
        for (Slot* s = head_.get(); s; s = s->next.get()) s->removed = true;
        stale_ = true;
        if (!frames_) compact();
    }
    // Keeps only the connections whose receiver (or owner) is `kept`: what a node that is used
    // again does to come back with its own connections alone, without making them anew.
    void disconnect_all_except(const Object* kept) {
        for (Slot* s = head_.get(); s; s = s->next.get()) {
            if (s->receiver == kept && kept) continue;
            s->removed = true;
            stale_ = true;
        }
        if (stale_ && !frames_) compact();
    }

    // Living connections.
    size_t connection_count() const {
        size_t n = 0;
        for (const Slot* s = head_.get(); s; s = s->next.get()) n += live(*s) ? 1 : 0;
        return n;
    }

    void emit(const Args&... args) {
        if (!head_) return;
        EmitFrame frame{frames_};
        frames_ = &frame;
        // Connections made during the emission come after this one.
        const Slot* const last = tail_;
        for (Slot* s = head_.get();; s = s->next.get()) {
            if (live(*s)) {
                if (s->flags & CONNECT_ONE_SHOT) {
                    s->removed = true;
                    stale_ = true;
                }
                if (!(s->flags & CONNECT_DEFERRED) || !defer(*s, args...)) {
                    s->fn(args...);
                    // The signal may be gone: look at nothing of it.
                    if (frame.destroyed) {
                        free_chain(std::move(frame.orphans));
                        return;
                    }
                }
            } else {
                stale_ = true;
            }
            if (s == last) break;
        }
        frames_ = frame.prev;
        if (!frames_ && stale_) compact();
    }

    // For callers about to emit many signals in a row (the physics world's reports), with this
    // signal already fetched: starts fetching the first connection, so that the emission that
    // follows a little later finds it at hand.
    void prefetch_first_connection() const {
        if (head_) __builtin_prefetch(head_.get());
    }

private:
    // What an emission reads comes first.
    struct Slot {
        std::unique_ptr<Slot> next;
        std::shared_ptr<LifeToken> token;  // null: never dies
        InlineCallback<Args...> fn;
        unsigned flags = 0;
        bool removed = false;
        ConnectionId id = 0;
        Object* receiver = nullptr;
        detail::MethodKey key;
        std::shared_ptr<Callback> queued_fn;  // a deferred connection's, shared with its calls
        std::function<void()> on_gone;        // an awaiter's, told when the signal dies first
    };
    struct EmitFrame {
        explicit EmitFrame(EmitFrame* outer) : prev(outer) {}
        EmitFrame* prev;
        bool destroyed = false;
        std::unique_ptr<Slot> orphans;  // the chain of a signal destroyed during the emission
    };

    static bool live(const Slot& s) { return !s.removed && (!s.token || s.token->alive); }

    // One at a time, so that a long chain does not free itself recursively.
    static void free_chain(std::unique_ptr<Slot> chain) {
        while (chain) chain = std::move(chain->next);
    }

    // Empties an unlinked record and keeps it for the next connection.
    void keep_spare(std::unique_ptr<Slot> slot) {
        slot->token.reset();
        slot->fn.reset();
        slot->queued_fn.reset();
        slot->on_gone = nullptr;
        slot->next = std::move(spares_);
        spares_ = std::move(slot);
    }
    std::unique_ptr<Slot> take_spare() {
        if (!spares_) return std::make_unique<Slot>();
        std::unique_ptr<Slot> slot = std::move(spares_);
        spares_ = std::move(slot->next);
        slot->removed = false;
        return slot;
    }

    Slot* find(const Object* receiver, const detail::MethodKey& key) const {
        for (Slot* s = head_.get(); s; s = s->next.get())
            if (s->receiver == receiver && s->key == key && live(*s)) return s;
        return nullptr;
    }

    template <class F>
    ConnectionId add(Object* receiver, std::shared_ptr<LifeToken> life,
                     const detail::MethodKey& key, F&& fn, unsigned flags) {
        // Dead connections are swept when the chain has doubled since the last sweep, so that
        // many listeners connecting again each step (waiting routines) cost no walk each.
        if (!frames_ && length_ >= sweep_at_) compact();
        std::unique_ptr<Slot> slot = take_spare();
        slot->id = ++last_id_;
        slot->receiver = receiver;
        slot->token = std::move(life);
        slot->key = key;
        slot->flags = flags;
        if (flags & CONNECT_DEFERRED) {
            slot->queued_fn = std::make_shared<Callback>(std::forward<F>(fn));
            slot->fn.emplace(
                [queued = slot->queued_fn](const Args&... args) { (*queued)(args...); });
        } else {
            slot->fn.emplace(std::forward<F>(fn));
        }
        Slot* added = slot.get();
        (tail_ ? tail_->next : head_) = std::move(slot);
        tail_ = added;
        ++length_;
        return last_id_;
    }

    void remove(Slot& s) {
        s.removed = true;
        stale_ = true;
        if (!frames_) compact();
    }

    // Unlinks the dead connections; never during an emission.
    void compact() {
        Slot* last = nullptr;
        size_t length = 0;
        for (std::unique_ptr<Slot>* link = &head_; *link;) {
            if (!live(**link)) {
                std::unique_ptr<Slot> dead = std::move(*link);
                *link = std::move(dead->next);
                keep_spare(std::move(dead));
                continue;
            }
            last = link->get();
            ++length;
            link = &(*link)->next;
        }
        tail_ = last;
        length_ = length;
        sweep_at_ = std::max<size_t>(8, 2 * length);
        stale_ = false;
    }

    // Wakes the routines waiting on this dying signal, with nothing.
    void tell_waiters_gone() {
        // Counts as an emission, so that nothing is unlinked while they are told.
        EmitFrame frame{frames_};
        frames_ = &frame;
        for (Slot* s = head_.get(); s; s = s->next.get()) {
            if (!s->on_gone || !live(*s)) continue;
            s->removed = true;
            auto gone = std::move(s->on_gone);
            gone();
        }
    }

    // Queues the call on the receiver's tree; false when the receiver has none, in which case
    // the call is made at once.
    bool defer(Slot& s, const Args&... args) {
        CallQueue* queue = s.receiver ? s.receiver->call_queue() : nullptr;
        if (!queue) return false;
        queue->push(
            [fn = s.queued_fn, values = std::make_tuple(args...)] { std::apply(*fn, values); },
            s.token);
        return true;
    }

    std::unique_ptr<Slot> head_;
    std::unique_ptr<Slot> spares_;  // records of unlinked connections, for the next ones
    Slot* tail_ = nullptr;
    EmitFrame* frames_ = nullptr;
    size_t length_ = 0;  // connections in the chain, dead ones included
    size_t sweep_at_ = 8;
    ConnectionId last_id_ = 0;
    bool stale_ = false;  // the chain holds connections known to be dead
};

}  // namespace engine
