/*
 * Builds the pause page once in the constructor and fills it from the run on each `init`. Services
 * are looked up at each use and may be absent, in which case the texts fall back to bare keys,
 * zero counts or an empty line. Resume and Restart end in signals of this page, while Options and
 * Quit first ask the UI service for a panel. The owner has to set `item_popup` and `stat_popup`
 * before `init` can set up the focus manager.
 */
#include "game/ui/menus/ingame/ingame_main_menu.h"

#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/items/difficulty_data.h"
#include "game/items/item_enums.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/ui/menus/global/focus_manager.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/ingame/inventory_panels.h"
#include "game/ui/menus/ingame/inventory_small_element.h"
#include "game/ui/menus/ingame/new_item_popup.h"
#include "game/ui/menus/ingame/stat_container.h"

namespace game {

namespace {

constexpr int GRID_COLUMNS = 6;
constexpr double STATS_WIDTH = 420;

MyMenuButton* menu_button(engine::Node* parent, const char* name, const char* text_key) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name, text_key));
    button->add_theme_font_size_override("font_size", text_size::ACTION);
    button->set_custom_minimum_size({0, 104});
    // Both buttons of a row expand, so they fill it together whatever the length of their texts.
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    return button;
}

// The run's cells open the tapped item's card, here without its shop buttons.
std::unique_ptr<InventoryElement> small_cell() {
    auto cell = std::make_unique<InventorySmallElement>();
    // A factory and not a popup: each call hands its caller a new card to own.
    cell->itemPopup = [] { return std::make_unique<NewItemPopup>(); };
    return cell;
}

InventoryContainer* add_grid(engine::Node* parent, const char* name) {
    auto* grid = parent->add_child(std::make_unique<InventoryContainer>(name, GRID_COLUMNS));
    // Has to be set before the grid is filled, since a cell is made by the `element_scene` held at
    // that moment and is not remade when it changes.
    grid->elements()->element_scene = small_cell;
    return grid;
}

}  // namespace

IngameMainMenu::IngameMainMenu() : engine::PanelContainer("MainMenu") {
    add_theme_stylebox_override("panel", panel_look::board());
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->add_theme_constant_override("separation", 20);
    auto* title = add_board_label(column, "Title", text_size::DISPLAY, panel_look::ACCENT);
    // The title is given a key, so it needs translating; the difficulty line gets finished text
    // from `get_difficulty_text`.
    title->set_auto_translate(true);
    title->set_text("PAUSE_TITLE");
    difficulty_ = add_board_label(column, "DifficultyLabel", text_size::LABEL);

    auto* middle = column->add_new<engine::HBoxContainer>("Middle");
    middle->add_theme_constant_override("separation", 28);
    auto* inventories = middle->add_new<engine::VBoxContainer>("Inventories");
    inventories->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    inventories->add_theme_constant_override("separation", 20);
    weapons_ = add_grid(inventories, "WeaponsContainer");
    items_ = add_grid(inventories, "ItemsContainer");
    stats_ = middle->add_child(std::make_unique<StatsContainer>());
    stats_->add_rows({PRIMARY_STAT_KEYS.begin(), PRIMARY_STAT_KEYS.end()});
    stats_->set_custom_minimum_size({STATS_WIDTH, 0});

    auto* top_row = column->add_new<engine::HBoxContainer>("Buttons");
    top_row->add_theme_constant_override("separation", 20);
    resume_ = menu_button(top_row, "ResumeButton", "MENU_RESUME");
    options_ = menu_button(top_row, "OptionsButton", "MENU_OPTIONS");
    auto* bottom_row = column->add_new<engine::HBoxContainer>("Buttons2");
    bottom_row->add_theme_constant_override("separation", 20);
    restart_ = menu_button(bottom_row, "RestartButton", "MENU_RESTART");
    quit_ = menu_button(bottom_row, "QuitButton", "MENU_QUIT");
    focus_manager_ = add_new<FocusManager>();

    resume_->pressed.connect(this, &IngameMainMenu::on_resume_pressed);
    options_->pressed.connect(this, &IngameMainMenu::on_options_pressed);
    // Restart only reports the press. Unlike Resume, it leaves the tree's pause as it is, so that
    // is up to the listener.
    restart_->pressed.connect(this, [this] { restart_button_pressed.emit(); });
    quit_->pressed.connect(this, &IngameMainMenu::on_quit_pressed);
}

void IngameMainMenu::init() {
    resume_->grab_focus();
    const auto* run = service<RunData>(*this);
    const auto* texts = service<Text>(*this);
    // Without a run the grids keep what they held, while the stats and the difficulty line below
    // are still refreshed.
    if (run) {
        weapons_->set_data(get_weapons_label_text(), Category::WEAPON,
                           {run->weapons.begin(), run->weapons.end()});
        items_->set_data(texts ? texts->tr("ITEMS") : "ITEMS", Category::ITEM,
                         {run->items.begin(), run->items.end()}, true);
    }
    // A call made before both popups are set skips the setup and leaves it to a later `init`.
    if (!focus_manager_->initialized && item_popup && stat_popup)
        focus_manager_->init(item_popup, stat_popup, weapons_, items_, stats_, nullptr, false);
    stats_->update_stats();
    difficulty_->set_text(get_difficulty_text());
}

// Four weapons with six slots give "WEAPONS (4/6)" when there is no Text service; without a run
// the counts read 0/0.
std::string IngameMainMenu::get_weapons_label_text() const {
    const auto* run = service<RunData>(*this);
    const auto* texts = service<Text>(*this);
    const size_t held = run ? run->weapons.size() : 0;
    const auto slots = run ? rule_whole(run->effects, rules::WEAPON_SLOT) : 0;
    return (texts ? texts->tr("WEAPONS") : "WEAPONS") + " (" + std::to_string(held) + "/" +
           std::to_string(slots) + ")";
}

// Finds the first record whose `value` equals the run's difficulty and hands that number to the
// record's text as its argument. Without a catalogue or a matching record the name part stays
// empty, but the endless mark and the scaling are still appended. Only a missing run or Text
// service gives an empty line straight away.
std::string IngameMainMenu::get_difficulty_text() const {
    const auto* run = service<RunData>(*this);
    const auto* texts = service<Text>(*this);
    const auto* catalogue = service<ItemService>(*this);
    if (!run || !texts) return {};
    const int64_t difficulty = run->get_current_difficulty();
    std::string line;
    if (catalogue) {
        for (const auto& record : catalogue->difficulties) {
            if (record && record->value == difficulty) {
                line = texts->text(record->name, {std::to_string(difficulty)});
                break;
            }
        }
    }
    if (run->is_endless_run) line += " - " + texts->tr("ENDLESS");
    const engine::Dictionary& scaling = run->current_run_accessibility_settings;
    // A setting that the run does not hold is passed as 1.0.
    line += Utils::get_enemy_scaling_text(scaling.get("health", 1.0).to_real(),
                                          scaling.get("damage", 1.0).to_real(),
                                          scaling.get("speed", 1.0).to_real());
    return line;
}

void IngameMainMenu::on_resume_pressed() {
    // Comes before the signal, so that listeners find the tree already running.
    get_tree()->set_pause(false);
    resume_button_pressed.emit();
}

void IngameMainMenu::on_options_pressed() {
    auto* ui = service<UI>(*this);
    engine::Node* panel = ui ? ui->open(OPTIONS_PANEL) : nullptr;
    // When the panel cannot be opened nothing is emitted, so listeners never receive a null panel.
    if (panel) options_opened.emit(panel);
}

// Once the panel opens, the rest is left to it and this page emits nothing. A missing UI service
// and a panel that does not open are treated alike: both are logged as an error and emit
// `leave_panel_missing`, so in that case leaving the run depends on a listener.
void IngameMainMenu::on_quit_pressed() {
    auto* ui = service<UI>(*this);
    if (ui && ui->open(LEAVE_PANEL)) return;
    engine_of(*this).log().error(std::string("pause menu: no ") + LEAVE_PANEL +
                                 "; the menu asks itself before the run is left");
    leave_panel_missing.emit();
}

}  // namespace game
