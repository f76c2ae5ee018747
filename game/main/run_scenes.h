#pragma once

#include "engine/core/scene_registry.h"

namespace game {

// Registers the whole scenes around a run that exist so far: the run scene and the weapon
// selection, at the paths MenuData names them by.
void register_run_scenes(engine::SceneRegistry& scenes);

}  // namespace game
