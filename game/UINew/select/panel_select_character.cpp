/*
 * Builds the selection screen in code, fills its grid when the node is ready and carries the
 * player's choice into the run. Cells report focus and presses through the inventory's signals;
 * focus sets _current_element and swaps the detail panels, and the OK handler later reads
 * _current_element. available_elements is the pool for the random cell and is filled along with
 * the grid. The listing, focus, press and OK steps are virtual, so a derived screen can replace
 * one and keep the flow around it. Leaving goes through change_scene.
 */
#include "game/UINew/select/panel_select_character.h"

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/style_box.h"
#include "game/UINew/select/character_info_panel.h"
#include "game/UINew/select/locked_panel.h"
#include "game/UINew/select/select_inventory_element.h"
#include "game/items/character_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/singletons/utils.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/ingame/item_panel_ui.h"

namespace game {

namespace {

constexpr double BUTTON_HEIGHT = 140;
constexpr double MARGIN = 48;
// Space between cells in both directions. A row of n cells has n - 1 gaps, which is why COLUMNS
// adds one gap to the usable width before dividing by cell plus gap.
constexpr double CELL_GAP = 12;
// As many cells a row as the screen's width holds between its margins; the rest wrap.
constexpr int COLUMNS = static_cast<int>((UI::DEFAULT_WIDTH - 2 * MARGIN + CELL_GAP) /
                                         (Inventory::SPECIAL_CELL_SIZE + CELL_GAP));

MyMenuButton* bottom_button(engine::Node* row, const char* name, const char* key,
                            engine::Color fill) {
    auto* button = row->add_new<MyMenuButton>(name, key);
    button->add_theme_font_size_override("font_size", text_size::TITLE);
    button->add_theme_stylebox_override("normal", panel_look::board(fill, 18));
    button->set_custom_minimum_size({420, BUTTON_HEIGHT});
    return button;
}

}  // namespace

// Lays out the tree from top to bottom: title, header, scrolling grid, detail panels, buttons.
// Nothing here depends on the settings a screen may change after construction; those are read in
// build_list.
PanelSelectCharacter::PanelSelectCharacter(std::string name) : engine::Node(std::move(name)) {
    auto* layer = add_child(std::make_unique<engine::CanvasLayer>("Screen", 1));
    auto* ground =
        layer->add_new<engine::ColorRect>("Ground", engine::Color::from_rgba8(38, 34, 48));
    ground->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* column = layer->add_new<engine::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, MARGIN);
    column->add_theme_constant_override("separation", 24);
    title_ = column->add_new<engine::Label>("Title", "SELECT_WEAPON_TITLE");
    title_->add_theme_font_size_override("font_size", text_size::DISPLAY);
    title_->add_theme_color_override("font_color", panel_look::ACCENT);
    title_->set_align(engine::HAlign::CENTER);
    header_ = column->add_new<engine::VBoxContainer>("Header");
    header_->add_theme_constant_override("separation", 12);

    scroll_ = column->add_new<engine::ScrollContainer>("ScrollContainer");
    scroll_->set_horizontal_scroll_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    scroll_->set_custom_minimum_size({0, 500});
    // The grid stands centred between the margins.
    auto* centre = scroll_->add_new<engine::HBoxContainer>("Centre");
    centre->set_alignment(engine::BoxContainer::Alignment::CENTER);
    inventory_ = centre->add_new<Inventory>("Inventory");
    inventory_->set_columns(COLUMNS);
    inventory_->add_theme_constant_override("h_separation", CELL_GAP);
    inventory_->add_theme_constant_override("v_separation", CELL_GAP);
    inventory_->set_v_size_flags(engine::SIZE_SHRINK_BEGIN);
    // Cells must be SelectInventoryElement, since cells() and the focus and press handlers cast to
    // that type and pass over anything else.
    inventory_->element_scene = [] { return std::make_unique<SelectInventoryElement>(); };

    auto* description = column->add_new<engine::VBoxContainer>("DescriptionContainer");
    description->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    item_panel_ =
        description->add_child(std::make_unique<NewItemMenu>(std::make_unique<ItemDescription>()));
    item_panel_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    locked_panel_ = description->add_child(std::make_unique<LockedPanel>());
    locked_panel_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    // The locked and info panels start hidden, and on_element_focused decides which details suit
    // the focused cell.
    locked_panel_->hide();
    info_panel_ = description->add_child(std::make_unique<CharacterInfoPanel>());
    info_panel_->set_h_size_flags(engine::SIZE_SHRINK_CENTER);
    info_panel_->hide();

    auto* buttons = column->add_new<engine::HBoxContainer>("Buttons");
    buttons->set_alignment(engine::BoxContainer::Alignment::CENTER);
    buttons->add_theme_constant_override("separation", 40);
    return_button_ = bottom_button(buttons, "ReturnButton", "MENU_BACK", panel_look::BOARD);
    ok_button_ = bottom_button(buttons, "OKButton", "SELECT_OK", panel_look::ACCENT);
    ok_button_->add_theme_color_override("font_color", panel_look::OUTLINE);
    // Stays hidden until build_list or a press on a cell shows it, so that hide_ok can still take
    // effect after construction.
    ok_button_->hide();
    set_process_input(true);
}

// The list is built here and not in the constructor because build_list calls virtual methods, and
// a call made during base construction would not reach a derived screen's overrides.
void PanelSelectCharacter::_ready() {
    build_list();
    ok_button_->pressed.connect(this, [this] { _on_OKButton_pressed(); });
    return_button_->pressed.connect(this, [this] { on_return_pressed(); });
}

// Runs once from _ready. The order of the additions is the order of the cells: random, then the
// elements, then the ad weapon.
void PanelSelectCharacter::build_list() {
    if (!hide_ok) ok_button_->show();
    const auto possible = get_all_possible_elements();
    engine::Engine& eng = engine_of(*this);
    // A random pick needs at least two possible elements. The count includes locked ones, while
    // the draw itself uses available_elements.
    if (possible.size() > 1 && add_random_element)
        inventory_->add_special_element(eng.textures().load(random_icon), true);
    const auto unlocked = get_elements_unlocked();
    const auto* debug = service<DebugService>(*this);
    // Locked elements become locked cells here, in list order, so that the catalogue's own
    // resources are listed unchanged.
    const auto locked_icon = eng.textures().load(Inventory::LOCKED_ICON);
    // The debug setting lists everything as unlocked and puts it all in the random pool, on
    // character screens alone.
    if (debug && debug->unlock_all_chars && is_char_screen()) {
        for (const auto& element : possible) inventory_->add_element(element);
        available_elements = possible;
    } else {
        for (const auto& element : possible) {
            if (!element) continue;
            const bool locked =
                std::find(unlocked.begin(), unlocked.end(), element->my_id) == unlocked.end();
            if (locked && !is_locked_elements_displayed()) continue;
            // A locked cell still carries its element, so that the locked panel can look up the
            // challenge for it. The element stays out of available_elements, and the random cell
            // therefore cannot draw it.
            if (locked) {
                inventory_->add_special_element(locked_icon, false, 1.0, element,
                                                Inventory::SPECIAL_TYPE::NONE);
            } else {
                inventory_->add_element(element);
                available_elements.push_back(element);
            }
        }
    }

    // The current character's own starting ad weapon takes precedence over the one set on the
    // screen. It gets a cell but does not join available_elements, so it is not part of the random
    // draw.
    std::shared_ptr<WeaponData> ad_weapon = ad_weapon_data;
    if (const auto* run = service<RunData>(*this);
        run && run->current_character && run->current_character->starting_ad_weapon)
        ad_weapon = run->current_character->starting_ad_weapon;
    if (ad_weapon && add_ad_weapon) {
        inventory_->add_special_element(eng.textures().load(ad_weapon->icon), false, 1.0, ad_weapon,
                                        Inventory::SPECIAL_TYPE::AD_WEAPON);
    }
    // Connected before the first grab_focus below, so that the focus signal for the opening cell
    // finds its handler and the detail panels get filled.
    inventory_->element_focused.connect(this,
                                        [this](InventoryElement* e) { on_element_focused(e); });
    inventory_->element_pressed.connect(this,
                                        [this](InventoryElement* e) { on_element_pressed(e); });

    const auto all = cells();
    // With no cell to press, the OK button is shown even when hide_ok is set.
    if (all.empty()) {
        ok_button_->show();
    } else {
        all.front()->grab_focus();
    }
    // Moves the focus from the first cell to the element chosen last time, matched by id. Random
    // and locked cells are passed over, so an element that is locked on this screen does not take
    // the focus.
    if (auto* utils = service<Utils>(*this); utils && utils->last_elt_selected) {
        for (SelectInventoryElement* cell : all) {
            if (cell->is_random || cell->is_locked_cell() || !cell->item) continue;
            if (cell->item->my_id == utils->last_elt_selected->my_id) cell->grab_focus();
        }
        // The remembered element is used once; after that the screen opens on its first cell until
        // another one is stored.
        utils->last_elt_selected = nullptr;
    }
}

std::vector<SelectInventoryElement*> PanelSelectCharacter::cells() const {
    std::vector<SelectInventoryElement*> found;
    for (InventoryElement* cell : inventory_->get_items()) {
        if (auto* select = dynamic_cast<SelectInventoryElement*>(cell)) found.push_back(select);
    }
    return found;
}

// Without ProgressData the result is empty, which makes build_list treat each element as locked.
std::vector<std::string> PanelSelectCharacter::get_elements_unlocked() {
    const auto* progress = service<ProgressData>(*this);
    return progress ? progress->characters_unlocked : std::vector<std::string>{};
}

std::vector<std::shared_ptr<ItemParentData>> PanelSelectCharacter::get_all_possible_elements() {
    std::vector<std::shared_ptr<ItemParentData>> elements;
    if (const auto* items = service<ItemService>(*this)) {
        // Clamped to the catalogue's size so the end iterator stays in range: a catalogue of 2
        // offers 2 characters, one of 40 offers 3. The pointers are copied, so the elements are
        // shared with the catalogue.
        const size_t count = std::min(OFFERED_CHARACTERS, items->characters.size());
        elements.assign(items->characters.begin(),
                        items->characters.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return elements;
}

void PanelSelectCharacter::on_element_focused(InventoryElement* element) {
    auto* cell = dynamic_cast<SelectInventoryElement*>(element);
    if (!cell) return;
    // The old cell loses its highlight before the new one gains it, which also works when both are
    // the same cell: it ends up highlighted.
    if (_current_element) _current_element->set_highlighted(false);
    _current_element = cell;
    cell->set_highlighted(true);
    if (cell->is_random) {
        item_panel_->hide();
        locked_panel_->hide();
        info_panel_->hide();
    } else if (cell->is_locked_cell()) {
        item_panel_->hide();
        info_panel_->hide();
        locked_panel_->show();
        if (cell->item) locked_panel_->set_element(*cell->item, get_reward_type());
    } else {
        locked_panel_->hide();
        item_panel_->show();
        item_panel_->set_data(cell->item);
        update_info_panel(cell->item);
    }
}

// Shows the records for an unlocked element and matches the panel's frame to the element's tier.
void PanelSelectCharacter::update_info_panel(const std::shared_ptr<ItemParentData>& item) {
    if (!item) return;
    info_panel_->show();
    info_panel_->set_element(item->my_id);
    if (const auto* items = service<ItemService>(*this)) {
        // A new style box for each call, because the service writes the tier's look into the
        // object it is given; the override then replaces the board style set by the panel's
        // constructor.
        auto style = std::make_shared<engine::StyleBoxTexture>();
        items->change_panel_stylebox_from_tier(*style, static_cast<int>(item->tier));
        info_panel_->add_theme_stylebox_override("panel", style);
    }
}

void PanelSelectCharacter::on_element_pressed(InventoryElement* element) {
    // Selecting first makes _current_element the pressed cell, which is what the OK handler reads.
    on_element_focused(element);
    auto* cell = dynamic_cast<SelectInventoryElement*>(element);
    ok_button_->show();
    // Set on each press, so that going from a locked cell to an open one enables the button again.
    ok_button_->set_disabled(cell && cell->is_locked_cell());
}

// Turns the current cell into a character, adds it to the run and moves to the next screen. The
// early returns leave character_added false, so the player can choose again after a press that led
// to nothing.
void PanelSelectCharacter::_on_OKButton_pressed() {
    if (character_added || !_current_element) return;
    auto* run = service<RunData>(*this);
    const auto* players = service<PlayerData>(*this);
    if (!run || !players) return;
    std::shared_ptr<ItemParentData> chosen;
    if (_current_element->is_random) {
        const auto* utils = service<Utils>(*this);
        // Null when Utils is missing or nothing could be drawn; the press then has no effect.
        const auto* drawn = utils ? utils->get_rand_element(available_elements) : nullptr;
        if (!drawn) return;
        chosen = *drawn;
    } else if (_current_element->is_locked_cell()) {
        return;
    } else {
        chosen = _current_element->item;
    }
    // The ad weapon shares this grid, so the chosen element may not be a character. Such a choice
    // ends here, before the run is touched.
    auto character = std::dynamic_pointer_cast<CharacterData>(chosen);
    if (!character) return;
    // Set just before the run changes, so a second press during the scene change cannot add
    // another character.
    character_added = true;
    run->add_character(character, players->getPlayer().character_id);
    const auto* menus = service<MenuData>(*this);
    if (!menus) return;
    // Read after add_character, so that changes the call makes to run->effects count. With the
    // WEAPON_SLOT flag off there is no weapon to choose, and the difficulty screen comes next.
    const bool no_weapon_slot = !rule_flag(run->effects, rules::WEAPON_SLOT);
    change_scene(no_weapon_slot ? menus->difficulty_selection_scene
                                : menus->weapon_selection_scene);
}

void PanelSelectCharacter::_on_returnBtn_pressed() {
    if (const auto* menus = service<MenuData>(*this)) change_scene(menus->title_screen_scene);
}

// Cancel is handled through the virtual manage_back, so a derived screen can lead it elsewhere
// without touching the input hook.
void PanelSelectCharacter::_input(engine::InputEvent& event) { manage_back(event); }

void PanelSelectCharacter::manage_back(const engine::InputEvent& event) {
    if (!event.is_action_pressed("ui_cancel")) return;
    auto* run = service<RunData>(*this);
    // The run's zone and music flag are reset before the title screen loads; without RunData the
    // scene change still goes ahead.
    if (run) {
        run->current_zone = 0;
        run->reload_music = false;
    }
    if (const auto* menus = service<MenuData>(*this)) change_scene(menus->title_screen_scene);
}

// A failed change is logged and not returned, so callers cannot react to it.
void PanelSelectCharacter::change_scene(const std::string& path) {
    if (get_tree()->change_scene(path) != engine::Error::OK)
        engine_of(*this).log().error("selection -> no scene at " + path);
}

}  // namespace game
