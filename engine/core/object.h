#pragma once

#include <memory>

namespace engine {

class CallQueue;

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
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
    // Where deferred calls to this object go; objects outside a scene tree have none.
    virtual CallQueue* call_queue() const { return nullptr; }

private:
    std::shared_ptr<LifeToken> life_;
};

// A weak reference to an object: `get()` gives the object while it lives and null afterwards.
// Handles are cheap to copy and safe to keep anywhere.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Handle(T* obj)             // NOLINT(google-explicit-constructor)
        : token_(obj ? obj->life_token() : nullptr), ptr_(obj) {}
    template <class U>
    Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor)
        : token_(other.token()), ptr_(other.get_unchecked()) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool is_valid() const { return get() != nullptr; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

    // Two handles are equal when they were made from the same object, alive or not.
    bool operator==(const Handle& o) const { return ptr_ == o.ptr_ && token_ == o.token_; }

    const std::shared_ptr<LifeToken>& token() const { return token_; }
    T* get_unchecked() const { return ptr_; }

private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

template <class T>
Handle<T> handle_of(T* obj) {
    return Handle<T>(obj);
}

}  // namespace engine
