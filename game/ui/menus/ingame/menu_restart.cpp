/*
 * Restarts the run on Confirm: the saved run state and the live run data are reset before the run
 * scene is asked for, so the new scene does not start from the old values.
 */
#include "game/ui/menus/ingame/menu_restart.h"

#include "engine/core/scene_tree.h"
#include "engine/engine.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

void MenuRestart::on_confirm_pressed() {
    if (confirm_button_pressed) return;
    confirm_button_pressed = true;
    if (auto* progress = service<ProgressData>(*this)) progress->reset_run_state();
    if (auto* run = service<RunData>(*this)) run->reset(true);
    // The pause is a state of the tree, not of the scene being replaced, so it is lifted here.
    get_tree()->set_pause(false);
    if (auto* music = service<MusicManager>(*this)) music->play(0);
    const auto* menus = service<MenuData>(*this);
    if (menus && get_tree()->change_scene(menus->game_scene) != engine::Error::OK)
        engine_of(*this).log().error("pause menu: no run scene at " + menus->game_scene);
}

}  // namespace game
