/*
 * Builds the popup hidden in the constructor, loads its pictures and starts its opening animation
 * once it is ready, and fills it in display_element. Combine, Recycle and Cancel tell the shop, if
 * there is one, and then go to close(). The ad button only requests an ad; the reward event
 * completes that sale later. The shown item and its combine cost are the state the handlers share,
 * and closed_ stops them from acting twice, because the node is freed some time after close()
 * returns.
 */
#include "game/ui/menus/ingame/new_item_popup.h"

#include <string>

#include "engine/core/scene_tree.h"
#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_rect.h"
#include "game/items/weapon_data.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/tween_manager.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/ingame/item_panel_ui.h"
#include "game/ui/menus/ingame/item_popup_owner.h"
#include "game/ui/menus/ingame/synergy.h"

namespace game {

namespace {

constexpr double FRAME_MARGIN = 22;
constexpr double BUTTON_HEIGHT = 100;
constexpr double BADGE_ICON = 48;

MyMenuButton* action_button(engine::Node* parent, const char* name, const char* text = "") {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name, text));
    button->set_custom_minimum_size({0, BUTTON_HEIGHT});
    button->add_theme_font_size_override("font_size", text_size::DESCRIPTION);
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    return button;
}

// A label stretched over the whole button, for text put together at run time. Translation is off
// because the caller sets text that is already translated, and the mouse is ignored so that
// presses reach the button beneath.
engine::Label* caption(engine::Node* parent) {
    auto* label = parent->add_new<engine::Label>("Caption");
    label->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    label->set_align(engine::HAlign::CENTER);
    label->set_valign(engine::VAlign::CENTER);
    label->add_theme_font_size_override("font_size", text_size::LABEL);
    label->set_mouse_filter(engine::MouseFilter::IGNORE);
    label->set_auto_translate(false);
    return label;
}

}  // namespace

NewItemPopup::NewItemPopup()
    : CellPopup("NewItemPopup"), ad_placeId(AdManager::WEAPON_SELL_DOUBLE) {
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // It works over the paused run of the pause menu too.
    set_process_mode(engine::ProcessMode::ALWAYS);
    backdrop_ = add_new<engine::ColorRect>("Backdrop", panel_look::BACKDROP);
    backdrop_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    auto* centre = add_new<engine::CenterContainer>("Centre");
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // Covers the whole screen above the backdrop, so it must not take the taps itself.
    centre->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* column = centre->add_new<engine::VBoxContainer>("Content");
    column->add_theme_constant_override("separation", 18);
    content_ = column;
    card_ =
        column->add_child(std::make_unique<ItemPanelUI>(std::make_unique<new_item_description>()));
    // The buttons are children of the card's description, not of the column, so they stay part of
    // the card.
    auto* buttons = card_->description()->add_new<engine::VBoxContainer>("Buttons");
    buttons->add_theme_constant_override("separation", 14);
    auto* combine_row = buttons->add_new<engine::HBoxContainer>("CombineRow");
    combine_free_ = action_button(combine_row, "CombineFreeButton", "MENU_COMBINE_FREE");
    combine_ = action_button(combine_row, "CombineButton", "MENU_COMBINE");
    auto* badge = combine_->add_new<engine::HBoxContainer>("Diamond");
    badge->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER_RIGHT);
    badge->set_position({-150, -BADGE_ICON / 2});
    badge->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto* crystal = badge->add_new<engine::TextureRect>("Icon");
    crystal->set_custom_minimum_size({BADGE_ICON, BADGE_ICON});
    crystal->set_expand(true);
    crystal->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    combine_price_ = badge->add_new<engine::Label>("Value");
    combine_price_->add_theme_font_size_override("font_size", text_size::LABEL);
    combine_price_->set_auto_translate(false);
    auto* recycle_row = buttons->add_new<engine::HBoxContainer>("RecycleRow");
    discard_ = action_button(recycle_row, "DiscardButton");
    discard_caption_ = caption(discard_);
    ad_discard_ = action_button(recycle_row, "AdDiscardButton");
    auto* ad_icon = ad_discard_->add_new<engine::TextureRect>("AdIcon");
    ad_icon->set_custom_minimum_size({BADGE_ICON, BADGE_ICON});
    ad_icon->set_expand(true);
    ad_icon->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    // Centres the icon in a button of the least height: (100 - 48) / 2 leaves 26 above and below.
    ad_icon->set_position({12, (BUTTON_HEIGHT - BADGE_ICON) / 2});
    ad_icon->set_mouse_filter(engine::MouseFilter::IGNORE);
    ad_discard_caption_ = caption(ad_discard_);
    cancel_ = action_button(buttons, "CancelButton", "MENU_CANCEL");

    line_ = column->add_new<engine::ColorRect>("Line", panel_look::ACCENT);
    line_->set_custom_minimum_size({0, 4});
    synergies_ = column->add_child(std::make_unique<SynergyContainer>());

    // Both combine buttons share one handler; the cost set by display_element tells the shop which
    // case it is, 0 for the free one.
    combine_free_->pressed.connect(this, &NewItemPopup::_on_CombineButton_pressed);
    combine_->pressed.connect(this, &NewItemPopup::_on_CombineButton_pressed);
    discard_->pressed.connect(this, &NewItemPopup::_on_DiscardButton_pressed);
    ad_discard_->pressed.connect(this, &NewItemPopup::_on_AdDiscardButton_pressed);
    cancel_->pressed.connect(this, &NewItemPopup::_on_CancelButton_pressed);
    hide();
}

void NewItemPopup::_ready() {
    engine::Textures& textures = engine_of(*this).textures();
    // These paths must match the node names given in the constructor, since the result of the cast
    // is used directly.
    dynamic_cast<engine::TextureRect*>(combine_->get_node("Diamond/Icon"))
        ->set_texture(textures.load(DIAMOND_ICON));
    dynamic_cast<engine::TextureRect*>(ad_discard_->get_node("AdIcon"))
        ->set_texture(textures.load(AD_ICON));
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &NewItemPopup::on_ad_event);
    set_process_input(true);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(content_);
    // The backdrop fades in.
    backdrop_->set_modulate(engine::Color{1, 1, 1, 0});
    auto fade = create_tween();
    // The alpha is only one part of the modulate colour, so it is tweened through a getter and a
    // setter, from the 0 set above to 1.
    fade->tween_property<double>(
        backdrop_, [this] { return backdrop_->get_modulate().a; },
        [this](const double& a) {
            backdrop_->set_modulate(engine::Color{1, 1, 1, a});
        },
        1.0, FADE_SECONDS);
}

// Can only turn the buttons off; passing true leaves the flag as it is. display_element reads the
// flag while filling the popup, so this has to be called before it.
void NewItemPopup::set_buttons_active(bool value) {
    if (!value) buttons_active = false;
}

// An item that is not a weapon fails the cast and is treated like a weapon without classes. The
// line is shown and hidden together with the bonuses, as it only divides them from the card.
void NewItemPopup::set_synergies_text(const std::shared_ptr<ItemParentData>& item_data) {
    const auto* weapon = dynamic_cast<const WeaponData*>(item_data.get());
    const bool shown = weapon && !weapon->weapon_classes.empty();
    synergies_->set_visible(shown);
    line_->set_visible(shown);
    synergies_->set_synergies_text(item_data);
}

// What recycling the shown item pays at the current wave, or 0 without an item, a run or the item
// service. The captions and both payouts go through this method, so they follow the same rule.
int64_t NewItemPopup::recycling_value() const {
    const auto* items = service<ItemService>(*this);
    const RunData* run = service<RunData>(*this);
    if (!items || !run || !_item_displayed) return 0;
    return items->get_recycling_value(run->current_wave, _item_displayed->value);
}

// A missing or empty cell returns early and leaves the popup as it was, which for a new one means
// hidden. Otherwise the buttons are first chosen by item, tier and run, and `showBtn` is applied
// at the very end.
void NewItemPopup::display_element(InventoryElement* element, bool showBtn) {
    if (!element || !element->item) return;
    _item_displayed = element->item;
    synergies_->hide();
    line_->hide();
    card_->set_data(_item_displayed, false);
    set_synergies_text(_item_displayed);

    const int64_t value = recycling_value();
    const std::string recycle = tr("MENU_RECYCLE");
    // With a value of 7 the captions read (+7) and (+14); on_ad_event pays the same doubled
    // amount.
    discard_caption_->set_text(recycle + " (+" + std::to_string(value) + ")");
    ad_discard_caption_->set_text(recycle + " (+" + std::to_string(2 * value) + ")");

    const auto* weapon = dynamic_cast<const WeaponData*>(_item_displayed.get());
    if (weapon && buttons_active) {
        // UNCOMMON costs 3 and RARE 5; every other tier gets 0, which selects the free button. At
        // this point exactly one of the two combine buttons is visible.
        current_combine_cost = weapon->tier == Tier::UNCOMMON ? BLUE_PURPLE_MERGE_COST
                               : weapon->tier == Tier::RARE   ? PURPLE_ORANGE_MERGE_COST
                                                              : 0;
        combine_free_->set_visible(current_combine_cost == 0);
        combine_->set_visible(current_combine_cost != 0);
        combine_price_->set_text(std::to_string(current_combine_cost));
        const RunData* run = service<RunData>(*this);
        // Takes away whichever button was just chosen when the run is missing or cannot combine
        // this weapon.
        if (!run || !run->can_combine(*weapon)) {
            combine_free_->hide();
            combine_->hide();
        }
        // Picked after the check above, so the hint points at a button that is still offered. If
        // neither is left, the Recycle hint is not requested either.
        MyMenuButton* combine = combine_free_->is_visible() ? combine_free_
                                : combine_->is_visible()    ? combine_
                                                            : nullptr;
        auto* tutorial = service<TutorialManager>(*this);
        if (combine && tutorial && shop()) {
            tutorial->show_panel_by_control(combine, TutorialManager::SHOP_COMBINE2, HINT_DELAY);
            tutorial->show_panel_by_control(discard_, TutorialManager::SHOP_COMBINE3, HINT_DELAY);
        }
        discard_->show();
        ad_discard_->show();
    } else {
        combine_free_->hide();
        combine_->hide();
        discard_->hide();
        ad_discard_->hide();
    }

    // The card's frame in the tier's picture.
    auto frame = std::make_shared<engine::StyleBoxTexture>();
    frame->set_texture_margin_all(FRAME_MARGIN);
    // The content may reach 8 into the frame's border: 22 - 8 gives a content margin of 14.
    frame->set_content_margin_all(FRAME_MARGIN - 8);
    if (const auto* items = service<ItemService>(*this))
        items->change_panel_stylebox_from_tier(*frame, static_cast<int>(_item_displayed->tier));
    card_->add_theme_stylebox_override("panel", frame);
    show();

    // Has to come after the weapon branch, which may have shown these buttons; without `showBtn`
    // only Cancel remains.
    if (!showBtn) {
        for (MyMenuButton* b : {discard_, ad_discard_, combine_free_, combine_}) b->hide();
    }
    cancel_->show();
}

// The name is checked on the current scene, and the node directly under the root must also
// implement ItemPopupOwner. When this gives null, the handlers skip the call to the shop but still
// finish and close.
ItemPopupOwner* NewItemPopup::shop() const {
    if (!is_inside_tree()) return nullptr;
    engine::SceneTree* tree = get_tree();
    engine::Node* scene = tree->current_scene();
    if (!scene || scene->get_name() != SHOP_NODE) return nullptr;
    return dynamic_cast<ItemPopupOwner*>(tree->root()->get_node_or_null(SHOP_NODE));
}

// The cost is handed to the shop and not deducted here.
void NewItemPopup::_on_CombineButton_pressed() {
    if (closed_ || !_item_displayed) return;
    if (ItemPopupOwner* owner = shop())
        owner->on_item_combine_button_pressed(_item_displayed, current_combine_cost);
    close();
}

// The popup shares ownership of the item, so its value can still be read for the payment after the
// shop has let go of the weapon.
void NewItemPopup::_on_DiscardButton_pressed() {
    if (closed_ || !_item_displayed) return;
    if (ItemPopupOwner* owner = shop()) owner->on_item_discard_button_pressed(_item_displayed);
    // Paid after the shop has removed the weapon.
    if (auto* run = service<RunData>(*this)) run->add_gold(recycling_value());
    close();
}

// Leaves the popup open while the ad runs; nothing is removed or paid until on_ad_event reports
// the reward.
void NewItemPopup::_on_AdDiscardButton_pressed() {
    if (closed_) return;
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(ad_placeId);
}

// Events for another placement, ads that gave no reward and events arriving after the popup closed
// are ignored. Otherwise the shop is told the factor 2 and the popup pays it: a recycling value of
// 7 adds 14 gold.
void NewItemPopup::on_ad_event(const std::string& placeID, bool given) {
    if (placeID != ad_placeId || !given || closed_ || !_item_displayed) return;
    if (ItemPopupOwner* owner = shop())
        owner->on_item_ad_discard_button_pressed(_item_displayed, 2);
    if (auto* run = service<RunData>(*this)) run->add_gold(2 * recycling_value());
    close();
}

void NewItemPopup::_on_CancelButton_pressed() {
    if (closed_) return;
    // The shop darkened its screen and moved its focus for this weapon: it takes them back.
    if (ItemPopupOwner* owner = shop()) owner->on_item_cancel_button_pressed(_item_displayed);
    close();
}

void NewItemPopup::_input(engine::InputEvent& event) {
    // Nothing listens: the back action leaves the popup open.
    if (event.is_action_pressed("ui_cancel")) item_cancel_button_pressed.emit(_item_displayed);
}

// closed_ is set first because queue_free() defers the deletion, and a press or an ad event may
// still arrive before it. The hint check runs while the popup is still in the tree, which it needs
// to find the scene.
void NewItemPopup::close() {
    closed_ = true;
    hide();
    check_show_tutorial();
    queue_free();
}

// Each condition that fails ends the check quietly. The count test must stay ahead of
// get_child(1), which is the second offer: a row with one offer or none has no such child.
void NewItemPopup::check_show_tutorial() {
    auto* tutorial = service<TutorialManager>(*this);
    if (!tutorial || !tutorial->is_complete_tutorial(TutorialManager::SHOP_COMBINE2)) return;
    if (!is_inside_tree()) return;
    engine::Node* scene = get_tree()->current_scene();
    if (!scene || scene->get_name() != SHOP_NODE) return;
    engine::Node* row = scene->get_node_or_null(SHOP_ROW);
    if (!row || row->get_child_count() < 2) return;
    if (engine::Node* lock = row->get_child(1)->get_node_or_null("LockButton"))
        tutorial->show_panel_by_control(lock, TutorialManager::SHOP_LOCK, HINT_DELAY);
}

}  // namespace game
