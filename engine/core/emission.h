#pragma once

#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

template <class... Args>
struct EmittedValue {
    using type = std::tuple<Args...>;
};
template <class A>
struct EmittedValue<A> {
    using type = A;
};

// Stops the program: a routine read the values of a signal that died without emitting.
[[noreturn]] void read_gone_emission();

}  // namespace detail

// What a routine's `co_await signal` gives back: the emission's values, or none when the signal
// died first (its emitter was freed). Test it before reading:
//
//     auto choice = co_await panel->chosen;
//     if (!choice) co_return;  // the panel is gone
//     pick(*choice);
//
// A signal of one argument gives that value, one of several a tuple
// (`auto [id, text] = *answer;`). Reading the values of a gone emission stops the program with a
// line saying so. It is a plain value: keep it as long as needed.
template <class... Args>
class Emission {
public:
    using Value = typename detail::EmittedValue<std::decay_t<Args>...>::type;

    // A gone emission.
    Emission() = default;
    static Emission of(const Args&... args) {
        Emission e;
        e.value_.emplace(args...);
        return e;
    }

    bool fired() const { return value_.has_value(); }
    bool gone() const { return !value_.has_value(); }
    explicit operator bool() const { return fired(); }

    const Value& operator*() const& {
        if (!value_) detail::read_gone_emission();
        return *value_;
    }
    // From a temporary (`*co_await signal`) the values are moved out, never referred to.
    Value operator*() && {
        if (!value_) detail::read_gone_emission();
        return std::move(*value_);
    }
    const Value* operator->() const { return &**this; }

private:
    std::optional<Value> value_;
};

// A signal without arguments: only whether it fired or died.
template <>
class Emission<> {
public:
    Emission() = default;
    static Emission of() {
        Emission e;
        e.fired_ = true;
        return e;
    }

    bool fired() const { return fired_; }
    bool gone() const { return !fired_; }
    explicit operator bool() const { return fired_; }

private:
    bool fired_ = false;
};

}  // namespace engine
