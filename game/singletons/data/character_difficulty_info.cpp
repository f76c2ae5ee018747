/*
 * Builds the difficulty records per character and zone, and moves them to and from stored
 * dictionaries. The order is build first, merge second: build_difficulty_records lays out the full
 * grid from the known ids, and merging then fills matching entries from the character level down
 * to the zone level. Merging never adds a record, so the ids given to the build decide which
 * stored progress is taken up.
 */
#include "game/singletons/data/character_difficulty_info.h"

#include "game/data/stored_fields.h"

namespace game {

engine::Dictionary ZoneDifficultyInfo::serialize() const {
    return {{"zone_id", zone_id},
            {"difficulty_selected_value", difficulty_selected_value},
            {"max_selectable_difficulty", max_selectable_difficulty},
            {"max_difficulty_beaten", max_difficulty_beaten.serialize()},
            {"max_endless_wave_beaten", max_endless_wave_beaten.serialize()}};
}

void ZoneDifficultyInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    using stored_fields::take_whole;
    take_whole(stored, "zone_id", zone_id);
    take_whole(stored, "difficulty_selected_value", difficulty_selected_value);
    take_whole(stored, "max_selectable_difficulty", max_selectable_difficulty);
    // A score that is missing or not a dictionary is skipped, so the record keeps the score it
    // had.
    if (const engine::Variant* v = stored.find("max_difficulty_beaten"); v && v->is_dictionary()) {
        max_difficulty_beaten.deserialize_and_merge(v->as_dict());
    }
    if (const engine::Variant* v = stored.find("max_endless_wave_beaten");
        v && v->is_dictionary()) {
        max_endless_wave_beaten.deserialize_and_merge(v->as_dict());
    }
}

std::shared_ptr<ZoneDifficultyInfo> CharacterDifficultyInfo::find_zone(int64_t zone_id) const {
    for (const auto& zone : zones_difficulty_info) {
        if (zone->zone_id == zone_id) return zone;
    }
    return nullptr;
}

engine::Dictionary CharacterDifficultyInfo::serialize() const {
    engine::Array zones;
    zones.reserve(zones_difficulty_info.size());
    for (const auto& zone : zones_difficulty_info) zones.emplace_back(zone->serialize());
    return {{"character_id", character_id}, {"zones_difficulty_info", std::move(zones)}};
}

void CharacterDifficultyInfo::deserialize_and_merge(const engine::Dictionary& stored) {
    // The stored character id is not read here; merge_difficulty_records has already matched it
    // before handing the object over.
    for (const engine::Variant& zone : stored.get("zones_difficulty_info").as_array()) {
        const engine::Variant id = zone.get("zone_id");
        if (!id.is_number()) continue;
        // The search does not stop at the first match, so records with the same zone id all take
        // the object. If a zone is stored twice, the later entry is merged over the earlier one.
        for (const auto& record : zones_difficulty_info) {
            // A stored real equals the same whole number.
            if (static_cast<double>(record->zone_id) == id.to_real()) {
                record->deserialize_and_merge(zone.as_dict());
            }
        }
    }
}

DifficultyRecords build_difficulty_records(const std::vector<std::string>& character_ids,
                                           const std::vector<int64_t>& zone_ids,
                                           int64_t max_selectable_difficulty) {
    DifficultyRecords records;
    records.reserve(character_ids.size());
    for (const std::string& id : character_ids) {
        auto character = std::make_shared<CharacterDifficultyInfo>();
        character->character_id = id;
        // Each character gets zone records of its own: 2 characters and 3 zones make 6 separate
        // objects, so a change for one character never shows in another.
        for (int64_t zone_id : zone_ids) {
            auto zone = std::make_shared<ZoneDifficultyInfo>();
            zone->zone_id = zone_id;
            // Only a starting value, set before any merge; a stored number may replace it later.
            zone->max_selectable_difficulty = max_selectable_difficulty;
            character->zones_difficulty_info.push_back(std::move(zone));
        }
        records.push_back(std::move(character));
    }
    return records;
}

void merge_difficulty_records(DifficultyRecords& records, const engine::Array& stored) {
    for (const engine::Variant& character : stored) {
        const engine::Variant id = character.get("character_id");
        // Entries without a text id are passed over before the comparison, which reads the id as a
        // string.
        if (!id.is_string()) continue;
        for (const auto& record : records) {
            if (record->character_id == id.as_string())
                record->deserialize_and_merge(character.as_dict());
        }
    }
}

}  // namespace game
