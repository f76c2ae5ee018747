/*
 * Offers two ways to pay for one reward and reports the choice to the opener. The buttons, the
 * close widget and the advert's reward end in `finish`, which fixes `cancel` and then emits
 * `cloose_complete`; `_exit_tree` does the same for a panel freed without a choice. Both share
 * `finished_`, so the opener hears once. `open` must come before any press, as it sets the price
 * and the advert place the handlers use.
 */
#include "game/assets/ui_res/panel_ad_choices.h"

#include <memory>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/reward_tip/reward_cells.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/ui/menus/global/price_buttons.h"

namespace game {

namespace {
constexpr const char* CRYSTAL_ICON = "res://ui/panels/crystal.svg";
constexpr double BUTTON_HEIGHT = 120;
}  // namespace

PanelAdChoices::PanelAdChoices() : BoardPanel(NAME) {
    title_label()->set_text("SIGN_MAKE_UP_TITLE");
    text_label()->set_text("SIGN_MAKE_UP_DESC");
    close_widget_ = column()->add_new<PanelClose>();
    close_widget_->close_handler_from_parent = true;
    close_widget_->close_event.connect(this, [this](const std::string&) { finish(true); });
    column()->move_child(close_widget_, 0);
    auto* rewards = column()->add_new<engine::HBoxContainer>("Reward");
    rewards->set_alignment(engine::BoxContainer::Alignment::CENTER);
    rewards->set_mouse_filter(engine::MouseFilter::IGNORE);
    reward_row_ = rewards;
    // Index 3 counts the close widget that was moved to 0 above.
    column()->move_child(rewards, 3);
    diamond_ = button_row()->add_child(std::make_unique<ButtonWithIcon>("DiamondButton"));
    diamond_->set_custom_minimum_size({0, BUTTON_HEIGHT});
    diamond_->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    diamond_->label()->add_theme_font_size_override("font_size", text_size::ACTION);
    diamond_->pressed.connect(this, &PanelAdChoices::on_diamond_pressed);
    ad_ = add_button("AdButton", "OFFER_WATCH_AD");
    ad_->pressed.connect(this, [this] {
        // The place is read at the press, because `open` fills it after the constructor has
        // connected this.
        if (auto* ads = service<AdManager>(*this)) ads->show_reward(ad_placeId);
    });
    cancel_button_ = column()->add_new<engine::Button>("CancelButton", "MENU_CLOSE");
    cancel_button_->add_theme_font_size_override("font_size", text_size::LABEL);
    cancel_button_->set_custom_minimum_size({0, 90});
    cancel_button_->pressed.connect(this, [this] { finish(true); });
}

void PanelAdChoices::_ready() {
    BoardPanel::_ready();
    diamond_->set_icon(engine_of(*this).textures().load(CRYSTAL_ICON));
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelAdChoices::on_ad_event);
}

void PanelAdChoices::open(const engine::Dictionary& msg) {
    currency = msg.get(KEY_CURRENCY).to_int();
    ad_placeId = msg.get(KEY_PLACE).to_string();
    for (engine::Node* old : reward_row_->get_children()) old->queue_free();
    const RewardEntries shown = {{msg.get(KEY_REWARD).to_int(), msg.get(KEY_AMOUNT).to_int()}};
    reward_cells::add_cells(*reward_row_, shown, false, false);
    const auto* players = service<PlayerData>(*this);
    const int64_t diamonds = players ? players->getPlayer().diamond : 0;
    diamond_->set_value(currency, diamonds);
    // An exact balance is enough: at a price of 50 the button works with 50 diamonds and is
    // disabled with 49. Without player data the balance counts as 0.
    diamond_->set_disabled(currency > diamonds);
}

engine::BaseButton* PanelAdChoices::close_control() const { return cancel_button_; }

void PanelAdChoices::on_diamond_pressed() {
    auto* currencies = service<Currencies>(*this);
    // The balance may have changed since `open` set the button, so the payment itself decides.
    if (!currencies || !currencies->try_sub_diamond(currency, true)) return;
    // The save is asked for before `finish` tells the opener, so the payment comes ahead of
    // whatever the opener does in return.
    if (auto* players = service<PlayerData>(*this)) players->save();
    finish(false);
}

void PanelAdChoices::on_ad_event(const std::string& place, bool given) {
    // An advert that gave no reward leaves the panel open, so the player can try again or pay
    // diamonds.
    if (place == ad_placeId && given) finish(false);
}

void PanelAdChoices::finish(bool cancelled) {
    if (finished_) return;
    // Set before the signal and the close: a listener that ends the panel itself, or the exit from
    // the tree that follows, then does not emit a second time.
    finished_ = true;
    cancel = cancelled;
    // Listeners read `cancel`, so it is set first, and they hear of it before the panel starts to
    // close.
    cloose_complete.emit();
    close_panel();
}

void PanelAdChoices::_exit_tree() {
    // Freed without a choice (with the screen under it): the opener hears it was cancelled.
    if (!finished_) {
        finished_ = true;
        cancel = true;
        // Emits directly instead of calling `finish`, which would also try to close a panel that
        // is already leaving the tree.
        cloose_complete.emit();
    }
    BoardPanel::_exit_tree();
}

}  // namespace game
