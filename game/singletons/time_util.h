#pragma once

#include <cstdint>
#include <string>

namespace game {

// Countdown texts of the menus.
class TimeUtil {
public:
    // "1:05:09" from an hour on, else "19:59"; a negative span reads as 0.
    static std::string formatTimeHMS(int64_t seconds);
    // The whole days of a span: "29d"; a negative span reads as 0.
    static std::string formatTimeD(int64_t seconds);
};

}  // namespace game
