/*
 * Starts an extra gold-challenge run once the advert it offers has paid. Asking and paying are
 * separate: the gain button only requests the advert, and the result comes back through
 * `ad_event`, which the panel hears from `_ready` on.
 */
#include "game/assets/ui_res/panel_ad_activity.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/gold_challenge.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

PanelAdActivity::PanelAdActivity() : BoardPanel(NAME) {
    title_label()->set_text("AD_ACTIVITY_TITLE");
    text_label()->set_text("AD_ACTIVITY_DESC");
    gain_ = add_button("GainButton", "OFFER_WATCH_AD");
    gain_->pressed.connect(this, [this] {
        if (auto* ads = service<AdManager>(*this)) ads->show_reward(AdManager::ADD_FREQUENCY);
    });
    close_button_ = add_button("CloseButton", "MENU_CLOSE");
    close_button_->pressed.connect(this, &PanelAdActivity::close_panel);
}

void PanelAdActivity::_ready() {
    BoardPanel::_ready();
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelAdActivity::on_ad_event);
}

engine::BaseButton* PanelAdActivity::close_control() const { return close_button_; }

void PanelAdActivity::on_ad_event(const std::string& place, bool given) {
    // Adverts of other places and ones that gave no reward are passed over, and `started_` limits
    // a panel to one run.
    if (place != AdManager::ADD_FREQUENCY || !given || started_) return;
    auto* challenge = service<GoldChallenge>(*this);
    // Checked again when the reward arrives; if no advert run is available then, the panel stays
    // open and nothing starts.
    if (!challenge || !challenge->has_ad_gold_challenge()) return;
    started_ = true;
    auto* ui = service<UI>(*this);
    // The panels go first: the run's scene replaces the title screen under them.
    if (ui && ui->get_ui(panel_names::ACTIVITY)) ui->close(panel_names::ACTIVITY);
    challenge->start_ad_try();
    close_panel();
}

}  // namespace game
