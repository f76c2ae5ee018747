#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace game {

// Registers the panels that exist so far under UI's panel folder `ui_dir`, each by its panel
// name: the toast, the fade cover, the power panel, the run's two ad offers, the level-up
// popup, the module-unlock popup, the month cards' three panels, the tutorial overlay, the
// shop's tier-up, crystals and no-ads offers, the zone-unlock panel, the reward tips with their
// preview bubble and the pages of the features still to come.
void register_panel_scenes(engine::SceneRegistry& scenes, std::string_view ui_dir);

}  // namespace game
