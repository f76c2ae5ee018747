/*
 * Leaves the run for the title screen once the player confirms: the run data is reset, the tree's
 * pause is lifted and the app is told before the scene changes; a failed change is only logged.
 */
#include "game/ui/menus/ingame/menu_confirm.h"

#include "engine/core/scene_tree.h"
#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

void MenuConfirm::on_confirm_pressed() {
    if (auto* run = service<RunData>(*this)) run->reset();
    get_tree()->set_pause(false);
    if (auto* app = service<App>(*this)) app->change_from_game(true);
    const auto* menus = service<MenuData>(*this);
    if (menus && get_tree()->change_scene(menus->title_screen_scene) != engine::Error::OK)
        engine_of(*this).log().error("pause menu: no scene at " + menus->title_screen_scene);
}

}  // namespace game
