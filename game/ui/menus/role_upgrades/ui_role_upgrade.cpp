/*
 * Runs the character tab: a grid of robot cards, the information block above it, and the buttons
 * that unlock, level up or evolve the robot. The member detail_character_id names the robot the
 * actions work on, and current_item_role the card that is highlighted. A press calls a service,
 * and the service's signals or the handler itself then refresh cards, buttons and price. The
 * tutorial steps run alongside: they point at a control and call the same handler that a real
 * press would. The grid must be built before anything is selected, because selection looks the
 * card up in items.
 */
#include "game/ui/menus/role_upgrades/ui_role_upgrade.h"

#include <algorithm>
#include <memory>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "engine/io/log.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_widget/item_role_upgrade.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/role_upgrades/role_info_panel.h"

namespace game {

namespace {

// Space kept free above the column.
constexpr double TOP_BAR_ROOM = 170;
constexpr const char* AD_MARK = "res://ui/panels/ad_video.svg";
constexpr const char* RED_DOT = "res://ui/panels/red_dot.svg";
constexpr const char* ARROW = "res://ui/panels/unlocked_icon.svg";
// The price takes this colour when the player has less gold than it costs.
const engine::Color SHORT_COLOUR = engine::Color::from_rgba8(230, 60, 50);

// The buttons share the row's width equally through the expand flag, and a hidden one leaves its
// room to the others.
MyMenuButton* action_button(engine::Node* row, const char* name, const char* key) {
    auto* button = row->add_new<MyMenuButton>(name, key);
    button->add_theme_font_size_override("font_size", text_size::ACTION);
    button->set_custom_minimum_size({0, 130});
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    return button;
}

// Enables or disables without cutting a press lock short: a locked button comes back by itself.
void set_usable(MyMenuButton* button, bool usable) {
    // Disabling takes effect at once, while enabling is skipped during the delay. Without this
    // check a refresh right after a press would unlock the button early.
    if (usable && button->is_delay_active()) return;
    button->set_disabled(!usable);
}

// Makes a small badge on a button. It ignores the mouse, so a press on the badge still reaches the
// button.
engine::TextureRect* mark(engine::Node* button, const char* name, engine::Vector2 at) {
    auto* picture = button->add_new<engine::TextureRect>(name);
    picture->set_position(at);
    picture->set_size({44, 44});
    picture->set_expand(true);
    picture->set_mouse_filter(engine::MouseFilter::IGNORE);
    return picture;
}

}  // namespace

// Builds the layout without textures, data or service connections; _ready adds those.
UIRoleUpgrade::UIRoleUpgrade() : engine::Control(NAME) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* column = add_new<engine::VBoxContainer>("Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The offsets are relative to full-rect anchors, so the negative right and bottom ones move
    // inwards: in a parent 1080 wide the column is 1080 - 40 - 40 = 1000 wide.
    column->set_offset(engine::Side::TOP, TOP_BAR_ROOM);
    column->set_offset(engine::Side::LEFT, 40);
    column->set_offset(engine::Side::RIGHT, -40);
    column->set_offset(engine::Side::BOTTOM, -20);
    column->add_theme_constant_override("separation", 24);
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    role_info_ = column->add_child(std::make_unique<RoleInfoPanel>());

    auto* controls = column->add_new<engine::HBoxContainer>("Controls");
    controls->add_theme_constant_override("separation", 24);
    unlock_ = action_button(controls, "ButtonUnlock", "ROLE_UNLOCK");
    unlock_ad_ = mark(unlock_, "UnlockAD", {8, 8});
    upgrade_ = action_button(controls, "ButtonUpgrade", "ROLE_UPGRADE");
    // The button's own text is cleared because the title and the price are two labels stacked
    // inside it.
    upgrade_->set_text("");
    auto* upgrade_row = upgrade_->add_new<engine::VBoxContainer>("Content");
    upgrade_row->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    upgrade_row->set_mouse_filter(engine::MouseFilter::IGNORE);
    upgrade_row->set_alignment(engine::BoxContainer::Alignment::CENTER);
    auto* upgrade_title = upgrade_row->add_new<engine::Label>("Title", "ROLE_UPGRADE");
    upgrade_title->add_theme_font_size_override("font_size", text_size::BODY);
    upgrade_title->set_align(engine::HAlign::CENTER);
    upgrade_title->set_mouse_filter(engine::MouseFilter::IGNORE);
    gold_amount_ = upgrade_row->add_new<engine::Label>("LabGoldAmount");
    gold_amount_->set_auto_translate(false);
    gold_amount_->add_theme_font_size_override("font_size", text_size::LABEL);
    gold_amount_->set_align(engine::HAlign::CENTER);
    gold_amount_->set_mouse_filter(engine::MouseFilter::IGNORE);
    arrow_ = mark(upgrade_, "Arrow", {8, 8});
    evolution_ = action_button(controls, "ButtonEvolution", "ROLE_EVOLUTION");
    evolution_rp_ = mark(evolution_, "EvolutionRP", {8, 8});
    ad_upgrade_ = action_button(controls, "ADButtonUpgrade", "ROLE_UPGRADE");

    tutorial_select_msg_ = column->add_new<engine::Label>("TutorialSelectMsg");
    // The text is translated before it is set, so the label must not translate it again.
    tutorial_select_msg_->set_auto_translate(false);
    tutorial_select_msg_->add_theme_font_size_override("font_size", text_size::LABEL);
    tutorial_select_msg_->add_theme_color_override("font_color", panel_look::ACCENT);
    tutorial_select_msg_->set_align(engine::HAlign::CENTER);
    tutorial_select_msg_->hide();

    auto* scroll = column->add_new<engine::ScrollContainer>("Scroll");
    scroll->set_v_size_flags(engine::SIZE_EXPAND_FILL);
    // Scrolling is vertical alone; the cards have to fit the width in GRID_COLUMNS columns.
    scroll->set_horizontal_scroll_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    grid_ = scroll->add_new<engine::GridContainer>("GridContainer");
    grid_->set_columns(GRID_COLUMNS);
    grid_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    grid_->add_theme_constant_override("h_separation", 24);
    grid_->add_theme_constant_override("v_separation", 24);
}

void UIRoleUpgrade::_ready() {
    // Entering the tree again must not add the cards or connect the signals a second time.
    if (built_) return;
    built_ = true;
    engine::Textures& textures = engine_of(*this).textures();
    unlock_ad_->set_texture(textures.load(AD_MARK));
    evolution_rp_->set_texture(textures.load(RED_DOT));
    arrow_->set_texture(textures.load(ARROW));
    unlock_->pressed.connect(this, &UIRoleUpgrade::on_unlock_pressed);
    upgrade_->pressed.connect(this, &UIRoleUpgrade::on_upgrade_pressed);
    evolution_->pressed.connect(this, &UIRoleUpgrade::on_evolution_pressed);
    ad_upgrade_->pressed.connect(this, &UIRoleUpgrade::on_ad_upgrade_pressed);
    role_info_->direct_unlock_pressed.connect(this, &UIRoleUpgrade::on_direct_unlock);
    if (auto* characters = service<Characters>(*this)) {
        characters->character_evoluation_event.connect(this,
                                                       &UIRoleUpgrade::on_character_evoluation);
        characters->role_selected.connect(this, &UIRoleUpgrade::on_role_selected);
        characters->pieces_changed.connect(this, &UIRoleUpgrade::on_pieces_changed);
    }
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &UIRoleUpgrade::on_ad_event);
    // Comes before the selection, which finds its card in the list filled here.
    build_grid();
    const auto* players = service<PlayerData>(*this);
    // Starts on the player's saved robot; without player data the id is 0, and if no card has that
    // id nothing is selected.
    detail_character_id = players ? players->getPlayer().character_id : 0;
    show_selected_character(detail_character_id);
    // Connected after the grid exists, as the handler walks the cards and may point a tutorial at
    // one.
    visibility_changed.connect(this, &UIRoleUpgrade::on_visibility_changed);
    ad_upgrade_->hide();
    refresh_role_items();
}

void UIRoleUpgrade::_exit_tree() {
    // Ends the ad events for this tab once it leaves the tree, so a reward given later does not
    // reach it.
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.disconnect(this, &UIRoleUpgrade::on_ad_event);
}

// Adds one card for each robot that has a config. The grid owns the cards; items keeps plain
// pointers to them in the same order, so a card removed from the grid would also have to leave
// items. It also notes the card of the player's own robot and the one the tutorial asks for.
void UIRoleUpgrade::build_grid() {
    auto* characters = service<Characters>(*this);
    const auto* players = service<PlayerData>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    if (!characters) return;
    const int64_t own = players ? players->getPlayer().character_id : 0;
    for (const CharacterRecord& record : characters->get_all_characters(true)) {
        if (!record.config) continue;
        auto* card = grid_->add_child(std::make_unique<ItemRoleUpgrade>());
        card->show_info(record);
        card->character_pressed.connect(this, &UIRoleUpgrade::on_character_pressed);
        items.push_back(card);
        const int64_t id = record.config->id;
        if (id == own) current_item_role = card;
        if (tutorials && id == tutorials->Tutorial_give_Role_id) tutorial_select_item = card;
    }
}

// Returns null when no card has the id, which callers must check.
ItemRoleUpgrade* UIRoleUpgrade::item_of(int64_t id) const {
    for (ItemRoleUpgrade* card : items) {
        if (card->character_id() == id) return card;
    }
    return nullptr;
}

// Refreshes all cards and plays the unlock animation on the one with the given id; 0 stands for no
// unlock, so nothing is animated.
void UIRoleUpgrade::refresh_role_items(int64_t unlockid) {
    for (ItemRoleUpgrade* card : items) {
        card->refresh_info();
        if (unlockid != 0 && card->character_id() == unlockid) card->unlock_anim();
    }
}

// Moves the highlight to the robot's card and refills the buttons and the information block. An id
// without a card clears the highlight and leaves the rest as it was.
void UIRoleUpgrade::show_selected_character(int64_t id) {
    if (current_item_role) current_item_role->unselected();
    current_item_role = item_of(id);
    if (!current_item_role) return;
    current_item_role->selected();
    // Has to run before the tutorial check below, because it decides whether the unlock button is
    // visible.
    show_buttom_buttons(id);
    auto* tutorials = service<TutorialManager>(*this);
    if (unlock_->is_visible() && tutorials && tutorials->in_tutorial(TutorialManager::CURRENCY2))
        point_at(unlock_, &UIRoleUpgrade::on_unlock_pressed);
    role_info_->show_info(detail_character_id);
    auto* characters = service<Characters>(*this);
    if (!characters) return;
    if (const auto store = characters->get_character_store(detail_character_id)) {
        engine::Log& log = engine_of(*this).log();
        log.debug("CHARACTER STORE INFO");
        log.debug("Exper : " + std::to_string(store->exper));
        log.debug("Level : " + std::to_string(store->level));
        log.debug("Quality : " + std::to_string(store->quality));
        log.debug("Pieces : " + std::to_string(store->pieces));
        log.debug("Unlock nums : " + std::to_string(store->unlock_nums));
    }
}

// Chooses the buttons by unlock status: below 2 the robot can at most be unlocked, from 2 on it
// can be upgraded and evolved. Status 0 leaves the unlock button usable just for robots unlocked
// by ads, and status 1 makes it usable for any.
void UIRoleUpgrade::show_buttom_buttons(int64_t id) {
    auto* characters = service<Characters>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    if (!characters) return;
    const CharacterRecord record = characters->get_character_by_id(id);
    if (!record.config || !record.store) return;
    // Set before the red dot is worked out, since the dot reads this button's disabled state.
    set_usable(evolution_, tutorials && tutorials->is_module_unlock(TutorialManager::EVOLUATION));
    const int64_t status = characters->get_unlock_status(id);
    const bool by_ads = record.config->unlock_type == static_cast<int64_t>(Gameunlock_enum::AD);
    if (status < 2) {
        upgrade_->hide();
        evolution_->hide();
        unlock_->show();
        unlock_ad_->set_visible(status == 0 && by_ads);
        set_usable(unlock_, status == 1 || (status == 0 && by_ads));
    } else {
        unlock_->hide();
        upgrade_->show();
        evolution_->show();
    }
    const std::vector<int64_t> pieces = characters->get_evolution_pieces(id);
    // The dot needs a usable button, a quality below the top and enough pieces. The list holds the
    // owned count and then the needed one: {12, 10} shows the dot and {8, 10} does not. The size
    // check guards the two reads.
    evolution_rp_->set_visible(!evolution_->is_disabled() &&
                               record.store->quality < Characters::MAX_CHARACTER_QUALITY &&
                               pieces.size() == 2 && pieces[0] >= pieces[1]);
    refresh_upgrade_button();
}

// The price put on the button: the cost of the next level, or 0 until the CHARACTER tutorial is
// completed. A robot at level 3 shows the cost of level 4; one without a record counts as level 0
// and shows that of level 1. At the top level the clamp keeps the lookup within the levels.
int64_t UIRoleUpgrade::shown_level_cost() const {
    auto* characters = service<Characters>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    if (!characters) return 0;
    if (tutorials && !tutorials->is_module_tutorial_completed(TutorialManager::CHARACTER)) return 0;
    const auto store = characters->get_character_store(detail_character_id);
    const int64_t level = store ? store->level : 0;
    return characters->get_level_cost(
        std::min<int64_t>(level + 1, Characters::MAX_CHARACTER_LEVEL));
}

void UIRoleUpgrade::refresh_upgrade_button() {
    auto* characters = service<Characters>(*this);
    const auto* players = service<PlayerData>(*this);
    if (!characters || !players) return;
    const auto store = characters->get_character_store(detail_character_id);
    const int64_t level = store ? store->level : 0;
    const int64_t cost = shown_level_cost();
    const bool top = level >= Characters::MAX_CHARACTER_LEVEL;
    gold_amount_->set_text(top ? std::string("MAX") : std::to_string(cost));
    // At the top level both upgrade buttons are disabled and the price gives way to "MAX".
    set_usable(upgrade_, !top);
    set_usable(ad_upgrade_, !top);
    if (top) ad_upgrade_->hide();
    const int64_t gold = players->getPlayer().gold;
    // Gold equal to the price is enough: with 80 gold and a cost of 80 the text is white and the
    // arrow shows, with 79 the text turns red and the arrow goes.
    gold_amount_->add_theme_color_override("font_color",
                                           gold < cost ? SHORT_COLOUR : engine::colors::WHITE);
    arrow_->set_visible(gold >= cost && !top);
}

void UIRoleUpgrade::on_character_pressed(int64_t id) {
    // Set before the call, since the information block and the price are filled from this member
    // and not from the argument.
    detail_character_id = id;
    show_selected_character(detail_character_id);
    auto* tutorials = service<TutorialManager>(*this);
    // In either evolution tutorial, choosing a card is the step before pressing Evolution, so the
    // pointer moves there next.
    if (tutorials && (tutorials->in_tutorial(TutorialManager::EVOLUATION) ||
                      tutorials->in_tutorial(TutorialManager::EVOLUATION2_1)))
        point_at(evolution_, &UIRoleUpgrade::on_evolution_pressed);
}

// Acts on the unlock status: 0 with an ad unlock starts a reward ad, 0 otherwise hands over to the
// app, and 1 unlocks through the first evolution. From status 2 on nothing happens.
void UIRoleUpgrade::on_unlock_pressed() {
    auto* app = service<App>(*this);
    auto* characters = service<Characters>(*this);
    if (!app || !characters) return;
    const int64_t id = detail_character_id;
    const CharacterRecord record = characters->get_character_by_id(id);
    if (!record.config) return;
    const int64_t status = characters->get_unlock_status(id);
    const bool by_ads = record.config->unlock_type == static_cast<int64_t>(Gameunlock_enum::AD);
    if (status == 0 && by_ads) {
        if (auto* ads = service<AdManager>(*this))
            ads->show_reward(AdManager::PORVENA_GLIMMER_KNOT);
        refresh_role_items();
    } else if (status == 0) {
        // Tells the app whether the robot has a row in the shop table, so that it can answer the
        // press accordingly; without tables it counts as not sold.
        bool sold_in_shop = false;
        if (const auto* tables = app->config()) {
            for (const GameDRRoleIap& row : tables->DTRoleIap.get_data_list())
                sold_in_shop = sold_in_shop || row.roleid == id;
        }
        app->character_unlock_pressed(sold_in_shop);
    } else if (status == 1) {
        // Copied as a number before the evolution, so the comparison afterwards has the old value.
        // A rise from 0 to 1 counts as taken and plays the animation; an unchanged quality passes
        // 0 and plays none.
        const int64_t quality_before = record.store ? record.store->quality : 0;
        characters->character_evoluation(id);
        const auto store = characters->get_character_store(id);
        // The unlock animation only for an unlock that was taken.
        const bool taken = store && store->quality > quality_before;
        refresh_role_items(taken ? id : 0);
        role_info_->check_show_select_tutorial();
    }
}

// Tries to pay for the next level with gold and raises the robot if that succeeds; otherwise the
// gold guide opens. The press is counted and saved before payment is tried, so the count includes
// presses that lacked the gold.
void UIRoleUpgrade::on_upgrade_pressed() {
    auto* app = service<App>(*this);
    auto* characters = service<Characters>(*this);
    auto* players = service<PlayerData>(*this);
    auto* tutorials = service<TutorialManager>(*this);
    if (!app || !characters || !players) return;
    players->getPlayer().character_gold_upgrade_count += 1;
    players->save();
    const auto store = characters->get_character_store(detail_character_id);
    const int64_t level = store ? store->level : 0;
    int64_t cost =
        characters->get_level_cost(std::min<int64_t>(level + 1, Characters::MAX_CHARACTER_LEVEL));
    // The tutorial's own upgrade is free, in line with the 0 that shown_level_cost displays
    // meanwhile.
    if (tutorials && tutorials->in_tutorial(TutorialManager::CHARACTER)) cost = 0;
    // Tested before guide_next_upgrade lowers the count, so the last guided press, made with the
    // count at 0, sends this signal.
    if (currency_2_upgrade_count == 0) app->tutorial_role_upgrade.emit();
    if (auto* currencies = service<Currencies>(*this);
        currencies && currencies->try_sub_gold(cost, false, true)) {
        level_up(cost);
    } else if (auto* ui = service<UI>(*this)) {
        ui->open(GOLD_GUIDE);
    }
    start(guide_next_upgrade());
}

// Shared by the gold and the ad upgrade, the latter with a cost of 0. It refills the tab after the
// level changes and then reports step 2 to the tutorial.
void UIRoleUpgrade::level_up(int64_t cost) {
    auto* characters = service<Characters>(*this);
    if (!characters || !characters->can_character_level_up(detail_character_id)) return;
    characters->character_level_up(cost, detail_character_id);
    show_selected_character(detail_character_id);
    check_show_tutorial(2);
}

// Points at the upgrade button again for as long as guided presses remain. It waits a frame first,
// so the press that started it is fully handled before the next pointer appears.
engine::Task<> UIRoleUpgrade::guide_next_upgrade() {
    co_await engine::wait_idle_frame(this);
    auto* tutorials = service<TutorialManager>(*this);
    if (!tutorials || !tutorials->in_tutorial(TutorialManager::CHARACTER_UPGRADE_1)) co_return;
    if (currency_2_upgrade_count <= 0) co_return;
    currency_2_upgrade_count -= 1;
    point_at(upgrade_, &UIRoleUpgrade::on_upgrade_pressed);
}

void UIRoleUpgrade::on_ad_upgrade_pressed() {
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::AD_CHARACTER_UPGRADE);
}

// The event comes for every ad place, so an ad that gave no reward or belongs to another place is
// left alone. A reward resets the count of gold upgrades and gives one free level.
void UIRoleUpgrade::on_ad_event(const std::string& place, bool given) {
    if (!given || place != AdManager::AD_CHARACTER_UPGRADE) return;
    auto* app = service<App>(*this);
    auto* players = service<PlayerData>(*this);
    if (!app || !players) return;
    players->getPlayer().character_gold_upgrade_count = 0;
    players->save();
    if (currency_2_upgrade_count == 0) app->tutorial_role_upgrade.emit();
    level_up(0);
    start(guide_next_upgrade());
}

void UIRoleUpgrade::on_evolution_pressed() {
    engine::Dictionary msg;
    msg.set("character_id", detail_character_id);
    // Opens the evolution panel for the robot; its result comes back through
    // character_evoluation_event.
    if (auto* ui = service<UI>(*this)) ui->open(EVOLUTION_PANEL, msg);
}

// Unlocks the robot by the direct call, then plays its card's animation and moves the tutorial on
// to Select.
void UIRoleUpgrade::on_direct_unlock() {
    auto* characters = service<Characters>(*this);
    if (!characters) return;
    characters->character_evoluation_direct(detail_character_id);
    refresh_role_items(detail_character_id);
    role_info_->check_show_select_tutorial();
}

// Selects the evolved robot again, so its buttons follow the new status, and then refreshes the
// cards.
void UIRoleUpgrade::on_character_evoluation(int64_t id) {
    show_selected_character(id);
    refresh_role_items();
}

void UIRoleUpgrade::on_role_selected(int64_t id) {
    show_selected_character(id);
    refresh_role_items();
    // Choosing a robot is what begins the run of guided upgrades.
    start(start_guided_upgrades());
}

engine::Task<> UIRoleUpgrade::start_guided_upgrades() {
    co_await engine::wait_idle_frame(this);
    // The count holds the pointers still to come. Were it 3, the first pointer here leaves 2, the
    // next two presses bring it to 1 and 0, and the third press gets no further pointer: three
    // guided presses in all.
    currency_2_upgrade_count = GUIDED_UPGRADES;
    auto* tutorials = service<TutorialManager>(*this);
    if (!tutorials || !tutorials->in_tutorial(TutorialManager::CHARACTER_UPGRADE_1)) co_return;
    currency_2_upgrade_count -= 1;
    point_at(upgrade_, &UIRoleUpgrade::on_upgrade_pressed);
}

void UIRoleUpgrade::on_pieces_changed(int64_t id, int64_t /*piece*/) {
    // Pieces matter to the red dot of the selected robot alone, so changes for other robots are
    // skipped.
    if (current_item_role && current_item_role->character_id() == id) show_buttom_buttons(id);
}

void UIRoleUpgrade::on_visibility_changed() {
    // The signal also comes when the tab is hidden, and then there is nothing to refresh or point
    // at.
    if (!is_visible_in_tree()) return;
    check_show_tutorial(1);
    refresh_upgrade_button();
    refresh_role_items();
}

// Shows the tutorial pointer on a control and runs the given member when it is followed, so a
// guided press takes the same path as a real one. The lambda keeps this, so the tab has to outlive
// the pointer.
void UIRoleUpgrade::point_at(engine::Control* target, void (UIRoleUpgrade::*press)()) {
    if (auto* tutorials = service<TutorialManager>(*this))
        tutorials->show_external_tutorial_simple(target, [this, press] { (this->*press)(); });
}

// Step 1 comes from the tab being shown and step 2 from a level gained. The branches exclude each
// other, so at most one tutorial is served per call, with CHARACTER first, then CURRENCY2 and the
// two evolution ones.
void UIRoleUpgrade::check_show_tutorial(int64_t step) {
    auto* tutorials = service<TutorialManager>(*this);
    auto* characters = service<Characters>(*this);
    if (!tutorials || !characters) return;
    if (tutorials->in_tutorial(TutorialManager::CHARACTER) && step == 1) {
        point_at(upgrade_, &UIRoleUpgrade::on_upgrade_pressed);
        refresh_upgrade_button();
    } else if (tutorials->in_tutorial(TutorialManager::CHARACTER) && step == 2) {
        tutorials->complete_moduel_tutorial(TutorialManager::CHARACTER);
        // Refreshed after completion, because the displayed cost is held at 0 until this tutorial
        // is completed.
        refresh_upgrade_button();
    } else if (tutorials->in_tutorial(TutorialManager::CURRENCY2) &&
               !tutorials->is_module_tutorial_completed_step(TutorialManager::CURRENCY2, 1) &&
               tutorial_select_item) {
        tutorial_select_msg_->set_text(engine_of(*this).translation().tr("TUTORIAL_ROLE_SELECT"));
        tutorial_select_msg_->show();
        // Copied to a local, so the lambda keeps this card even if the member changes later.
        ItemRoleUpgrade* card = tutorial_select_item;
        tutorials->show_external_tutorial_simple(card,
                                                 [card] { card->_on_ItemRoleUpgrade_pressed(); });
    } else if (tutorials->in_tutorial(TutorialManager::EVOLUATION)) {
        // Points at the first card whose robot can evolve and stops there; if none can, neither
        // message nor pointer appears.
        for (ItemRoleUpgrade* card : items) {
            if (!characters->can_evolution(card->character_id())) continue;
            tutorial_select_msg_->set_text(
                engine_of(*this).translation().tr("TUTORIAL_ROLE_SELECT"));
            tutorial_select_msg_->show();
            tutorials->show_external_tutorial_simple(
                card, [card] { card->_on_ItemRoleUpgrade_pressed(); });
            break;
        }
    } else if (tutorials->in_tutorial(TutorialManager::EVOLUATION2_1) && !items.empty()) {
        tutorial_select_msg_->set_text(engine_of(*this).translation().tr("TUTORIAL_ROLE_SELECT"));
        tutorial_select_msg_->show();
        // The second evolution tutorial uses the first card of the grid without asking whether it
        // can evolve; the check for an empty list above makes front() valid.
        ItemRoleUpgrade* card = items.front();
        tutorials->show_external_tutorial_simple(card,
                                                 [card] { card->_on_ItemRoleUpgrade_pressed(); });
    }
}

}  // namespace game
