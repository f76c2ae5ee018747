#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Calls to run later, at the end of the current step, in the order they were queued. A call
// tagged with a target is skipped when that target has died in the meantime.
// The scene tree owns one; nodes reach it through their tree.
class CallQueue {
public:
    void push(std::function<void()> fn, std::shared_ptr<LifeToken> target = nullptr);
    // Runs queued calls, including those queued while running, until none is left.
    // Returns how many ran.
    size_t flush();
    bool empty() const { return pending_.empty(); }
    size_t size() const { return pending_.size(); }
    void clear() { pending_.clear(); }

private:
    struct Call {
        std::function<void()> fn;
        std::shared_ptr<LifeToken> target;
    };
    std::vector<Call> pending_;
    std::vector<Call> spare_;  // keeps a batch's capacity for the next flush
};

}  // namespace engine
