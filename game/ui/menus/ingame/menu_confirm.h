#pragma once

#include "game/ui/menus/ingame/menu_question_page.h"

namespace game {

// The pause menu's own question before the run is left ("MenuConfirm"), asked when the panel
// that leaves the run cannot be had: Confirm drops the run without a restart, lifts the pause
// and goes back to the menus as from a finished game.
class MenuConfirm : public MenuQuestionPage {
public:
    MenuConfirm() : MenuQuestionPage("MenuConfirm", "LEAVE_TITLE", "LEAVE_DESC") {}

    void on_confirm_pressed() override;
};

}  // namespace game
