#pragma once

#include <string>

#include "game/assets/ui_res/reward_tip/reward_tip_panel.h"
#include "game/singletons/panel_names.h"

namespace engine {
class Button;
}

namespace game {

// "PanelAdRewardTip": shows what a claim paid, with the offer to double it for a rewarded ad
// at its placement ("ad_place_id"). Closing or the gain button keeps the base; the ad's reward
// for this placement, while the tip is open, pays the same rows once more and shows the doubled
// rows in a "PanelRewardTip". Results for other placements, or that come after the tip closed,
// pay nothing.
class PanelAdRewardTip : public RewardTipPanel, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::AD_REWARD_TIP;
    static constexpr int64_t AD_MULTIPLIER = 2;

    PanelAdRewardTip();

    void open(const engine::Dictionary& msg) override;
    // The base only.
    void claim();
    void on_ad_pressed();
    void on_ad_event(const std::string& place_id, bool given);

    const std::string& ad_place_id() const { return ad_place_id_; }
    engine::Button* gain_button() const { return gain_; }
    // Keeping the base: the way out that watches no advert.
    engine::BaseButton* close_control() const override;
    engine::Button* ad_button() const { return ad_; }

protected:
    void _ready() override;
    void on_close_requested() override { claim(); }

private:
    engine::Button* gain_ = nullptr;
    engine::Button* ad_ = nullptr;
    std::string ad_place_id_;
    bool claimed_ = false;
};

}  // namespace game
