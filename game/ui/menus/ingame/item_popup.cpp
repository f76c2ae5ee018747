/*
 * Shows one inventory cell's item on a card next to that cell, with weapon buttons and the set
 * bonuses beside it. display_element fills the card, decides which buttons are visible and
 * remembers the cell; the next _process places the popup and forgets the cell again. Button
 * presses leave as signals carrying the displayed item, so the owner does the combining and
 * removing, while the recycling gold is paid here.
 */
#include "game/ui/menus/ingame/item_popup.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/style_box.h"
#include "game/assets/ui_widget/inventory_element.h"
#include "game/items/weapon_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/utils.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/ingame/item_panel_ui.h"
#include "game/ui/menus/ingame/synergy.h"

namespace game {

namespace {

constexpr double FRAME_MARGIN = 22;

}  // namespace

ItemPopup::ItemPopup() : engine::Control("ItemPopup") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // Keeps the popup processing and taking input while the tree is paused.
    set_process_mode(engine::ProcessMode::ALWAYS);
    card_ = add_child(std::make_unique<ItemPanelUI>(std::make_unique<new_item_description>()));
    auto* buttons = card_->description()->add_new<engine::HBoxContainer>("Buttons");
    buttons->add_theme_constant_override("separation", 16);
    combine_ = buttons->add_new<engine::Button>("CombineButton", "MENU_COMBINE");
    discard_ = buttons->add_new<engine::Button>("DiscardButton");
    // The text is put together in display_element from a translated word and a number, so it is no
    // translation key.
    discard_->set_auto_translate(false);
    cancel_ = buttons->add_new<engine::Button>("CancelButton", "MENU_CANCEL");
    for (auto* b : {combine_, discard_, cancel_}) b->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    combine_->pressed.connect(this, &ItemPopup::on_combine);
    discard_->pressed.connect(this, &ItemPopup::on_discard);
    cancel_->pressed.connect(this, &ItemPopup::on_cancel);
    synergies_ = add_child(std::make_unique<SynergyContainer>());
    hide();
}

void ItemPopup::_ready() {
    set_process(true);
    set_process_input(true);
}

void ItemPopup::set_buttons_active(bool value) {
    // This works in one direction: false switches the buttons off, and true changes nothing, so it
    // does not bring them back.
    if (value) return;
    discard_->hide();
    cancel_->hide();
    buttons_active = false;
}

void ItemPopup::set_synergies_text(const std::shared_ptr<ItemParentData>& item_data) {
    synergies_->set_synergies_text(item_data);
}

int64_t ItemPopup::recycling_value() const {
    const auto* items = service<ItemService>(*this);
    const RunData* run = service<RunData>(*this);
    if (!items || !run || !item_displayed_) return 0;
    return items->get_recycling_value(run->current_wave, item_displayed_->value);
}

void ItemPopup::display_element(InventoryElement* element) {
    if (!element || !element->item) return;
    item_displayed_ = element->item;
    card_->set_data(item_displayed_);
    set_synergies_text(item_displayed_);
    new_element_ = element;

    discard_->set_text(tr("MENU_RECYCLE") + " (+" + std::to_string(recycling_value()) + ")");
    const auto* weapon = dynamic_cast<const WeaponData*>(item_displayed_.get());
    if (weapon && buttons_active) {
        // Only two tiers carry a cost: UNCOMMON takes the blue-purple one, RARE the purple-orange
        // one, and any other tier is 0. on_combine sends this value along with the item.
        combine_cost_ = weapon->tier == Tier::UNCOMMON ? BLUE_PURPLE_MERGE_COST
                        : weapon->tier == Tier::RARE   ? PURPLE_ORANGE_MERGE_COST
                                                       : 0;
        const RunData* run = service<RunData>(*this);
        combine_->set_visible(run && run->can_combine(*weapon));
        discard_->show();
        cancel_->show();
    } else {
        combine_->hide();
        discard_->hide();
        cancel_->hide();
    }

    // The card's frame in the tier's picture; the board inside keeps the text readable.
    auto frame = std::make_shared<engine::StyleBoxTexture>();
    frame->set_texture_margin_all(FRAME_MARGIN);
    // 22 - 8 = 14, so the content reaches 8 units into the picture's border.
    frame->set_content_margin_all(FRAME_MARGIN - 8);
    if (const auto* items = service<ItemService>(*this))
        items->change_panel_stylebox_from_tier(*frame, static_cast<int>(item_displayed_->tier));
    card_->add_theme_stylebox_override("panel", frame);
    show();
}

engine::Vector2 ItemPopup::get_pos_from(const engine::Control& new_element) const {
    const Utils* utils = service<Utils>(*this);
    const double w = utils ? utils->project_width : 1080;
    const double h = utils ? utils->project_height : 1920;
    const engine::Vector2 at = new_element.get_global_position();
    const engine::Vector2 size = card_->get_size();
    // In the right half the card grows leftwards and its right edge meets the cell's. With a width
    // of 1080, a cell at x 700 and a card 640 wide, x is 60 + BASE_ELEMENT_SIZE. A cell at x 300
    // gives 300, so the left edges meet. Vertically the card sits above a cell in the lower half
    // and below one in the upper half, DIST away; a cell past the bottom edge counts as being on
    // it.
    const double x = at.x > w / 2 ? at.x - size.x + BASE_ELEMENT_SIZE : at.x;
    const double y =
        at.y > h / 2 ? std::min(at.y, h) - size.y - DIST : at.y + BASE_ELEMENT_SIZE + DIST;
    return {x, y};
}

void ItemPopup::_process(double /*delta*/) {
    engine::Control* cell = new_element_.get();
    if (!cell) return;
    const engine::Vector2 at = get_pos_from(*cell);
    set_global_position(at);
    // The set bonuses stand on the side of the card towards the screen's middle.
    const Utils* utils = service<Utils>(*this);
    const double w = utils ? utils->project_width : 1080;
    const bool right_half = cell->get_global_position().x > w / 2;
    // Positions are relative to the popup, whose origin is the card's left edge. A negative x
    // therefore puts the bonuses to the left, by their own width plus the gap.
    const double synergy_x =
        right_half ? -synergies_->get_size().x - SYNERGY_DIST : card_->get_size().x + SYNERGY_DIST;
    synergies_->set_position({synergy_x, 0});
    // Clearing the cell makes the placement happen once per display: later frames return early,
    // and the popup does not follow a cell that moves.
    new_element_.reset();
}

void ItemPopup::focus() {
    // hide_element takes focus away from all three buttons, so it has to be allowed again before
    // grab_focus.
    for (auto* b : {combine_, discard_, cancel_}) b->set_focus_mode(engine::FocusMode::ALL);
    cancel_->grab_focus();
}

void ItemPopup::hide_element() {
    hide();
    for (auto* b : {combine_, discard_, cancel_}) b->set_focus_mode(engine::FocusMode::NONE);
}

void ItemPopup::_input(engine::InputEvent& event) {
    if (event.is_action_pressed("ui_cancel")) item_cancel_button_pressed.emit(item_displayed_);
}

void ItemPopup::on_combine() { item_combine_button_pressed.emit(item_displayed_, combine_cost_); }

void ItemPopup::on_discard() {
    // A local copy, because a handler of the signal may display another item or drop the last
    // other reference. The payment below uses this copy and not recycling_value, which reads the
    // displayed item.
    const auto item = item_displayed_;
    item_discard_button_pressed.emit(item);
    // Paid after the owner has removed the weapon, at the value the button showed.
    const auto* items = service<ItemService>(*this);
    RunData* run = service<RunData>(*this);
    if (items && run && item)
        run->add_gold(items->get_recycling_value(run->current_wave, item->value));
}

void ItemPopup::on_cancel() { item_cancel_button_pressed.emit(item_displayed_); }

}  // namespace game
