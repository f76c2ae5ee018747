/*
 * Sells the no-ads pack: the constructor lays out the board, and _ready() fills in the price and
 * the rewards from PuchaseManager and starts a timer that refreshes the countdown. Buying is split
 * in two: on_buy_pressed() hands the request to the store, and on_purchase() closes the panel when
 * the store reports this product. The closing button and a finished purchase share close(), which
 * goes through UI.
 */
#include "game/assets/ui_res/panel_no_ads.h"

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/offer_board.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

namespace {
constexpr double BOARD_WIDTH = 800;
}  // namespace

PanelNoAds::PanelNoAds() : engine::Control(NAME) {
    const PanelBoard parts = add_centred_board(*this, {.width = BOARD_WIDTH});
    board_ = parts.board;
    auto* column = parts.column;
    auto* title = column->add_new<engine::Label>("Title", "NO_ADS_TITLE");
    title->add_theme_font_size_override("font_size", text_size::TITLE);
    title->add_theme_color_override("font_color", panel_look::ACCENT);
    title->set_align(engine::HAlign::CENTER);
    auto* text = column->add_new<engine::Label>("Description", "NO_ADS_DESC");
    text->add_theme_font_size_override("font_size", text_size::DESCRIPTION);
    text->add_theme_color_override("font_color", panel_look::TEXT);
    text->set_align(engine::HAlign::CENTER);
    text->set_autowrap(true);
    rewards_ = column->add_new<engine::HBoxContainer>("Rewards");
    rewards_->set_alignment(engine::BoxContainer::Alignment::CENTER);
    countdown_ = column->add_new<engine::Label>("Countdown");
    countdown_->add_theme_font_size_override("font_size", text_size::NOTE);
    countdown_->add_theme_color_override("font_color", panel_look::ACCENT);
    countdown_->set_align(engine::HAlign::CENTER);
    // The countdown text arrives finished from refresh_countdown(), so it must not be looked up as
    // a translation key like the title and the description.
    countdown_->set_auto_translate(false);
    timer_ = add_new<engine::Timer>("Timer");
    timer_->wait_time = 1.0;
    timer_->timeout.connect(this, &PanelNoAds::refresh_countdown);
    buy_ = column->add_child(std::make_unique<MyMenuButton>("BuyButton"));
    buy_->set_custom_minimum_size({0, 120});
    buy_->add_theme_font_size_override("font_size", text_size::ACTION);
    buy_->pressed.connect(this, &PanelNoAds::on_buy_pressed);
    close_ = column->add_child(std::make_unique<MyMenuButton>("CloseButton", "MENU_BACK"));
    close_->set_custom_minimum_size({0, 90});
    close_->add_theme_font_size_override("font_size", text_size::LABEL);
    close_->pressed.connect(this, &PanelNoAds::close);
}

void PanelNoAds::_ready() {
    // Connected before the price is read and before the player can press the button, so a purchase
    // made from here finds its listener.
    if (auto* store = service<PuchaseManager>(*this))
        store->purchase_event.connect(this, &PanelNoAds::on_purchase);
    // Emitted ahead of refresh_countdown(), so whatever a handler changes during the emit is in
    // place for the first countdown.
    if (auto* ads = service<AdManager>(*this)) ads->no_ads_show.emit();
    const auto* store = service<PuchaseManager>(*this);
    const std::string price = store ? store->get_price(PuchaseManager::iapId_noads) : "";
    // An empty price, which is also what a missing store gives, shows as "?" so that the button is
    // not left blank.
    buy_->set_text(price.empty() ? std::string("?") : price);
    // Without a store or a row for the product, items stays empty and the reward row is filled
    // from an empty list.
    const GameDRIap* row = store ? store->get_driap(PuchaseManager::iapId_noads) : nullptr;
    RewardEntries items;
    if (row) {
        for (const ItemItemExchange& item : row->items) items.push_back({item.id, item.num});
    }
    show_offer_rewards(rewards_, items);
    // Called once by hand because the timer's first tick comes a full second after start().
    refresh_countdown();
    timer_->start();
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(board_);
}

void PanelNoAds::refresh_countdown() {
    auto* other = service<OtherData>(*this);
    const auto* text = service<Text>(*this);
    // Before the offer was first shown there is no countdown.
    if (!other || !other->get_GiftDBInfo().showed_no_ads) {
        countdown_->hide();
        return;
    }
    const std::string left = TimeUtil::formatTimeHMS2(other->get_GiftDBInfo().no_ads_time_left());
    // Without the Text service the bare time is shown, without the sentence around it.
    countdown_->set_text(text ? text->text("NO_ADS_ENDS", {left}) : left);
    countdown_->show();
}

void PanelNoAds::on_buy_pressed() {
    // The panel stays open after the request; a purchase that does not go through leaves the
    // player here, free to try again.
    if (auto* store = service<PuchaseManager>(*this)) store->purchase(PuchaseManager::iapId_noads);
}

// The event carries the id of whatever was bought, so other products must be filtered out before
// closing.
void PanelNoAds::on_purchase(const std::string& iap_id) {
    // App has granted the pack with its robot by now.
    if (iap_id == PuchaseManager::iapId_noads) close();
}

engine::BaseButton* PanelNoAds::close_control() const { return close_; }

void PanelNoAds::close() {
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
