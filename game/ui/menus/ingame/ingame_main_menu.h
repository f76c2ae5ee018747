#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"
#include "game/singletons/panel_names.h"
#include "game/ui/menus/ingame/ingame_menus.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class FocusManager;
class InventoryContainer;
class ItemPopup;
class StatPopup;
class StatsContainer;

// The pause menu's main page: the run's weapons, items and stats, its difficulty, and Resume,
// Options, Restart and Quit. Resume lifts the tree's pause before it tells the menu; Options
// opens the options panel over the menu; Quit opens the panel that leaves the run, and when that
// panel cannot be had the menu asks itself (`leave_panel_missing`).
class IngameMainMenu : public engine::PanelContainer, public IngameMenuPage {
public:
    static constexpr const char* OPTIONS_PANEL = panel_names::OPTIONS;
    static constexpr const char* LEAVE_PANEL = panel_names::LEAVE_RUN;

    IngameMainMenu();

    // The popups the focus manager shows beside hovered cells and stats; they live outside
    // the page's column so that no container places them.
    ItemPopup* item_popup = nullptr;
    StatPopup* stat_popup = nullptr;

    // Resume takes the focus; the grids, the stats and the difficulty line show the run as it
    // is; the focus manager is set up the first time only.
    void init() override;
    // "Weapons (held/slots)".
    std::string get_weapons_label_text() const;
    // The difficulty's name, " - Endless" for an endless run, then the enemy scaling when the
    // player changed it.
    std::string get_difficulty_text() const;

    engine::Button* resume_button() const { return resume_; }
    engine::Button* options_button() const { return options_; }
    engine::Button* restart_button() const { return restart_; }
    engine::Button* quit_button() const { return quit_; }
    InventoryContainer* weapons_container() const { return weapons_; }
    InventoryContainer* items_container() const { return items_; }
    StatsContainer* stats_container() const { return stats_; }
    FocusManager* focus_manager() const { return focus_manager_; }
    engine::Label* difficulty_label() const { return difficulty_; }

    engine::Signal<> resume_button_pressed;
    engine::Signal<> restart_button_pressed;
    engine::Signal<> leave_panel_missing;
    // The options panel, each time Options opened it.
    engine::Signal<engine::Node*> options_opened;

private:
    void on_resume_pressed();
    void on_options_pressed();
    void on_quit_pressed();

    engine::Button* resume_ = nullptr;
    engine::Button* options_ = nullptr;
    engine::Button* restart_ = nullptr;
    engine::Button* quit_ = nullptr;
    InventoryContainer* weapons_ = nullptr;
    InventoryContainer* items_ = nullptr;
    StatsContainer* stats_ = nullptr;
    FocusManager* focus_manager_ = nullptr;
    engine::Label* difficulty_ = nullptr;
};

}  // namespace game
