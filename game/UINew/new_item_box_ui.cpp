/*
 * Builds one reusable panel in the constructor, refills it through set_item_data for each item,
 * and closes it through finish. The open_ flag joins the two ends: showing an item sets it,
 * finishing clears it, and the button and ad handlers return at once while it is false. The ad
 * buttons only ask for an ad; their effect waits until on_ad_event reports that the reward was
 * given. A granted reroll passes back through set_item_data, so the same box carries on with its
 * new item.
 */
#include "game/UINew/new_item_box_ui.h"

#include <utility>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/item_service.h"
#include "game/singletons/linked_stats.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/ui/menus/global/focus_manager.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/ingame/stat_container.h"
#include "game/ui/menus/ingame/stat_popup.h"

namespace game {

namespace {

constexpr double BOARD_WIDTH = 960;
constexpr double BUTTON_HEIGHT = 110;
constexpr double FRAME_MARGIN = 22;

// The zero minimum width with expand and fill lets the buttons of one row share its width. An
// empty text_key is for buttons whose label depends on the item and is written by set_item_data.
MyMenuButton* add_button(engine::Node* parent, const char* name, const char* text_key) {
    auto* button = parent->add_child(std::make_unique<MyMenuButton>(name, text_key));
    button->set_custom_minimum_size({0, BUTTON_HEIGHT});
    button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    button->add_theme_font_size_override("font_size", text_size::BODY);
    return button;
}

}  // namespace

NewItemBoxUI::NewItemBoxUI() : engine::Control("ItemBoxUI") {
    const PanelBoard parts = add_centred_board(
        *this, {.name = "Content", .width = BOARD_WIDTH, .separation = 18, .margin = 28});
    board_ = parts.board;
    auto* column = parts.column;
    auto* title = column->add_new<engine::Label>("Title", "ITEM_BOX_TITLE");
    title->add_theme_font_size_override("font_size", text_size::TITLE);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_align(engine::HAlign::CENTER);

    frame_panel_ = column->add_new<engine::PanelContainer>("ItemFrame");
    // Kept as a member because set_item_data swaps its texture for each item's tier while the
    // style box itself stays in place.
    frame_ = std::make_shared<engine::StyleBoxTexture>();
    frame_->set_texture_margin_all(FRAME_MARGIN);
    // The content margin is 22 - 8 = 14, so the inner board reaches 8 units over the frame's
    // texture border.
    frame_->set_content_margin_all(FRAME_MARGIN - 8);
    frame_panel_->add_theme_stylebox_override("panel", frame_);
    auto* inner = frame_panel_->add_new<engine::PanelContainer>("Board");
    inner->add_theme_stylebox_override("panel", panel_look::board(panel_look::OUTLINE, 14));
    description_ = inner->add_child(std::make_unique<ItemDescription>());

    auto* first_row = column->add_new<engine::HBoxContainer>("Buttons");
    first_row->add_theme_constant_override("separation", 20);
    take_ = add_button(first_row, "TakeButton", "MENU_TAKE");
    discard_ = add_button(first_row, "DiscardButton", "");
    auto* ad_row = column->add_new<engine::HBoxContainer>("AdButtons");
    ad_discard_ = add_button(ad_row, "AdDiscardButton", "");
    ad_reroll_ = add_button(ad_row, "AdRerollButton", "MENU_REROLL_AD");

    auto* stats_title = column->add_new<engine::Label>("StatsTitle", "STATS_TITLE");
    stats_title->add_theme_font_size_override("font_size", text_size::LABEL);
    stats_title->add_theme_color_override("font_color", panel_look::TEXT);
    auto stats = std::make_unique<StatsContainer>();
    stats->add_rows({"STAT_MAX_HP", "STAT_PERCENT_DAMAGE", "STAT_ATTACK_SPEED", "STAT_ARMOR",
                     "STAT_SPEED", "STAT_LUCK"});
    stats_ = column->add_child(std::move(stats));
    stat_popup_ = add_child(std::make_unique<StatPopup>());
    focus_manager_ = add_child(std::make_unique<FocusManager>());

    take_->pressed.connect(this, &NewItemBoxUI::_on_TakeButton_pressed);
    discard_->pressed.connect(this, &NewItemBoxUI::_on_DiscardButton_pressed);
    ad_discard_->pressed.connect(this, &NewItemBoxUI::_on_AdDiscardButton_pressed);
    // The panel stays hidden until set_item_data brings the first item.
    hide();
}

void NewItemBoxUI::_ready() {
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &NewItemBoxUI::on_ad_event);
    ad_reroll_->pressed.connect(this, &NewItemBoxUI::_on_AdRerollButton_pressed);
    // Only the stat popup and the stat rows take part in focus here; the places for an item popup
    // and the two inventories stay null.
    focus_manager_->init(nullptr, stat_popup_, nullptr, nullptr, stats_, nullptr, false);
    ad_discard_->hide();
}

// Depends on the current wave as well as the item, so it is worked out on demand rather than
// stored. A missing service or item gives 0, which the labels then show as "+0".
int64_t NewItemBoxUI::recycling_value() const {
    const auto* catalogue = service<ItemService>(*this);
    const auto* run = service<RunData>(*this);
    if (!catalogue || !run || !item_data) return 0;
    return catalogue->get_recycling_value(run->current_wave, item_data->value);
}

void NewItemBoxUI::set_item_data(std::shared_ptr<ItemData> item, bool has_reroll) {
    // Exactly one of the two ad buttons is shown: the double recycle for a rare or rerolled item,
    // the reroll for the others. Tiers compare by their enum order, so RARE and above count as
    // rare. This must run before the item is moved from below; a null item counts as not rare.
    const bool rare = item && item->tier >= Tier::RARE;
    ad_discard_->set_visible(has_reroll || rare);
    ad_reroll_->set_visible(!has_reroll && !rare);
    taken = false;
    stats_->update_stats();
    item_data = std::move(item);
    description_->set_item(item_data);
    // Reads item_data, so it has to come after the new item is stored. A value of 12 gives "(+12)"
    // on the plain button and "(+24)" on the ad one.
    const int64_t value = recycling_value();
    const std::string recycle = tr("MENU_RECYCLE");
    discard_->set_text(recycle + " (+" + std::to_string(value) + ")");
    ad_discard_->set_text(recycle + " (+" + std::to_string(AD_DISCARD_MULTI * value) + ")");
    open_ = true;
    show();
    if (auto* tweens = service<TweenManager>(*this)) {
        board_->set_pivot_offset({0, 0});
        tweens->do_panel_show(board_);
    }
    // The panel has to be showing before a button in it can take focus.
    focus();
    const auto* catalogue = service<ItemService>(*this);
    const std::string frame =
        catalogue && item_data
            ? catalogue->get_item_frame_from_tier(static_cast<int>(item_data->tier))
            : std::string();
    // Outside the tree there is no engine to load from, so the frame then has no texture, as it
    // does when no frame path is found.
    frame_->set_texture(
        frame.empty() || !is_inside_tree() ? nullptr : engine_of(*this).textures().load(frame));
}

void NewItemBoxUI::focus() { take_->grab_focus(); }

void NewItemBoxUI::finish() {
    // Cleared before the signal goes out, so a listener may open the next box at once without it
    // being closed again here.
    open_ = false;
    hide();
    item_box_processed.emit();
}

void NewItemBoxUI::_on_TakeButton_pressed() {
    if (!open_ || taken) return;
    // Set before emitting, so a second press during the signal cannot hand out the item twice.
    // set_item_data clears it for the next item.
    taken = true;
    item_take_button_pressed.emit(item_data);
    // The listeners have had the item by now, so the linked stats are reset and the rows redrawn
    // after them, not before.
    if (auto* linked = service<LinkedStats>(*this)) linked->reset();
    stats_->update_stats();
    finish();
}

void NewItemBoxUI::_on_DiscardButton_pressed() {
    if (!open_) return;
    item_discard_button_pressed.emit(item_data);
    finish();
}

void NewItemBoxUI::_on_AdDiscardButton_pressed() {
    if (!open_) return;
    // The box stays open while the ad runs, so the player can still take or discard; a result that
    // comes after that is dropped by on_ad_event.
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::CHEST_SELL_DOUBLE);
}

void NewItemBoxUI::_on_AdRerollButton_pressed() {
    if (!open_) return;
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::AD_ITEM_BOX_REROLL);
}

void NewItemBoxUI::on_ad_event(const std::string& place, bool given) {
    // A result for a box already done, or for a button no longer offered, pays nothing.
    if (!given || !open_) return;
    if (place == AdManager::CHEST_SELL_DOUBLE && ad_discard_->is_visible()) {
        // Listeners get the multiplier, not the materials: the pay is theirs to work out.
        item_ad_discard_button_pressed.emit(item_data, AD_DISCARD_MULTI);
        finish();
    } else if (place == AdManager::AD_ITEM_BOX_REROLL && ad_reroll_->is_visible()) {
        // Hidden first, so the offer is spent even when no catalogue is there to supply a new
        // item; the old item then stays on offer.
        ad_reroll_->hide();
        const auto* catalogue = service<ItemService>(*this);
        const auto* run = service<RunData>(*this);
        if (!catalogue) return;
        // The true marks the item as rerolled, which switches the ad button to the double recycle
        // and rules out a second reroll. Without a run the box is drawn as for wave 1.
        set_item_data(catalogue->process_special_item_box(run ? run->current_wave : 1), true);
    }
}

}  // namespace game
