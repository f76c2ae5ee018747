#pragma once

#include "game/UINew/select/panel_select_character.h"

namespace game {

// The older character selection (the scene `character_selection_scene` of the menu paths): the
// first robots of the catalogue, a random one first, locked ones marked, no weapon lent for an
// advert. A press only shows the robot and OK, which is never greyed: OK makes the robot the
// run's (a random one for the random cell, nothing for a locked one) and goes on to the
// difficulty selection for a robot without weapon slots, else to the weapon selection.
class CharacterSelection : public PanelSelectCharacter {
public:
    CharacterSelection();

    void on_element_pressed(InventoryElement* element) override;
    void on_element_focused(InventoryElement* element) override;
};

}  // namespace game
