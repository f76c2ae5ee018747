#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene_registry.h"
#include "engine/core/variant.h"
#include "game/singletons/ui.h"

namespace game {

// A panel that UI opens by name, as it is registered: its sub-folder, the layer its openers
// use, how its scene is made, and for a panel that reads a message a sample like the ones its
// openers send (made in the running game, so that it can hold the game's own objects). The tour
// of every panel and the tests that open every panel read this list: a panel registered here
// joins them with nothing else to edit.
struct RegisteredPanel {
    std::string name;
    std::string sub_dir{UI::DEFAULT_SUB_DIR};
    UI::UI_LAYER layer = UI::UI_LAYER::NORMAL;
    std::function<std::unique_ptr<engine::Node>()> make;
    // From any node of the running game; none: the panel is opened with an empty message.
    std::function<engine::Dictionary(engine::Node& in_game)> sample;

    engine::Dictionary sample_msg(engine::Node& in_game) const {
        return sample ? sample(in_game) : engine::Dictionary{};
    }
};

// Every panel UI opens by name that exists so far: the toast, the fade cover, the power panel,
// the run's two ad offers, the revive and quit dialogs, the level-up popup, the stat detail,
// the module-unlock popup, the month cards' three panels, the shop's tier-up, crystals and
// no-ads offers, the store's zone gift, first-buy gift, daily pack, role packs and growth fund,
// the zone-unlock panel, the options, the talent nodes' dialogs and the talent guide, and the
// pages of the features still to come.
std::vector<RegisteredPanel> registered_panels();

// Registers the scenes of `registered_panels` under UI's panel folder `ui_dir`, each by its
// panel name, and the tutorial overlay, which the tutorial service instances itself.
void register_panel_scenes(engine::SceneRegistry& scenes, std::string_view ui_dir);

}  // namespace game
