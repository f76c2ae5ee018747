#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "game/singletons/service_access.h"

namespace game {

class OtherData;

// One reading of the meta clock. Its stamps are meta timestamps and agree with each other,
// since they all come from the same reading.
struct MetaTime {
    static constexpr int64_t UNIX_HOUR = 3600;
    static constexpr int64_t UNIX_DAY = 86400;
    // The meta game's days turn over at 06:00.
    static constexpr int64_t MORNING = 6 * UNIX_HOUR;

    int64_t now = 0;
    int64_t clock0 = 0;  // today's midnight

    int64_t next_clock0() const { return clock0 + UNIX_DAY; }
    int64_t today_morning() const { return clock0 + MORNING; }
    // The next 06:00: today's while it is still ahead of now, else tomorrow's.
    int64_t next_morning() const {
        return today_morning() > now ? today_morning() : next_clock0() + MORNING;
    }
};

// The meta game's clock: whole seconds of the device's local date and time counted as if they
// were UTC, plus the debug offset `global_time_span` of the other-data test record. Midnight is
// today's local date at 00:00 read the same way, plus the same offset. It is the only service
// that reads the device clock (the engine's, which tests set); App's clock operations and the
// other-data service's day check read this one. It answers from the start: until the
// other-data service exists, the offset is 0.
class MetaClock : public engine::Node {
public:
    MetaClock() : engine::Node("MetaClock") {}

    MetaTime read() const;
    int64_t now() const { return read().now; }
    // The debug offset in seconds.
    int64_t offset() const;

private:
    CachedService<OtherData> other_data_;
};

}  // namespace game
