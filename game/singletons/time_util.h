#pragma once

#include <cstdint>
#include <string>

namespace game {

// The countdown texts of the menus, from a span of whole seconds. Minutes and seconds have two
// digits, hours and days none to spare; a negative span reads as 0.
class TimeUtil {
public:
    // "1:02:05" from an hour on, else "02:05".
    static std::string formatTimeHMS(int64_t ticks);
    // "1d1h01m" beyond 24 hours, "24h00m00s" from one hour up to 24, else "00m59s".
    static std::string formatTimeHMS2(int64_t ticks);
    // Hours, minutes and seconds of two digits each: "02:05:09", "30:00:00".
    static std::string formatTimeHHMMSS(int64_t ticks);
    // Whole days: "1d".
    static std::string formatTimeD(int64_t ticks);
    // Whole days and the hours left: "1d23h".
    static std::string formatTimeDH(int64_t ticks);
};

}  // namespace game
