#include "game/singletons/meta_clock.h"

#include "engine/engine.h"
#include "game/singletons/data/other_data.h"

namespace game {

namespace {

// Floor division, so that readings before 1970 still fall into their own day.
int64_t day_start(int64_t seconds) {
    int64_t days = seconds / MetaTime::UNIX_DAY;
    if (seconds % MetaTime::UNIX_DAY < 0) --days;
    return days * MetaTime::UNIX_DAY;
}

}  // namespace

int64_t MetaClock::offset() const {
    const OtherData* other = other_data_.get(*this);
    return other ? other->get_TestInfo().global_time_span : 0;
}

MetaTime MetaClock::read() const {
    const int64_t local = engine_of(*this).clock().now();
    const int64_t span = offset();
    return {local + span, day_start(local) + span};
}

}  // namespace game
