#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace game {

// Registers the panels that exist so far under UI's panel folder `ui_dir`, each by its panel
// name: the toast, the fade cover, the power panel, the run's ad offers, the shop's tier-up,
// crystals and no-ads offers and the tutorial's hint.
void register_panel_scenes(engine::SceneRegistry& scenes, std::string_view ui_dir);

}  // namespace game
