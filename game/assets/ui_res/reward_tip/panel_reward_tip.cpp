/*
 * Adds a single OK button to the shared reward board. The button and the base's close widget both
 * lead to `close_tip`, which closes the panel, plays the fly-ins and then emits
 * `panel_reward_tip`.
 */
#include "game/assets/ui_res/reward_tip/panel_reward_tip.h"

#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

PanelRewardTip::PanelRewardTip() : RewardTipPanel(NAME) {
    ok_ = column()->add_child(std::make_unique<MyMenuButton>("OkButton", "REWARD_TIP_OK"));
    ok_->set_custom_minimum_size({0, 110});
    ok_->add_theme_font_size_override("font_size", text_size::ACTION);
    ok_->pressed.connect(this, &PanelRewardTip::close_tip);
}

void PanelRewardTip::close_tip() {
    // The two ways to close can both fire; the flag keeps the fly-ins and the signal to one time.
    if (closed_) return;
    closed_ = true;
    // The next queued panel may open now: the rows are paid already.
    if (auto* ui = service<UI>(*this)) ui->close(get_name());
    if (auto* rewards = service<RewardManger>(*this)) rewards->play_anims(fly_rows());
    panel_reward_tip.emit();
}

engine::BaseButton* PanelRewardTip::close_control() const { return ok_; }

}  // namespace game
