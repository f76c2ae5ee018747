#pragma once

#include "game/assets/ui_res/reward_tip/reward_tip_panel.h"
#include "game/singletons/panel_names.h"

namespace engine {
class Button;
}

namespace game {

// "PanelRewardTip": shows what a claim paid. Its close widget and its button close it; then
// the rows granted by the claim fly to the top bar and `panel_reward_tip` follows.
class PanelRewardTip : public RewardTipPanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::REWARD_TIP;

    PanelRewardTip();

    void close_tip();
    engine::Button* ok_button() const { return ok_; }
    engine::BaseButton* close_control() const override;

protected:
    void on_close_requested() override { close_tip(); }

private:
    engine::Button* ok_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
