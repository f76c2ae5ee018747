#include "game/singletons/data/zone_info.h"

#include "engine/math/rounding.h"

namespace game {

std::shared_ptr<ZoneItemInfo> ZoneInfo::get_zone_data(double character_id, bool create) {
    static constexpr const char* SHARED_KEY = "10001";
    if (auto found = zone_map.find(SHARED_KEY)) return found;
    if (!create) return nullptr;
    auto record = std::make_shared<ZoneItemInfo>();
    record->character_id = engine::to_whole(character_id);
    record->max_zone_id = 1;
    record->selected_zone_id = 1;
    zone_map.set(SHARED_KEY, record);
    return record;
}

}  // namespace game
