#include "game/ui/menus/title_screen/panel_startup_app.h"

#include "engine/engine.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"

namespace game {

void PanelStartupApp::_ready() {
    if (auto* music = service<MusicManager>(*this)) music->play(0);
    auto* tutorials = service<TutorialManager>(*this);
    // The tutorial run replaces this scene at the end of the frame; the play it counts is on
    // disk before.
    if (tutorials && tutorials->check_start_game_tutorial()) {
        if (auto* players = service<PlayerData>(*this)) {
            ++players->getPlayer().play_count;
            players->save();
        }
        return;
    }
    const auto* menus = service<MenuData>(*this);
    if (menus && get_tree()->change_scene(menus->title_screen_scene) != engine::Error::OK)
        engine_of(*this).log().error("start-up: no title screen at " + menus->title_screen_scene);
}

}  // namespace game
