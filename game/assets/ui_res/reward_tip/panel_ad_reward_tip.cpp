/*
 * Adds two buttons to the shared reward board: one keeps the base reward, the other asks for an
 * advert that pays it again. The tip ends through `claim` or through `on_ad_event`, and both are
 * guarded by `claimed_`, so whichever comes first wins and the other does nothing. `on_ad_pressed`
 * only requests the advert; the payment waits for the event that reports the reward as given.
 */
#include "game/assets/ui_res/reward_tip/panel_ad_reward_tip.h"

#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

PanelAdRewardTip::PanelAdRewardTip() : RewardTipPanel(NAME) {
    auto* buttons = column()->add_new<engine::HBoxContainer>("Buttons");
    buttons->add_theme_constant_override("separation", 24);
    gain_ = buttons->add_child(std::make_unique<MyMenuButton>("GainButton", "REWARD_TIP_GAIN"));
    ad_ = buttons->add_child(std::make_unique<MyMenuButton>("AdButton", "REWARD_TIP_DOUBLE"));
    for (engine::Button* button : {gain_, ad_}) {
        button->set_custom_minimum_size({0, 110});
        button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        button->add_theme_font_size_override("font_size", text_size::BODY);
    }
    gain_->pressed.connect(this, &PanelAdRewardTip::claim);
    ad_->pressed.connect(this, &PanelAdRewardTip::on_ad_pressed);
}

void PanelAdRewardTip::_ready() {
    // The base connects the close widget and shows the board, so this call has to stay.
    RewardTipPanel::_ready();
    if (auto* ads = service<AdManager>(*this))
        ads->ad_event.connect(this, &PanelAdRewardTip::on_ad_event);
}

void PanelAdRewardTip::open(const engine::Dictionary& msg) {
    RewardTipPanel::open(msg);
    // A later message replaces the placement, even though its rows are added to the earlier ones.
    ad_place_id_ = msg.get("ad_place_id", "").to_string();
}

void PanelAdRewardTip::claim() {
    if (claimed_) return;
    // Set before the close and the signal, so that a call arriving during either finds the tip
    // already settled.
    claimed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(get_name());
    if (auto* rewards = service<RewardManger>(*this)) rewards->play_anims(fly_rows());
    panel_reward_tip.emit();
}

void PanelAdRewardTip::on_ad_pressed() {
    if (claimed_) return;
    if (auto* ads = service<AdManager>(*this)) ads->show_reward(ad_place_id_);
}

void PanelAdRewardTip::on_ad_event(const std::string& place_id, bool given) {
    // The empty check matters for a tip opened without a placement: otherwise an event with an
    // empty id would match it and pay.
    if (claimed_ || !given || ad_place_id_.empty() || place_id != ad_place_id_) return;
    claimed_ = true;
    auto* rewards = service<RewardManger>(*this);
    RewardEntries doubled = rows();
    // Only the copy is multiplied: a row of 50 is shown as 100, while `rows()` still holds the 50
    // that is granted below. Shown and paid totals agree because the multiplier is 2, so changing
    // it means changing the grant too.
    for (RewardEntry& row : doubled) row.amount *= AD_MULTIPLIER;
    if (auto* ui = service<UI>(*this)) ui->close(get_name());
    if (rewards) {
        // The base was paid by the claim; the ad pays it once more.
        rewards->grant_resolved(rows());
        rewards->ShowGrantedTip(doubled, !fly_rows().empty());
    }
    panel_reward_tip.emit();
}

engine::BaseButton* PanelAdRewardTip::close_control() const { return gain_; }

}  // namespace game
