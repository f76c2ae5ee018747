#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/scene_registry.h"
#include "engine/io/resource.h"
#include "game/zones/entity_type.h"

namespace game {

// One unit entry of a spawn group: which scene to spawn, how many at a time and with what
// chance each. Numbers taken from the tables keep their real values.
class WaveUnitData : public engine::Resource {
public:
    // The spawner's entity types, numbered as the wave-unit table's `type`.
    using Type = EntityType;

    Type type = Type::ENEMY;
    std::shared_ptr<const engine::PackedScene> unit_scene;  // none when no scene is registered
    double min_number = 1;                                  // fewest units per spawn
    double max_number = 1;                                  // most units per spawn
    double spawn_chance = 1.0;                              // from 0 to 1, for each unit of a spawn
    // The wave-unit row this entry was built from (-1: none); above 0 the spawner applies the
    // row's stat overrides to each unit.
    int64_t wave_unit_id = -1;
};

}  // namespace game
