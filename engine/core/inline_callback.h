#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// A callable kept in its holder's own memory: what a signal's connection record calls. A method
// and its receiver, with a few bound values, or a small lambda take no heap; a larger callable
// is kept on the heap. The holder never moves it (connection records stay where they were
// made), so the callable need only be callable and destructible.
template <class... Args>
class InlineCallback {
public:
    static constexpr size_t ROOM = 32;

    InlineCallback() = default;
    InlineCallback(const InlineCallback&) = delete;
    InlineCallback& operator=(const InlineCallback&) = delete;
    ~InlineCallback() { reset(); }

    template <class F>
    void emplace(F&& fn) {
        using Fn = std::decay_t<F>;
        reset();
        if constexpr (sizeof(Fn) <= ROOM && alignof(Fn) <= alignof(std::max_align_t)) {
            ::new (static_cast<void*>(room_)) Fn(std::forward<F>(fn));
            call_ = [](void* room, const Args&... args) { (*static_cast<Fn*>(room))(args...); };
            destroy_ = [](void* room) { static_cast<Fn*>(room)->~Fn(); };
        } else {
            Fn* held = new Fn(std::forward<F>(fn));
            std::memcpy(room_, &held, sizeof held);
            call_ = [](void* room, const Args&... args) { (*held_in<Fn>(room))(args...); };
            destroy_ = [](void* room) { delete held_in<Fn>(room); };
        }
    }

    void reset() {
        if (!destroy_) return;
        auto destroy = destroy_;
        call_ = nullptr;
        destroy_ = nullptr;
        destroy(room_);
    }

    void operator()(const Args&... args) { call_(room_, args...); }
    explicit operator bool() const { return call_ != nullptr; }

private:
    template <class Fn>
    static Fn* held_in(void* room) {
        Fn* held = nullptr;
        std::memcpy(&held, room, sizeof held);
        return held;
    }

    alignas(std::max_align_t) unsigned char room_[ROOM]{};
    void (*call_)(void*, const Args&...) = nullptr;
    void (*destroy_)(void*) = nullptr;
};

}  // namespace engine
