#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The device's wall clock as the game's calendar rules read it: the local calendar date and
// time of day, counted in whole seconds since 1970-01-01 00:00:00 as though that local time
// were UTC (no time-zone correction). It follows the system's clock unless it has been set;
// a set clock stands still until it is set or advanced again, so tests and tools can put the
// device at any date and move it by hand.
class LocalClock {
public:
    LocalClock() = default;
    explicit LocalClock(std::optional<int64_t> set_reading) : set_(set_reading) {}

    // The current reading: the set one, else the system's.
    int64_t now() const { return set_ ? *set_ : system_now(); }
    // Stops the clock at `seconds`.
    void set(int64_t seconds) { set_ = seconds; }
    // Moves the clock by `seconds` (back when negative); a clock that follows the system's
    // stops at its moved reading.
    void advance(int64_t seconds) { set_ = now() + seconds; }
    // Follows the system's clock again.
    void follow_system() { set_.reset(); }
    bool is_set() const { return set_.has_value(); }

    // The system's local date and time read as UTC.
    static int64_t system_now();
    // The seconds of a calendar date (proleptic Gregorian) and time of day read as UTC.
    static int64_t seconds_of(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                              int second = 0);

private:
    std::optional<int64_t> set_;
};

}  // namespace engine
