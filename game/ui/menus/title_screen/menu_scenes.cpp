/*
 * Binds the two scene paths held by MenuData to factories, so that each call of a factory makes a
 * new scene object owned by its caller.
 */
#include "game/ui/menus/title_screen/menu_scenes.h"

#include <memory>

#include "game/singletons/menu_data.h"
#include "game/ui/menus/title_screen/panel_startup_app.h"
#include "game/ui/menus/title_screen/title_screen.h"

namespace game {

void register_menu_scenes(engine::SceneRegistry& scenes, const MenuData& paths) {
    scenes.add(paths.startup_scene, [] { return std::make_unique<PanelStartupApp>(); });
    scenes.add(paths.title_screen_scene, [] { return std::make_unique<TitleScreen>(); });
}

}  // namespace game
