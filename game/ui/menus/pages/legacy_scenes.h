#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_registry.h"

namespace game {

class MenuData;

// The older title pages and run-start screens, which no road of the current menus opens: their
// scenes are registered so that whatever names them still finds them, and listed for the tour.
std::vector<std::string> legacy_scene_paths(const MenuData& paths);
void register_legacy_scenes(engine::SceneRegistry& scenes, const MenuData& paths);

}  // namespace game
