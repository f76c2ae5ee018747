#include "game/singletons/data/achievement_info.h"

#include <algorithm>

namespace game {

bool AchievementInfo::get_gained(std::string_view key) const {
    auto item = Dict.find(key);
    return item && item->gained;
}

void AchievementInfo::set_gained(std::string_view key) { Dict.get_or_add(key)->gained = true; }

void AchievementInfo::reset_gained() {
    for (const auto& entry : Dict) entry.second->gained = false;
}

void AchievementInfo::set_persist_event(std::string_view key, int64_t num) {
    event_Dict.set(key, get_persist_event(key) + num);
}

void AchievementInfo::set_stat_event(std::string_view key, int64_t num, bool force) {
    event_Dict.set(key, force ? num : std::max(get_persist_event(key), num));
}

int64_t AchievementInfo::get_persist_event(std::string_view key) const {
    const engine::Variant* v = event_Dict.find(key);
    return v ? v->to_int() : 0;
}

void AchievementInfo::reset_event() {
    for (auto& entry : event_Dict) entry.second = int64_t{0};
}

}  // namespace game
