/*
 * Holds flags and counters in two separate maps, so one key can stand in both without either
 * affecting the other. The persist and stat calls work on the same counter map: one adds to a
 * number, the other sets it, and a key used with both has a single value. Reading an absent key
 * gives false or 0 and creates nothing.
 */
#include "game/singletons/data/achievement_info.h"

#include <algorithm>

#include "game/data/record_fields.h"

namespace game {

namespace {

using A = AchievementItemInfo;

// Both serialize and merge walk this table, so a new field must be listed here to be stored.
constexpr std::array<RecordField<A>, 2> FIELDS = {{
    whole_field<&A::id>("id"),
    flag_field<&A::gained>("gained"),
}};

}  // namespace

engine::Dictionary AchievementItemInfo::serialize() const {
    return serialize_fields(*this, FIELDS);
}

void AchievementItemInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    merge_fields(*this, stored, FIELDS);
}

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
    // With 5 stored, 3 leaves 5 unless forced, when it becomes 3. An absent key counts as 0, so an
    // unforced negative number stores 0.
    event_Dict.set(key, force ? num : std::max(get_persist_event(key), num));
}

int64_t AchievementInfo::get_persist_event(std::string_view key) const {
    const engine::Variant* v = event_Dict.find(key);
    return v ? v->to_int() : 0;
}

void AchievementInfo::reset_event() {
    // Replaces whatever value the key holds, so flags kept among the counters become 0 as well.
    for (auto& entry : event_Dict) entry.second = int64_t{0};
}

engine::Dictionary AchievementInfo::serialize() const {
    engine::Dictionary flags;
    for (const auto& [key, item] : Dict) flags.set(key, item->serialize());
    return {{"Dict", std::move(flags)}, {"event_Dict", event_Dict}};
}

void AchievementInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    Dict.rebuild(stored.get("Dict").as_dict(),
                 [](AchievementItemInfo& item, const engine::Variant& value) {
                     item.deserialize_and_merge(value.as_dict());
                 });
    // Counters are whole numbers; what the owners keep there besides (flags) stays as stored.
    event_Dict.clear();
    for (const auto& [key, value] : stored.get("event_Dict").as_dict()) {
        event_Dict.set(key, value.is_real() ? engine::Variant(value.to_int()) : value);
    }
}

}  // namespace game
