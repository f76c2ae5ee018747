#pragma once

#include "engine/core/scene_registry.h"

namespace game {

// Every enemy kind the zones send, as a scene at `enemy_scene_path` of its kind: its picture
// and size, its movement and attack behaviours with their numbers, its boss phases, its
// animations and sounds. The enemies' shot too, where no projectile stands at its path yet.
void register_enemy_scenes(engine::SceneRegistry& scenes);

}  // namespace game
