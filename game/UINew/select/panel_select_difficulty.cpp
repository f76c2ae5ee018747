/*
 * Lets the player pick a danger for the prepared run, then starts that run or undoes it. The
 * constructor builds empty widgets and _ready fills them from RunData. Focusing a cell swaps the
 * open and the locked card, each with its package grid; pressing one also refreshes the package
 * icon. Both paths store the cell in _current_difficulty, which OK reads. The flags
 * difficulty_selected and cancelled keep OK and return from taking effect twice.
 */
#include "game/UINew/select/panel_select_difficulty.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/check_button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/UINew/select/character_info_panel.h"
#include "game/UINew/select/locked_panel.h"
#include "game/UINew/select/select_inventory_element.h"
#include "game/assets/ui_widget/item_ui.h"
#include "game/items/character_data.h"
#include "game/items/difficulty_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/power.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/ingame/item_panel_ui.h"

namespace game {

namespace {

engine::GridContainer* icon_grid(engine::Node* parent, const char* name) {
    auto* grid = parent->add_new<engine::GridContainer>(name);
    grid->set_columns(6);
    grid->add_theme_constant_override("h_separation", 12);
    grid->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    return grid;
}

// Returns null for a grid without icons. A gold challenge leaves the package grids like that,
// because deal_with_difficulty returns before it adds any.
ItemUI* first_icon(engine::GridContainer* grid) {
    for (engine::Node* child : grid->get_children()) {
        if (auto* icon = dynamic_cast<ItemUI*>(child)) return icon;
    }
    return nullptr;
}

// Multiplies the size the node has now, so it must run once per icon: 100 becomes 70 at a scale of
// 0.7, and a second call would make it 49.
void scale_min_size(ItemUI& node, double scale) {
    node.set_custom_minimum_size(node.get_custom_minimum_size() * scale);
}

}  // namespace

PanelSelectDifficulty::PanelSelectDifficulty() : PanelSelectCharacter("PanelSelectDifficulty") {
    // A danger is chosen, never drawn: the list opens on the first one.
    add_random_element = false;
    title()->set_text("SELECT_DIFFICULTY_TITLE");
    character_scroll_ = header()->add_new<engine::ScrollContainer>("CharacterScroll");
    // With sideways scrolling off and a set minimum height, a card longer than its room scrolls
    // vertically.
    character_scroll_->set_horizontal_scroll_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    character_scroll_->set_custom_minimum_size({0, DESCRIPTION_HEIGHT});
    auto* centre = character_scroll_->add_new<engine::HBoxContainer>("Centre");
    centre->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    centre->set_alignment(engine::BoxContainer::Alignment::CENTER);
    character_card_ = centre->add_child(
        std::make_unique<ItemPanelUI>(std::make_unique<ItemDescription>(), "CharacterCard"));
    weapon_grid_ = icon_grid(header(), "WeaponGrid");
    endless_button_ = header()->add_new<engine::CheckButton>("EndlessButton", "ENDLESS_MODE");
    endless_button_->add_theme_font_size_override("font_size", text_size::BODY);
    endless_button_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    // Each package grid stands under its card and shows with it.
    auto* description = item_panel()->get_parent();
    package_grid_ = icon_grid(description, "PackageGrid");
    // A new grid is added as the last child, so it is moved to the place just after its card: a
    // card at index 2 gets its grid at 3. The locked panel's index is read only after this move,
    // which can shift it.
    description->move_child(package_grid_, item_panel()->get_index() + 1);
    locked_package_grid_ = icon_grid(description, "LockedPackageGrid");
    description->move_child(locked_package_grid_, locked_panel()->get_index() + 1);
    locked_package_grid_->hide();
}

void PanelSelectDifficulty::_ready() {
    // Connected before the base's _ready, so that cells added while that runs are seen too.
    // Special cells are passed over, so the link leads to a danger that can be chosen.
    inventory()->instance_added.connect(this, [this](InventoryElement* cell) {
        // The switch's way down leads to the first danger, once.
        if (endless_focus_set_ || !cell || cell->is_special) return;
        endless_focus_set_ = true;
        endless_button_->set_focus_neighbor(engine::Side::BOTTOM, cell);
    });
    PanelSelectCharacter::_ready();
    auto* run = service<RunData>(*this);
    if (run && run->current_character) character_card_->set_data(run->current_character);
    // Set without a signal, and before toggled is connected, so that showing the run's value does
    // not write it back through the handler.
    endless_button_->set_pressed_no_signal(run && run->is_endless_run);
    endless_button_->toggled.connect(this, &PanelSelectDifficulty::_on_EndlessButton_toggled);
    info_panel()->hide();
    const auto all = cells();
    // The difficulty number doubles as an index into the cells, which relies on no random cell
    // standing before the dangers. A negative number becomes a huge size_t and fails the bound
    // check, as does one past the end; no cell is then focused here.
    const auto first = static_cast<size_t>(run ? run->get_current_difficulty() : 0);
    if (first < all.size()) all[first]->grab_focus();
    deal_with_weapon();
    deal_with_difficulty();
    const auto* players = service<PlayerData>(*this);
    if (players && players->getPlayer().character_id == Characters::CHARACTER_ID_BULL)
        character_scroll_->set_custom_minimum_size({0, BULL_DESCRIPTION_HEIGHT});
}

// A danger is open through the debug switch, a value up to the zone record's highest, or its own
// default flag. With a highest of 3, a value of 3 is open and 4 needs one of the other two.
// Without a record the highest counts as 0, so a danger of value 0 stays open.
std::vector<std::string> PanelSelectDifficulty::get_elements_unlocked() {
    std::vector<std::string> ids;
    const auto* items = service<ItemService>(*this);
    if (!items) return ids;
    const auto* debug = service<DebugService>(*this);
    const auto record = zone_record();
    const int64_t highest = record ? record->max_selectable_difficulty : 0;
    for (const auto& difficulty : items->difficulties) {
        if (!difficulty) continue;
        if ((debug && debug->unlock_all_difficulties) || difficulty->value <= highest ||
            difficulty->unlocked_by_default)
            ids.push_back(difficulty->my_id);
    }
    return ids;
}

// The range constructor converts each pointer to the base type, and the result shares ownership of
// the dangers. Null entries pass through here, while get_elements_unlocked drops them.
std::vector<std::shared_ptr<ItemParentData>> PanelSelectDifficulty::get_all_possible_elements() {
    const auto* items = service<ItemService>(*this);
    if (!items) return {};
    return {items->difficulties.begin(), items->difficulties.end()};
}

int64_t PanelSelectDifficulty::character_index() const {
    const auto* run = service<RunData>(*this);
    const auto* characters = service<Characters>(*this);
    if (!run || !run->current_character || !characters) return 0;
    return characters->get_character_index_by_myId(run->current_character->my_id);
}

// Null when the run, its character or the progress is absent. Callers that compare difficulties
// then take 0 as the highest, and OK skips storing the choice.
std::shared_ptr<ZoneDifficultyInfo> PanelSelectDifficulty::zone_record() const {
    const auto* run = service<RunData>(*this);
    const auto* progress = service<ProgressData>(*this);
    if (!run || !run->current_character || !progress) return nullptr;
    return progress->get_character_difficulty_info(run->current_character->my_id,
                                                   run->current_zone);
}

// Adds icons without clearing the grid first, so it is meant to run once: a second call would show
// each weapon twice.
void PanelSelectDifficulty::deal_with_weapon() {
    const auto* run = service<RunData>(*this);
    if (!run) return;
    for (const auto& weapon : run->weapons) {
        if (!weapon) continue;
        auto* icon = weapon_grid_->add_child(std::make_unique<ItemUI>());
        scale_min_size(*icon, ICON_SCALE);
        icon->lock = true;  // shown, not pressed
        icon->set_data(
            weapon->icon.empty() ? nullptr : engine_of(*this).textures().load(weapon->icon),
            static_cast<int64_t>(weapon->tier));
    }
}

// Creates one package icon per card, which refresh_difficulty later refills instead of adding
// more. Clicks are connected before the row is looked up, so an icon left empty and hidden here
// still works once a pressed danger fills it.
void PanelSelectDifficulty::deal_with_difficulty() {
    const auto* run = service<RunData>(*this);
    if (run && run->is_gold_challenge) return;
    auto* in_card = package_grid_->add_child(std::make_unique<ItemUI>());
    scale_min_size(*in_card, ICON_SCALE);
    auto* in_locked = locked_package_grid_->add_child(std::make_unique<ItemUI>());
    for (ItemUI* icon : {in_card, in_locked}) {
        icon->hide();
        icon->on_click_item_ui.connect(this, &PanelSelectDifficulty::on_click_item_ui);
    }
    const auto* challenges = service<ChallengeManager>(*this);
    const GameDRDifficulty* row =
        challenges ? challenges->get_unlock_difficulty(character_index(),
                                                       run ? run->get_current_difficulty() : 0)
                   : nullptr;
    if (!row) return;
    show_package(*in_card, *row, true);
    show_package(*in_locked, *row, false);
    // Comes after show_package, which hides a claimed package: this icon stays on view in its grid
    // either way.
    in_locked->show();
}

void PanelSelectDifficulty::show_package(ItemUI& icon, const GameDRDifficulty& row,
                                         bool claimable_shown) {
    const auto* challenges = service<ChallengeManager>(*this);
    const auto* resources = service<ResourceManager>(*this);
    const auto record = zone_record();
    const int64_t index = character_index();
    // The row's own difficulty decides: a highest of 2 locks a row of 3 but not a row of 2.
    const bool locked = (record ? record->max_selectable_difficulty : 0) < row.difficulty;
    const bool claimed = challenges && challenges->is_gained_difficulty(index, row.difficulty);
    const bool passed = challenges && challenges->is_pass_difficulty(index, row.difficulty);
    // The icon is claimable when the danger is passed, not yet claimed, and the caller allows it.
    // Without the ChallengeManager passed and claimed are both false, so the icon shows but offers
    // no claim.
    icon.set_data_config(
        index, claimable_shown && passed && !claimed, locked,
        resources ? resources->get_difficultyIconTexture_by_difficulty(row) : nullptr,
        row.difficulty, &row);
    icon.set_visible(!claimed);
}

// The lock of the row found, not the number passed in, decides which grid's icon is refilled. The
// other grid's icon keeps its last contents.
void PanelSelectDifficulty::refresh_difficulty(int64_t difficulty) {
    const auto* run = service<RunData>(*this);
    if (run && run->is_gold_challenge) return;
    const auto* challenges = service<ChallengeManager>(*this);
    const GameDRDifficulty* row =
        challenges ? challenges->get_unlock_difficulty(character_index(), difficulty) : nullptr;
    if (!row) return;
    const auto record = zone_record();
    const bool locked = (record ? record->max_selectable_difficulty : 0) < row->difficulty;
    if (ItemUI* icon = first_icon(locked ? locked_package_grid_ : package_grid_))
        show_package(*icon, *row, true);
}

void PanelSelectDifficulty::on_element_focused(InventoryElement* element) {
    auto* cell = dynamic_cast<SelectInventoryElement*>(element);
    if (!cell) return;
    // The old cell is dimmed before the new one is lit. In the other order, focusing the same cell
    // again would leave it dark.
    if (_current_element) _current_element->set_highlighted(false);
    _current_element = cell;
    _current_difficulty = cell;
    cell->set_highlighted(true);
    info_panel()->hide();
    if (cell->is_random) {
        item_panel()->hide();
        locked_panel()->hide();
    } else if (cell->is_special) {
        // A locked danger, and the lent weapon's cell, which has no danger to show.
        item_panel()->hide();
        locked_panel()->show();
        if (cell->item) locked_panel()->set_element(*cell->item, RewardType::DIFFICULTY);
    } else {
        locked_panel()->hide();
        item_panel()->show();
        item_panel()->set_data(cell->item);
    }
    // Read after the branches above, so that each grid follows the final state of its card; a
    // random cell hides both.
    package_grid_->set_visible(item_panel()->is_visible());
    locked_package_grid_->set_visible(locked_panel()->is_visible());
}

// Runs the focus path first, so a press selects the cell even if it had no focus before. A special
// cell leaves OK visible but disabled, and the OK handler refuses it as well.
void PanelSelectDifficulty::on_element_pressed(InventoryElement* element) {
    on_element_focused(element);
    auto* cell = dynamic_cast<SelectInventoryElement*>(element);
    ok_button()->show();
    ok_button()->set_disabled(cell && cell->is_special);
    if (!cell || !cell->item) return;
    const auto* difficulty = dynamic_cast<const DifficultyData*>(cell->item.get());
    if (difficulty) refresh_difficulty(difficulty->value);
}

void PanelSelectDifficulty::on_click_item_ui(ItemUI* node) {
    if (!node || node->lock || !node->config) return;
    engine::Dictionary msg{{"config", node->config->id},
                           {"character_id", node->character_id},
                           {"can_gain", node->can_gain}};
    if (auto* ui = service<UI>(*this)) ui->open(panel_names::DIFFICULTY_PACKAGE, msg);
    // Claimable, the panel offers the claim itself: the icon has done its part.
    if (node->can_gain) node->hide();
}

void PanelSelectDifficulty::_on_EndlessButton_toggled(bool button_pressed) {
    if (auto* run = service<RunData>(*this)) run->is_endless_run = button_pressed;
}

// Each refusal returns before power is spent and before difficulty_selected is set, so a refused
// press costs nothing and can be repeated. Once the flag is set, a second press cannot spend power
// again.
void PanelSelectDifficulty::_on_OKButton_pressed() {
    if (difficulty_selected || !_current_difficulty || _current_difficulty->is_special) return;
    auto* run = service<RunData>(*this);
    auto* difficulty = dynamic_cast<DifficultyData*>(_current_difficulty->item.get());
    if (!run || !difficulty) return;
    if (!run->is_gold_challenge) {
        auto* power = service<Power>(*this);
        auto* players = service<PlayerData>(*this);
        if (!power || !players || players->get_power_info().power < Power::START_GAME_POWER) return;
        power->use_power(Power::START_GAME_POWER);
    }
    // A run starts with all its revives; this road counts no play.
    if (auto* counters = service<CustomData>(*this)) counters->revives_count.set_value(0);
    difficulty_selected = true;
    // The choice is written to the record before the save below, not after it.
    if (auto record = zone_record()) record->difficulty_selected_value = difficulty->value;
    auto* progress = service<ProgressData>(*this);
    if (progress) progress->save();
    run->apply_item_effects(difficulty);
    if (auto* music = service<MusicManager>(*this)) music->tween(0);
    if (progress) {
        // The run's settings are replaced only when the entry exists and is a dictionary;
        // otherwise the run keeps what it has.
        if (const auto* scaling = progress->settings.find("enemy_scaling");
            scaling && scaling->is_dictionary())
            run->current_run_accessibility_settings = scaling->as_dict();
    }
    if (const auto* menus = service<MenuData>(*this)) change_scene(menus->game_scene);
}

void PanelSelectDifficulty::_on_returnBtn3_pressed() {
    if (cancelled) return;
    auto* run = service<RunData>(*this);
    const auto* players = service<PlayerData>(*this);
    if (!run || !players) return;
    // Set once the services are found, so a press without them can be repeated, while a later one
    // cannot reset the run twice.
    cancelled = true;
    run->weapons.clear();
    run->items.clear();
    run->effects = RunData::init_effects();
    run->is_endless_run = false;
    run->init_appearances_displayed();
    // The character is added again only after weapons, items and effects are reset, so it builds
    // on fresh effects and not on those of the abandoned selection.
    if (auto character = run->current_character)
        run->add_character(character, players->getPlayer().character_id);
    // The weapon is remembered before the next line clears it; the other way round, null would be
    // kept.
    if (auto* utils = service<Utils>(*this)) utils->last_elt_selected = run->starting_weapon;
    run->starting_weapon = nullptr;
    const auto* menus = service<MenuData>(*this);
    if (!menus) return;
    const bool bull = players->getPlayer().character_id == Characters::CHARACTER_ID_BULL;
    change_scene(bull ? menus->title_screen_scene : menus->weapon_selection_scene);
}

}  // namespace game
