/*
 * Holds zone progress in one shared record and converts it to and from dictionaries for storage.
 * Callers fetch the record through `ZoneInfo`, then read or change its per-zone maps, whose
 * accessors build their keys the same way. Creating the record saves through the host when there
 * is one, while the setters only change memory. Loading goes from `ZoneInfo` into the record,
 * overwriting its numbers and merging its maps.
 */
#include "game/singletons/data/zone_info.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

std::string zone_key(int64_t zone_id) { return std::to_string(zone_id); }

int64_t entry_of(const engine::Dictionary& map, int64_t zone_id) {
    const engine::Variant* v = map.find(zone_key(zone_id));
    return v ? v->to_int() : 0;
}

// Numbers arrive as reals and are kept as whole numbers; entries of another kind are dropped.
void add_entries(engine::Dictionary& held, const engine::Variant& stored) {
    // A stored entry overwrites the held one under the same key, and held keys absent from the
    // store stay: held {1: 2, 3: 4} with stored {3: 5.0} gives {1: 2, 3: 5}.
    for (const auto& [key, value] : stored.as_dict()) {
        if (value.is_number()) held.set(key, value.to_int());
    }
}

int64_t stored_whole(const engine::Dictionary& stored, std::string_view key, int64_t missing) {
    const engine::Variant* v = stored.find(key);
    return v && v->is_number() ? v->to_int() : missing;
}

}  // namespace

int64_t ZoneItemInfo::get_gained(int64_t zone_id) const { return entry_of(reward_gained, zone_id); }
int64_t ZoneItemInfo::get_unlocked(int64_t zone_id) const {
    return entry_of(reward_unlocked, zone_id);
}
int64_t ZoneItemInfo::get_max_wave(int64_t zone_id) const { return entry_of(max_waves, zone_id); }

void ZoneItemInfo::set_gained(int64_t zone_id, int64_t index) {
    reward_gained.set(zone_key(zone_id), index);
}
void ZoneItemInfo::set_unlocked(int64_t zone_id, int64_t index) {
    reward_unlocked.set(zone_key(zone_id), index);
}
void ZoneItemInfo::set_max_wave(int64_t zone_id, int64_t wave) {
    max_waves.set(zone_key(zone_id), wave);
}

engine::Dictionary ZoneItemInfo::serialize() const {
    return {
        {"character_id", character_id},
        {"max_zone_id", max_zone_id},
        {"selected_zone_id", selected_zone_id},
        {"reward_total_index", reward_total_index},
        {"reward_unlocked", reward_unlocked},
        {"reward_gained", reward_gained},
        {"max_waves", max_waves},
    };
}

void ZoneItemInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    character_id = stored_whole(stored, "character_id", 0);
    // Read before the selection, whose upper bound it is: with 4 here, a stored selection of 9
    // becomes 4 and one of 0 becomes 1. The bound itself is raised to at least 1, since
    // `std::clamp` needs its low end no greater than its high end.
    max_zone_id = stored_whole(stored, "max_zone_id", 1);
    // A record stored without its selection (or with one outside the unlocked zones) plays
    // zone 1, or the highest unlocked zone: there is no zone 0 to play.
    selected_zone_id = std::clamp(stored_whole(stored, "selected_zone_id", 1), int64_t{1},
                                  std::max(max_zone_id, int64_t{1}));
    reward_total_index = stored_whole(stored, "reward_total_index", 0);
    add_entries(reward_unlocked, stored.get("reward_unlocked"));
    add_entries(reward_gained, stored.get("reward_gained"));
    add_entries(max_waves, stored.get("max_waves"));
}

std::shared_ptr<ZoneItemInfo> ZoneInfo::get_zone_data(int64_t character_id, bool create) {
    if (auto found = zone_map.find(SHARED_KEY)) return found;
    if (!create) return nullptr;
    auto record = std::make_shared<ZoneItemInfo>();
    record->character_id = character_id;
    record->max_zone_id = 1;
    record->selected_zone_id = 1;
    // Put in the map before the save, so that a save that serializes this object already finds the
    // record.
    zone_map.set(SHARED_KEY, record);
    if (host_) host_->save();
    return record;
}

engine::Dictionary ZoneInfo::serialize() const {
    engine::Dictionary records;
    for (const auto& [key, record] : zone_map) records.set(key, record->serialize());
    return {{"zone_map", std::move(records)}};
}

void ZoneInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    const engine::Variant* records = stored.find("zone_map");
    // Missing or malformed data returns before the rebuild, leaving the held records as they are.
    if (!records || !records->is_dictionary()) return;
    zone_map.rebuild(records->as_dict(), [](ZoneItemInfo& record, const engine::Variant& value) {
        record.deserialize_and_merge(value.as_dict());
    });
}

}  // namespace game
