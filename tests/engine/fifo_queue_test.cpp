#include "engine/core/fifo_queue.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

// Runs of pushes and pops, the queue filling, draining and moving along its storage, each step
// compared with a deque: the order, the front, the indexed elements and the size stay the same.
TEST(FifoQueueTest, KeepsFirstInFirstOutThroughFillingDrainingAndMovingAlong) {
    struct Run {
        int pushes;
        int pops;
    };
    const Run runs[] = {{5, 2}, {7, 9}, {1, 0}, {16, 3}, {3, 12}, {40, 20}, {2, 23}, {9, 9}};
    engine::FifoQueue<int> queue;
    std::deque<int> expected;
    int next = 0;
    for (const Run& run : runs) {
        SCOPED_TRACE(next);
        for (int i = 0; i < run.pushes; ++i) {
            queue.push_back(next);
            expected.push_back(next++);
        }
        for (int i = 0; i < run.pops && !expected.empty(); ++i) {
            ASSERT_EQ(queue.front(), expected.front());
            queue.pop_front();
            expected.pop_front();
        }
        ASSERT_EQ(queue.size(), expected.size());
        ASSERT_EQ(queue.empty(), expected.empty());
        EXPECT_EQ(std::vector<int>(queue.begin(), queue.end()),
                  std::vector<int>(expected.begin(), expected.end()));
        for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(queue[i], expected[i]);
    }
}

// A popped element lets go of what it holds at once, as a deque's would.
TEST(FifoQueueTest, APoppedElementIsReleasedAtOnce) {
    engine::FifoQueue<std::shared_ptr<int>> queue;
    auto held = std::make_shared<int>(1);
    queue.push_back(held);
    queue.push_back(std::make_shared<int>(2));
    ASSERT_EQ(held.use_count(), 2);
    queue.pop_front();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(*queue.front(), 2);
}

}  // namespace
