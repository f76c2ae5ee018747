/*
 * Reads the system's local time and turns calendar fields into a plain count of seconds.
 */
#include "engine/platform/local_clock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t LocalClock::system_now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    // If the conversion fails, the uncorrected UTC count is returned instead.
    if (::localtime_r(&t, &local) == nullptr) return static_cast<int64_t>(t);
    return seconds_of(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min,
                      local.tm_sec);
}

int64_t LocalClock::seconds_of(int year, unsigned month, unsigned day, int hour, int minute,
                               int second) {
    using namespace std::chrono;
    // Counts whole days since 1970-01-01: 1970-01-02 at 01:00 is 1 * 86400 + 3600 = 90000.
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                        std::chrono::day{day}};
    return static_cast<int64_t>(date.time_since_epoch().count()) * 86400 + hour * 3600 +
           minute * 60 + second;
}

}  // namespace engine
