/*
 * Builds a zone from configuration tables, following ids downward from the zone to its waves,
 * their groups and the units of each group. Every call creates new records and copies the row
 * values into them. A missing row is logged and handled by level: no zone, an empty group, or a
 * unit left out. The unit kinds already reported as lacking a scene are remembered across calls.
 */
#include "game/zones/game_zone_builder.h"

#include <cstdio>
#include <string>

#include "engine/core/variant.h"

namespace game {

std::shared_ptr<ZoneData> GameZoneBuilder::create_game_zone(int64_t zone_id) const {
    // The only failure that yields null to the caller; missing groups or units further down still
    // leave a zone.
    const GameDRGameZone* row = config_.DTGameZone.get(zone_id);
    if (!row) {
        log_.error("zone_config is null id: " + std::to_string(zone_id));
        return nullptr;
    }
    auto zone = std::make_shared<ZoneData>();
    zone->my_id = zone_id;
    zone->name = "zone_" + std::to_string(zone_id);
    // The size is the same for every zone and does not come from the row.
    zone->width = 32;
    zone->height = 35;
    for (const Gamegame_wave& entry : row->waves) {
        auto wave = std::make_shared<WaveData>();
        wave->wave_duration = entry.wave_duration;
        wave->max_enemies = entry.max_enemies;
        for (const int64_t group_id : entry.groups) {
            // An unknown group id still adds a group, one with default values and no units, so the
            // groups keep the positions of their ids in the entry.
            wave->groups_data.push_back(create_group_data(group_id));
        }
        zone->waves_data.push_back(std::move(wave));
    }
    return zone;
}

std::shared_ptr<WaveGroupData> GameZoneBuilder::create_group_data(int64_t group_config_id) const {
    auto group = std::make_shared<WaveGroupData>();
    const GameDRWaveGroup* row = config_.DTWaveGroup.get(group_config_id);
    if (!row) {
        log_.print("group_config is null id: " + std::to_string(group_config_id));
        return group;
    }
    group->spawn_chance = row->spawn_chance;
    group->spawn_timing = row->spawn_timing;
    group->repeating = row->repeating;
    group->repeating_interval = row->repeating_interval;
    group->reduce_repeating_interval = row->reduce_repeating_interval;
    group->min_repeating_interval = row->min_repeating_interval;
    group->area = row->area;
    group->spawn_edge_of_map = row->spawn_edge_of_map;
    group->spawn_dist_away_from_edges = row->spawn_dist_away_from_edges;
    group->is_neutral = row->is_neutral;
    group->is_boss = row->is_boss;
    group->is_elite = row->is_elite;
    group->min_difficulty = row->min_difficulty;
    group->wave_groupt_id = row->id;
    for (const int64_t unit_id : row->wave_units_data) {
        // Unknown units are skipped, so the list holds no null pointers and may be shorter than
        // the row's list of ids.
        if (auto unit = create_unit_data(unit_id, group->is_elite)) {
            group->wave_units_data.push_back(std::move(unit));
        }
    }
    return group;
}

std::shared_ptr<WaveUnitData> GameZoneBuilder::create_unit_data(int64_t wave_unit_id, bool) const {
    const GameDRWaveUnit* row = config_.DTWaveUnit.get(wave_unit_id);
    if (!row) {
        log_.error("unit_config is null id: " + std::to_string(wave_unit_id));
        return nullptr;
    }
    auto unit = std::make_shared<WaveUnitData>();
    unit->min_number = row->min_number;
    unit->max_number = row->max_number;
    // The table's number is used directly as the enum value, so the two numberings have to stay
    // equal.
    unit->type = static_cast<WaveUnitData::Type>(row->type);
    unit->spawn_chance = row->space_chance;
    unit->unit_scene = get_enemy_res(row->unit_space);
    const std::string kind = std::to_string(kind_of(row->unit_space));
    // The insertion succeeds only the first time, which limits the message to one per kind however
    // many entries use it. The unit is still returned, with a null scene.
    if (!unit->unit_scene && kinds_without_scene_.insert(kind).second)
        log_.error("zone: no scene for the unit kind " + kind + "; its entries spawn nothing");
    unit->wave_unit_id = row->id;
    return unit;
}

int64_t GameZoneBuilder::kind_of(std::string_view enemy_res_name) {
    std::string name(enemy_res_name);
    // Cuts from the last dot on, so "12.tscn" becomes "12" and then the number 12; a name without
    // a dot is used whole.
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return engine::Variant(name).to_int();
}

std::shared_ptr<const engine::PackedScene> GameZoneBuilder::get_enemy_res(
    std::string_view enemy_res_name) const {
    const auto kind = static_cast<long long>(kind_of(enemy_res_name));
    char folder[32];
    // Only the folder is padded to three digits: kind 7 loads "007/7.tscn" under the base path,
    // and kind 1234 keeps its four digits in both places.
    std::snprintf(folder, sizeof folder, "%03lld", kind);
    return scenes_.load(std::string(ENEMY_BASE_PATH) + folder + "/" + std::to_string(kind) +
                        ".tscn");
}

}  // namespace game
