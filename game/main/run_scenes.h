#pragma once

#include "engine/core/scene_registry.h"

namespace game {

// Registers the whole scenes around a run that exist so far: the run scene, the weapon
// selection, the shop and the gold challenge's pass-through scene, at the paths MenuData names
// them by.
void register_run_scenes(engine::SceneRegistry& scenes);

}  // namespace game
