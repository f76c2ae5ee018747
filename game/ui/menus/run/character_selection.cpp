/*
 * Decides what the side panels show for the cell under focus: a random cell, a special one and an
 * ordinary one each switch the item, locked and info panels differently. A press takes the same
 * path as a focus and only then shows OK, so the current element and the panels are up to date
 * first.
 */
#include "game/ui/menus/run/character_selection.h"

#include "engine/ui/label.h"
#include "game/UINew/select/character_info_panel.h"
#include "game/UINew/select/locked_panel.h"
#include "game/UINew/select/select_inventory_element.h"
#include "game/items/item_parent_data.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/item_panel_ui.h"

namespace game {

CharacterSelection::CharacterSelection() : PanelSelectCharacter("CharacterSelection") {
    add_ad_weapon = false;
    title()->set_text("SELECT_CHARACTER_TITLE");
}

// No highlight follows the focus here; the cards say which robot it is.
void CharacterSelection::on_element_focused(InventoryElement* element) {
    auto* cell = dynamic_cast<SelectInventoryElement*>(element);
    if (!cell) return;
    // Set before the kind of cell is tested, so random and special cells become the current
    // element too. An element of another type changes nothing.
    _current_element = cell;
    if (cell->is_random) {
        item_panel()->hide();
        locked_panel()->hide();
        info_panel()->hide();
    } else if (cell->is_special) {
        item_panel()->hide();
        info_panel()->hide();
        locked_panel()->show();
        if (cell->item) locked_panel()->set_element(*cell->item, get_reward_type());
    } else {
        locked_panel()->hide();
        item_panel()->show();
        item_panel()->set_data(cell->item);
        update_info_panel(cell->item);
    }
}

void CharacterSelection::on_element_pressed(InventoryElement* element) {
    on_element_focused(element);
    ok_button()->show();
}

}  // namespace game
