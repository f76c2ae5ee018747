#pragma once

#include "engine/core/scene_registry.h"

namespace game {

class MenuData;

// Registers the menus' whole scenes at MenuData's paths: the start-up scene and the title screen.
void register_menu_scenes(engine::SceneRegistry& scenes, const MenuData& paths);

}  // namespace game
