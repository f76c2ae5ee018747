#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/emission.h"
#include "engine/core/signal.h"

namespace test_support {

// Listens to a signal for as long as it lives and records each emission's arguments, in order:
// a signal of one argument records that value, one of several a tuple, one of none only the
// count. Make it a local of the test (`SignalSpy spy(button->pressed);`); it may outlive the
// signal, and keeps what it recorded.
template <class... Args>
class SignalSpy {
public:
    using Value = typename engine::Emission<Args...>::Value;

    explicit SignalSpy(engine::Signal<Args...>& signal)
        : connection_(signal.connect(nullptr, [this](const Args&... args) {
              ++count_;
              emissions_.emplace_back(args...);
          })) {}
    SignalSpy(const SignalSpy&) = delete;
    SignalSpy& operator=(const SignalSpy&) = delete;

    size_t count() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() {
        count_ = 0;
        emissions_.clear();
    }
    // Every emission's arguments, oldest first, and the latest one's (only after an emission).
    const std::vector<Value>& emissions() const { return emissions_; }
    const Value& last() const { return emissions_.back(); }

private:
    size_t count_ = 0;
    std::vector<Value> emissions_;
    engine::ScopedConnection connection_;
};

// A signal without arguments: only how often it was emitted.
template <>
class SignalSpy<> {
public:
    explicit SignalSpy(engine::Signal<>& signal)
        : connection_(signal.connect(nullptr, [this] { ++count_; })) {}
    SignalSpy(const SignalSpy&) = delete;
    SignalSpy& operator=(const SignalSpy&) = delete;

    size_t count() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() { count_ = 0; }

private:
    size_t count_ = 0;
    engine::ScopedConnection connection_;
};

}  // namespace test_support
