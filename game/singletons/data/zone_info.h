#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/variant.h"
#include "game/singletons/data/keyed_records.h"

namespace game {

// The zone progress that every character shares: unlocked and selected zones, best waves and
// the zone chests.
struct ZoneItemInfo {
    int64_t character_id = 0;
    int64_t max_zone_id = 1;
    int64_t selected_zone_id = 0;
    int64_t reward_total_index = 0;
    engine::Dictionary reward_unlocked;  // zone id text to the highest unlocked chest
    engine::Dictionary reward_gained;    // zone id text to the highest claimed chest
    engine::Dictionary max_waves;        // zone id text to the best wave
};

class ZoneInfo {
public:
    // The one shared record, stored under "10001" whatever the id. When there is none and
    // `create` is set, a new one for `character_id` at zone 1 (else null).
    std::shared_ptr<ZoneItemInfo> get_zone_data(double character_id, bool create = true);

private:
    KeyedRecords<ZoneItemInfo> zone_map;
};

}  // namespace game
