/*
 * Lays out an ad offer's board and brings the offer to a single end. Pressing the ad button only
 * requests the ad; the outcome comes back later through AdManager's ad_event, where a given reward
 * runs the derived grant before closing. The decline button goes straight to close. `processed_`
 * ties these roads together: whichever ends the offer first sets it, and the others then do
 * nothing.
 */
#include "game/assets/ui_res/ad_offer_panel.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

namespace {
constexpr double BOARD_WIDTH = 820;
constexpr double PICTURE_SIZE = 200;
}  // namespace

AdOfferPanel::AdOfferPanel(std::string name, std::string_view placement, std::string title_key)
    : engine::Control(std::move(name)), placement_(placement) {
    auto* column = add_centred_board(*this, {.width = BOARD_WIDTH}).column;
    auto* title = column->add_new<engine::Label>("Title", std::move(title_key));
    title->add_theme_font_size_override("font_size", text_size::TITLE);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_align(engine::HAlign::CENTER);
    picture_ = column->add_new<engine::TextureRect>("Picture");
    picture_->set_custom_minimum_size({PICTURE_SIZE, PICTURE_SIZE});
    picture_->set_expand(true);
    picture_->set_stretch_mode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    description_ = column->add_new<engine::Label>("Description");
    description_->add_theme_font_size_override("font_size", text_size::DESCRIPTION);
    description_->add_theme_color_override("font_color", panel_look::TEXT);
    description_->set_align(engine::HAlign::CENTER);
    description_->set_autowrap(true);
    description_->set_auto_translate(false);
    ad_button_ = column->add_new<engine::Button>("AdButton", "OFFER_WATCH_AD");
    ad_button_->add_theme_font_size_override("font_size", text_size::ACTION);
    ad_button_->set_custom_minimum_size({0, 120});
    ad_button_->pressed.connect(this, &AdOfferPanel::on_ad_pressed);
    decline_ = column->add_new<engine::Button>("DeclineButton", "OFFER_NO_THANKS");
    decline_->add_theme_font_size_override("font_size", text_size::LABEL);
    decline_->set_custom_minimum_size({0, 90});
    decline_->pressed.connect(this, &AdOfferPanel::close);
}

// The first refresh waits until here because it is pure virtual: during the constructor the
// derived part does not exist yet.
void AdOfferPanel::_ready() {
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &AdOfferPanel::on_ad_event);
    refresh();
}

void AdOfferPanel::open(const engine::Dictionary& /*msg*/) { refresh(); }

void AdOfferPanel::on_ad_pressed() {
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(placement_);
}

// Events of other placements are skipped, and so is one that arrives after the offer has ended. An
// ad that gave nothing still closes the offer. The grant runs before the close, so it is done when
// offer_processed reaches its listeners.
void AdOfferPanel::on_ad_event(const std::string& place, bool given) {
    if (place != placement_ || processed_) return;
    if (given) grant();
    close();
}

engine::BaseButton* AdOfferPanel::close_control() const { return decline_; }

// The flag is set before UI is asked to close, so the _exit_tree that follows does not emit a
// second time. With no UI service the signal is still emitted.
void AdOfferPanel::close() {
    if (processed_) return;
    processed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
    offer_processed.emit();
}

void AdOfferPanel::_exit_tree() {
    if (processed_) return;
    processed_ = true;
    offer_processed.emit();
}

}  // namespace game
