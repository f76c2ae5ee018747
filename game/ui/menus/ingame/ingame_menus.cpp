/*
 * Swaps the visible page; a null `to` changes nothing, and listeners are told only once `to` is
 * filled and current.
 */
#include "game/ui/menus/ingame/ingame_menus.h"

namespace game {

IngameMenus::IngameMenus() : engine::VBoxContainer("Menus") {}

void IngameMenus::switch_page(engine::Control* from, engine::Control* to) {
    if (!to) return;
    if (from) from->hide();
    to->show();
    if (auto* page = dynamic_cast<IngameMenuPage*>(to)) page->init();
    _current_page = to;
    menu_page_switched.emit(from, to);
}

}  // namespace game
