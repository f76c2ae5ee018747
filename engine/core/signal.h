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
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (EmitFrame* f = frames_; f; f = f->prev) f->destroyed = true;
        tell_waiters_gone();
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
        Callback fn = [receiver, method, bound...](const Args&... args) {
            (receiver->*method)(args..., bound...);
        };
        return add(receiver, receiver ? receiver->life_token() : nullptr, key, std::move(fn),
                   flags);
    }

    template <class Obj, class Cls, class R, class... Params, class... Bound>
    ConnectionId connect(Obj* receiver, R (Cls::*method)(Params...) const, unsigned flags = 0,
                         Bound... bound) {
        static_assert(std::is_base_of_v<Cls, Obj>, "method must belong to the receiver");
        auto key = detail::method_key(method);
        if (auto* existing = find(receiver, key)) return existing->id;
        Callback fn = [receiver, method, bound...](const Args&... args) {
            (receiver->*method)(args..., bound...);
        };
        return add(receiver, receiver ? receiver->life_token() : nullptr, key, std::move(fn),
                   flags);
    }

    // Connects any callable, kept alive by `owner`: the connection drops when the owner dies.
    template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<F&, const Args&...>) ConnectionId
        connect(Object* owner, F&& fn, unsigned flags = 0) {
        return add(owner, owner ? owner->life_token() : nullptr, detail::MethodKey{},
                   Callback(std::forward<F>(fn)), flags);
    }

    // Connects a callable that no object owns: it stays connected while the returned
    // connection lives. A deferred call is made at once, there being no tree to queue it on.
    template <class F>
    requires(std::is_invocable_v<F&, const Args&...>) [[nodiscard]] ScopedConnection
        connect(std::nullptr_t, F&& fn, unsigned flags = 0) {
        auto life = std::make_shared<LifeToken>();
        add(nullptr, life, detail::MethodKey{}, Callback(std::forward<F>(fn)), flags);
        return ScopedConnection(std::move(life));
    }

    // For awaiters: a one-shot connection living as long as `anchor`; when the signal dies
    // before emitting, `on_gone` is called instead.
    void connect_awaiting(Object* anchor, Callback fn, std::function<void()> on_gone) {
        add(anchor, anchor->life_token(), detail::MethodKey{}, std::move(fn), CONNECT_ONE_SHOT);
        slots_.back()->on_gone = std::move(on_gone);
    }

    template <class Obj, class M>
    bool is_connected(Obj* receiver, M method) const {
        return find(receiver, detail::method_key(method)) != nullptr;
    }
    bool is_connected(ConnectionId id) const {
        for (auto& s : slots_)
            if (s->id == id && live(*s)) return true;
        return false;
    }

    template <class Obj, class M>
    void disconnect(Obj* receiver, M method) {
        if (auto* s = find(receiver, detail::method_key(method))) remove(*s);
    }
    void disconnect(ConnectionId id) {
        for (auto& s : slots_)
            if (s->id == id && !s->removed) remove(*s);
    }
    void disconnect_all() {
        for (auto& s : slots_) remove(*s);
    }

    // Living connections.
    size_t connection_count() const {
        size_t n = 0;
        for (auto& s : slots_) n += live(*s) ? 1 : 0;
        return n;
    }

    void emit(const Args&... args) {
        EmitFrame frame{frames_};
        frames_ = &frame;
        const size_t count = slots_.size();
        for (size_t i = 0; i < count; ++i) {
            Slot& s = *slots_[i];
            if (!live(s)) continue;
            if (s.flags & CONNECT_ONE_SHOT) s.removed = true;
            if ((s.flags & CONNECT_DEFERRED) && defer(s, args...)) continue;
            // The callback may destroy this signal; keep what it needs alive and look at
            // nothing of ours afterwards unless the signal survived.
            auto keep = s.fn_holder;
            (*keep)(args...);
            if (frame.destroyed) return;
        }
        frames_ = frame.prev;
        if (!frames_) compact();
    }

private:
    struct Slot {
        ConnectionId id = 0;
        Object* receiver = nullptr;
        std::shared_ptr<LifeToken> token;  // null: never dies
        detail::MethodKey key;
        std::shared_ptr<Callback> fn_holder;
        std::function<void()> on_gone;  // an awaiter's, told when the signal dies first
        unsigned flags = 0;
        bool removed = false;
    };
    struct EmitFrame {
        EmitFrame* prev = nullptr;
        bool destroyed = false;
    };

    static bool live(const Slot& s) { return !s.removed && (!s.token || s.token->alive); }

    Slot* find(const Object* receiver, const detail::MethodKey& key) const {
        for (auto& s : slots_)
            if (s->receiver == receiver && s->key == key && live(*s)) return s.get();
        return nullptr;
    }

    ConnectionId add(Object* receiver, std::shared_ptr<LifeToken> life,
                     const detail::MethodKey& key, Callback fn, unsigned flags) {
        // Dead slots are swept when the list has doubled since the last sweep, so that many
        // listeners connecting again each step (waiting routines) cost no scan each.
        if (!frames_ && slots_.size() >= sweep_at_) compact();
        auto slot = std::make_unique<Slot>();
        slot->id = ++last_id_;
        slot->receiver = receiver;
        slot->token = std::move(life);
        slot->key = key;
        slot->fn_holder = std::make_shared<Callback>(std::move(fn));
        slot->flags = flags;
        slots_.push_back(std::move(slot));
        return last_id_;
    }

    void remove(Slot& s) {
        s.removed = true;
        if (!frames_) compact();
    }

    void compact() {
        std::erase_if(slots_, [](const std::unique_ptr<Slot>& s) { return !live(*s); });
        sweep_at_ = std::max<size_t>(8, 2 * slots_.size());
    }

    // Wakes the routines waiting on this dying signal, with nothing.
    void tell_waiters_gone() {
        // Counts as an emission, so that nothing is compacted away while they are told.
        EmitFrame frame{frames_};
        frames_ = &frame;
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& s = *slots_[i];
            if (!s.on_gone || !live(s)) continue;
            s.removed = true;
            auto gone = std::move(s.on_gone);
            gone();
        }
    }

    // Queues the call on the receiver's tree; false when the receiver has none, in which case
    // the call is made at once.
    bool defer(Slot& s, const Args&... args) {
        CallQueue* queue = s.receiver ? s.receiver->call_queue() : nullptr;
        if (!queue) return false;
        queue->push(
            [fn = s.fn_holder, values = std::make_tuple(args...)] { std::apply(*fn, values); },
            s.token);
        return true;
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    EmitFrame* frames_ = nullptr;
    size_t sweep_at_ = 8;
    ConnectionId last_id_ = 0;
};

}  // namespace engine
