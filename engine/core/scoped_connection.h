#pragma once

#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace engine {

// A listener's hold on a connection that no object owns: `Signal::connect(nullptr, ...)` makes
// one, and the connection lasts until this is destroyed or `disconnect` is called. Keep it beside
// what the listener uses (a test's locals, a tool's state); it may outlive the signal, and then
// holds nothing.
class [[nodiscard]] ScopedConnection {
public:
    ScopedConnection() = default;
    explicit ScopedConnection(std::shared_ptr<LifeToken> token) : token_(std::move(token)) {}
    ScopedConnection(ScopedConnection&& o) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            disconnect();
            token_ = std::move(o.token_);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { disconnect(); }

    void disconnect() {
        if (token_) token_->alive = false;
        token_.reset();
    }

private:
    std::shared_ptr<LifeToken> token_;  // the connection's life: cleared, it is dead
};

}  // namespace engine
