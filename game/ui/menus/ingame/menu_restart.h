#pragma once

#include "game/ui/menus/ingame/menu_question_page.h"

namespace game {

// The pause menu's restart page ("MenuRestart"): Confirm starts the run again from its first
// wave with the same character and starting weapon, charging no power and counting no run's
// end; a second Confirm before the scene has changed does nothing.
class MenuRestart : public MenuQuestionPage {
public:
    MenuRestart() : MenuQuestionPage("MenuRestart", "RESTART_TITLE", "RESTART_DESC") {}

    bool confirm_button_pressed = false;

    // Drops the saved run and resets the run for a restart, lifts the pause, starts the next
    // music track and loads the run scene.
    void on_confirm_pressed() override;
};

}  // namespace game
