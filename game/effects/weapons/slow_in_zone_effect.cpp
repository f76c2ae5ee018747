/*
 * Duplicates the effect as its own class, so the copy keeps its id and its empty argument list.
 */
#include "game/effects/weapons/slow_in_zone_effect.h"

namespace game {

std::shared_ptr<Effect> SlowInZoneEffect::duplicate() const {
    auto copy = std::make_shared<SlowInZoneEffect>();
    copy_authored_fields(*copy);
    return copy;
}

}  // namespace game
