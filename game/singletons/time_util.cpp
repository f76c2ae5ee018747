#include "game/singletons/time_util.h"

#include <algorithm>
#include <cstdio>

namespace game {

std::string TimeUtil::formatTimeHMS(int64_t seconds) {
    const int64_t s = std::max<int64_t>(seconds, 0);
    const int64_t hours = s / 3600;
    const int64_t minutes = (s % 3600) / 60;
    const int64_t rest = s % 60;
    char buffer[32];
    if (hours > 0) {
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(rest));
    } else {
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(minutes),
                      static_cast<long long>(rest));
    }
    return buffer;
}

std::string TimeUtil::formatTimeD(int64_t seconds) {
    return std::to_string(std::max<int64_t>(seconds, 0) / 86400) + "d";
}

}  // namespace game
