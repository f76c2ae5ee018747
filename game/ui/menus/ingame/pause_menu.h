#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace game {

class IngameMainMenu;
class IngameMenus;
class ItemPopup;
class MenuConfirm;
class MenuOptions;
class MenuRestart;
class StatPopup;

// The pause menu of a run and of the shop ("PauseMenu"): `pause` stops the whole game (the
// tree's pause, not App's soft one), saves the other data and pops the menu in on its main page.
// Resume lifts the pause, hides the menu and emits `unpaused`; Restart asks on its own page
// first; Quit hands over to the panel that leaves the run. The menu, its pages and the panels
// it opens run while the tree is paused. Its pages are the node "Menus".
class PauseMenu : public engine::Control {
public:
    PauseMenu();

    // Emits `paused`, sets the menus' cursor, pops the menu in, pauses the tree, fills the main
    // page and saves the other data.
    void pause();
    // Fills the main page.
    void init();

    // The options page inside the menu; the options panel's run switches report through it.
    MenuOptions* menu_options = nullptr;
    IngameMenus* menus() const { return menus_; }
    IngameMainMenu* main_menu() const { return main_menu_; }
    MenuRestart* menu_restart() const { return menu_restart_; }
    MenuConfirm* menu_confirm() const { return menu_confirm_; }

    engine::Signal<> paused;
    engine::Signal<> unpaused;

private:
    void on_resume_button_pressed();
    // The options panel's switches of the run tell the run as the menu's own page would.
    void relay_run_switches(engine::Node* options_panel);

    IngameMenus* menus_ = nullptr;
    IngameMainMenu* main_menu_ = nullptr;
    MenuRestart* menu_restart_ = nullptr;
    MenuConfirm* menu_confirm_ = nullptr;
    ItemPopup* item_popup_ = nullptr;
    StatPopup* stat_popup_ = nullptr;
};

}  // namespace game
