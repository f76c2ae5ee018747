#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace game {

// The structure scenes that structure effects name.
inline constexpr std::string_view LANDMINE_SCENE = "entities/structures/landmine/landmine";
inline constexpr std::string_view TURRET_SCENE = "entities/structures/turret/turret";
inline constexpr std::string_view FLAME_TURRET_SCENE = "entities/structures/turret/flame_turret";
inline constexpr std::string_view WANDERING_BOT_SCENE = "entities/structures/turret/wandering_bot";

void register_structure_scenes(engine::SceneRegistry& scenes);

}  // namespace game
