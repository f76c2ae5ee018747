#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class CallQueue;

// Shared between an object and every handle to it; cleared when the object is destroyed. The
// generation counts the object's uses: a node kept for use again (see ScenePool) starts a new
// one, and the handles taken during an earlier use go stale.
struct LifeToken {
    bool alive = true;
    uint32_t generation = 0;
};

// Base of everything that signals may target and handles may point to. An object knows when it
// dies: its life token is cleared in the destructor, so handles and connections to it go dead
// instead of dangling. Objects are not copyable.
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& life_token() const { return life_; }
    // Starts a new use of the object: handles taken so far give null from now on, as if it had
    // died. Connections (and deferred calls) follow its life only: they are kept.
    void begin_new_use() { ++life_->generation; }
    // Where deferred calls to this object go; objects outside a scene tree have none.
    virtual CallQueue* call_queue() const { return nullptr; }

private:
    std::shared_ptr<LifeToken> life_;
};

// A weak reference to an object: `get()` gives the object while it lives (in the use it was
// taken in: see Object::begin_new_use) and null afterwards. Handles are cheap to copy and safe
// to keep anywhere.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Handle(T* obj)             // NOLINT(google-explicit-constructor)
        : token_(obj ? obj->life_token() : nullptr),
          ptr_(obj),
          generation_(token_ ? token_->generation : 0) {}
    template <class U>
    Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor)
        : token_(other.token()), ptr_(other.get_unchecked()), generation_(other.generation()) {}

    T* get() const {
        return token_ && token_->alive && token_->generation == generation_ ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool is_valid() const { return get() != nullptr; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
        generation_ = 0;
    }

    // Two handles are equal when they were made from the same object in the same use, alive or
    // not.
    bool operator==(const Handle& o) const {
        return ptr_ == o.ptr_ && token_ == o.token_ && generation_ == o.generation_;
    }

    const std::shared_ptr<LifeToken>& token() const { return token_; }
    T* get_unchecked() const { return ptr_; }
    uint32_t generation() const { return generation_; }

private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
    uint32_t generation_ = 0;
};

template <class T>
Handle<T> handle_of(T* obj) {
    return Handle<T>(obj);
}

}  // namespace engine
