#include "engine/core/call_queue.h"

#include <utility>

namespace engine {

void CallQueue::push(std::function<void()> fn, std::shared_ptr<LifeToken> target) {
    pending_.push_back(Call{std::move(fn), std::move(target)});
}

size_t CallQueue::flush() {
    size_t ran = 0;
    while (!pending_.empty()) {
        std::vector<Call> batch;
        batch.swap(spare_);
        batch.swap(pending_);
        // Calls queued while this batch runs land in pending_ and run in the next round,
        // which keeps the overall order of queueing.
        for (auto& call : batch) {
            if (call.target && !call.target->alive) continue;
            call.fn();
            ++ran;
        }
        batch.clear();
        if (spare_.capacity() < batch.capacity()) spare_.swap(batch);
    }
    return ran;
}

}  // namespace engine
