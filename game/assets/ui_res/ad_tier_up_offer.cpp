/*
 * Builds the board of a tier-up offer and turns each way out of it into one call of the derived
 * emit_answer. The constructor creates the widgets; _ready connects them, translates the texts and
 * starts the pop-in. The refusal, the close widget and a paid ad all meet in answer, while
 * _exit_tree covers an offer that leaves the tree unanswered. `answered_` is shared by these two,
 * so only the first to run emits.
 */
#include "game/assets/ui_res/ad_tier_up_offer.h"

#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

AdTierUpOffer::AdTierUpOffer(std::string name, std::string_view ad_place, const Layout& layout)
    : engine::Control(std::move(name)),
      ad_place_(ad_place),
      description_key_(layout.description_key) {
    const PanelBoard parts = add_centred_board(
        *this, {.name = "Background", .width = layout.width, .separation = layout.separation});
    board_ = parts.board;
    column_ = parts.column;
    auto* header = column_->add_new<engine::HBoxContainer>("Header");
    auto* title = header->add_new<engine::Label>("Title", layout.title_key);
    title->add_theme_font_size_override("font_size", text_size::TITLE_SMALL);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    close_ = header->add_new<PanelClose>();
    close_->close_handler_from_parent = true;
    description_ = column_->add_new<engine::RichTextLabel>("Description");
    description_->set_fit_content_height(true);
    description_->add_theme_font_size_override("normal_font_size", text_size::DESCRIPTION);
    ad_button_ = column_->add_child(std::make_unique<MyMenuButton>(layout.ad_button_name));
    ad_button_->set_custom_minimum_size({0, 120});
    ad_button_->add_theme_font_size_override("font_size", text_size::ACTION);
    refuse_button_ = column_->add_child(
        std::make_unique<MyMenuButton>(layout.refuse_button_name, "OFFER_NO_THANKS"));
    refuse_button_->set_custom_minimum_size({0, 90});
    refuse_button_->add_theme_font_size_override("font_size", text_size::LABEL);
}

engine::Button* AdTierUpOffer::ad_button() const { return ad_button_; }
engine::Button* AdTierUpOffer::refuse_button() const { return refuse_button_; }
engine::BaseButton* AdTierUpOffer::close_control() const { return refuse_button_; }

// The header is child 0, so index 1 puts the row right under it and shifts the description from 1
// to 2. A second row added this way would land above the first.
engine::HBoxContainer* AdTierUpOffer::add_row_under_header(const char* name) {
    auto* row = column_->add_new<engine::HBoxContainer>(name);
    column_->move_child(row, 1);
    return row;
}

void AdTierUpOffer::_ready() {
    ad_button_->pressed.connect(this, &AdTierUpOffer::show_ad);
    refuse_button_->pressed.connect(this, [this] { answer(false); });
    close_->close_event.connect(this, [this](const std::string&) { answer(false); });
    description_->set_text(tr(description_key_));
    ad_button_->set_text(tr("MENU_POWER_UP"));
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &AdTierUpOffer::on_ad_event);
    start(pop_in(this, board_));
}

void AdTierUpOffer::show_ad() {
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(ad_place_);
}

// An ad that gave nothing leaves the offer open, so the player can ask again or refuse.
void AdTierUpOffer::on_ad_event(const std::string& place, bool given) {
    if (place != ad_place_ || !given) return;
    answer(true);
}

// Setting the flag before the close makes later calls return at once: the _exit_tree that follows
// cannot send false after a true, and a second press changes nothing.
void AdTierUpOffer::answer(bool is_upgraded) {
    if (answered_) return;
    answered_ = true;
    // Emitted after the close: the freeing is queued, so the offer is still whole here.
    if (auto* ui = service<UI>(*this)) ui->close2(*this);
    emit_answer(is_upgraded);
}

// Leaving the tree unanswered counts as a refusal, so whoever waits for the answer still gets one.
// The panel is already going, so UI is not asked to close it.
void AdTierUpOffer::_exit_tree() {
    if (answered_) return;
    answered_ = true;
    emit_answer(false);
}

}  // namespace game
