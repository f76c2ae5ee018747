#include "game/singletons/popup_manager.h"

#include "game/singletons/app.h"
#include "game/singletons/service_access.h"

namespace game {

void PopupManager::check_pop_up() {
    _pop_count = 0;
    if (auto* app = service<App>(*this)) app->change_from_weapon_select(false);
}

}  // namespace game
