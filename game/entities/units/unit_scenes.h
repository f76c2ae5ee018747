#pragma once

#include <cstdint>
#include <string>

#include "engine/core/scene_registry.h"

namespace game {

// The units the spawner makes, registered as scenes: the player, and every enemy kind the
// zones name, by path: "entities/units/enemies/" + the kind in three digits + "/" + the kind
// (kind 7: "entities/units/enemies/007/7"). Each kind's picture lies beside its scene's path,
// as "res://" + that path + ".svg".
std::string enemy_scene_path(int64_t kind);
void register_unit_scenes(engine::SceneRegistry& scenes);

}  // namespace game
