/*
 * Turns a span of seconds into display text. The clock-like formats go through parts_of(), which
 * raises a negative span to 0 and splits it, and then pick their units by the number of hours; the
 * two day formats clamp and divide on their own. Nothing is kept between calls.
 */
#include "game/singletons/time_util.h"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

constexpr int64_t HOUR = 3600;
constexpr int64_t DAY = 86400;

struct Parts {
    long long hours;    // all of them
    long long minutes;  // within the hour
    long long seconds;  // within the minute
};

// Hours are not wrapped into days: 93784 seconds give 26 hours, 3 minutes and 4 seconds.
Parts parts_of(int64_t ticks) {
    const int64_t t = std::max<int64_t>(ticks, 0);
    return {static_cast<long long>(t / HOUR), static_cast<long long>((t / 60) % 60),
            static_cast<long long>(t % 60)};
}

}  // namespace

std::string TimeUtil::formatTimeHMS(int64_t ticks) {
    const Parts p = parts_of(ticks);
    char buffer[48];
    if (p.hours > 0) {
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", p.hours, p.minutes, p.seconds);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", p.minutes, p.seconds);
    }
    return buffer;
}

std::string TimeUtil::formatTimeHHMMSS(int64_t ticks) {
    const Parts p = parts_of(ticks);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", p.hours, p.minutes, p.seconds);
    return buffer;
}

std::string TimeUtil::formatTimeHMS2(int64_t ticks) {
    const Parts p = parts_of(ticks);
    char buffer[48];
    // Strictly above 24, so 86400 seconds still read "24h00m00s"; the day form starts at 25 full
    // hours, where 90060 seconds give "1d1h01m" and the seconds are dropped.
    if (p.hours > 24) {
        std::snprintf(buffer, sizeof buffer, "%lldd%lldh%02lldm", p.hours / 24, p.hours % 24,
                      p.minutes);
    } else if (p.hours > 0) {
        std::snprintf(buffer, sizeof buffer, "%lldh%02lldm%02llds", p.hours, p.minutes, p.seconds);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02lldm%02llds", p.minutes, p.seconds);
    }
    return buffer;
}

std::string TimeUtil::formatTimeD(int64_t ticks) {
    return std::to_string(std::max<int64_t>(ticks, 0) / DAY) + "d";
}

std::string TimeUtil::formatTimeDH(int64_t ticks) {
    const int64_t t = std::max<int64_t>(ticks, 0);
    // Both divisions round down: 172799 seconds leave 86399 after one day, which is 23 full hours,
    // so "1d23h".
    return std::to_string(t / DAY) + "d" + std::to_string((t % DAY) / HOUR) + "h";
}

}  // namespace game
