#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/scene_registry.h"
#include "engine/io/log.h"
#include "game/scripts/gen/types.h"
#include "game/zones/zone_data.h"

namespace game {

// Builds the zone records of a run from the zone, wave-group and wave-unit tables. Every call
// makes a new tree of records, so a run never shares its waves, groups or units with another.
// App builds its zones through it.
class GameZoneBuilder {
public:
    // The folder of the unit scenes: kind 7 is the scene "7" in the sub-folder "007".
    static constexpr std::string_view ENEMY_BASE_PATH = "entities/units/enemies/";

    GameZoneBuilder(const Types& config, const engine::SceneRegistry& scenes, engine::Log& log)
        : config_(config), scenes_(scenes), log_(log) {}

    // The zone of that row: named "zone_" and its id, 32 by 35 tiles, one wave per wave entry.
    // Null (with a console line) for an id without a row.
    std::shared_ptr<ZoneData> create_game_zone(int64_t zone_id) const;
    // The group of that row with its unit entries; a group id without a row gives a group with
    // the defaults and no units, which spawns nothing.
    std::shared_ptr<WaveGroupData> create_group_data(int64_t group_config_id) const;
    // The unit entry of that row (the elite flag is not used); null for an id without a row. An
    // entry whose kind has no scene is kept, spawns nothing, and is told once per build.
    std::shared_ptr<WaveUnitData> create_unit_data(int64_t wave_unit_id, bool is_elite) const;
    // The scene of the unit kind that a `unit_space` value names ("12" or "12.tscn": kind 12);
    // none when no such scene is registered.
    std::shared_ptr<const engine::PackedScene> get_enemy_res(std::string_view enemy_res_name) const;
    // The kind's number in such a value.
    static int64_t kind_of(std::string_view enemy_res_name);

private:
    const Types& config_;
    const engine::SceneRegistry& scenes_;
    engine::Log& log_;
    mutable std::set<std::string> kinds_without_scene_;
};

}  // namespace game
