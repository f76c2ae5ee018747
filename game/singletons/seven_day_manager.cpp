#include "game/singletons/seven_day_manager.h"

#include "game/singletons/data/other_data.h"
#include "game/singletons/service_access.h"

namespace game {

void SevenDayManager::trigger_task_event(std::string_view key, int64_t num, bool save) {
    auto& other = required_service<OtherData>(*this);
    other.get_SevenDayInfo().set_persist_event(key, num);
    if (save) other.save();
}

void SevenDayManager::trigger_task_event2(std::string_view key, int64_t value) {
    auto& other = required_service<OtherData>(*this);
    other.get_SevenDayInfo().set_stat_event(key, value);
    other.save();
}

int64_t SevenDayManager::get_task_count(std::string_view key) const {
    auto* other = service<OtherData>(*this);
    return other ? other->get_SevenDayInfo().get_persist_event(key) : 0;
}

}  // namespace game
