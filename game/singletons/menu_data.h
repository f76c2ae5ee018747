#pragma once

#include <string>

#include "engine/core/node.h"

namespace game {

// The scenes that the game changes to as a whole, named in one place.
class MenuData : public engine::Node {
public:
    MenuData() : engine::Node("MenuData") {}

    std::string startup_scene = "ui/menus/title_screen/panel_startup_app";
    std::string title_screen_scene = "ui/menus/title_screen/title_screen";
    std::string game_scene = "main";
    std::string shop_scene = "UINew/PanelShop";
    std::string translation_scene = "UINew/PanelTranslation";
    std::string character_selection_scene = "ui/menus/run/character_selection";
    std::string weapon_selection_scene = "UINew/select/PanelSelectWeapon";
    std::string difficulty_selection_scene = "UINew/select/PanelSelectDiffculty";
    std::string game_end_scene = "UINew/game_end/game_end";
};

}  // namespace game
