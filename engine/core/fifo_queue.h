#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A first-in first-out queue on one vector that keeps its room: once it has held its most,
// pushing and popping allocate nothing. (A std::deque allocates and frees a block every few
// elements as a queue moves through it, which a queue fed every frame pays for every frame.)
template <class T>
class FifoQueue {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    bool empty() const { return head_ == items_.size(); }
    size_t size() const { return items_.size() - head_; }
    T& front() { return items_[head_]; }
    const T& front() const { return items_[head_]; }
    // The element `i` places after the oldest.
    const T& operator[](size_t i) const { return items_[head_ + i]; }
    const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    const_iterator end() const { return items_.end(); }

    void push_back(T item) {
        // The popped places at the front are taken back before the vector would grow.
        if (head_ > 0 && items_.size() == items_.capacity()) compact();
        items_.push_back(std::move(item));
    }

    void pop_front() {
        items_[head_] = T();
        if (++head_ == items_.size()) clear();
    }

    void clear() {
        items_.clear();
        head_ = 0;
    }

private:
    void compact() {
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }

    std::vector<T> items_;
    size_t head_ = 0;  // the oldest element's place
};

}  // namespace engine
