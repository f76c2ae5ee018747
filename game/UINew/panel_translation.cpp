/*
 * Does all its work once, in _ready, and then leaves by changing scene. The save is called before
 * the increment, while current_wave still holds its old value, and a service that is not found
 * skips just its own step.
 */
#include "game/UINew/panel_translation.h"

#include "engine/engine.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {
constexpr double MUSIC_FADE = 1.0;
}

void PanelTranslation::_ready() {
    if (auto* progress = service<ProgressData>(*this)) progress->save_run_state();
    if (auto* run = service<RunData>(*this)) ++run->current_wave;
    if (auto* music = service<MusicManager>(*this)) music->fade_to(0.0, MUSIC_FADE);
    const auto* menus = service<MenuData>(*this);
    if (menus && get_tree()->change_scene(menus->game_scene) != engine::Error::OK)
        engine_of(*this).log().error("pass-through: no run scene at " + menus->game_scene);
}

}  // namespace game
