#pragma once

#include <string>

#include "engine/ui/control.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class Button;
class HBoxContainer;
class Label;
class Timer;
class PanelContainer;
}  // namespace engine

namespace game {

// The no-ads pack "PanelNoAds": ads gone for good, with a robot of its own, and the time left on
// the offer's day (a day found over starts another). App grants the pack (its robot, or the
// robot's pieces when it is built already); bought, the panel closes.
class PanelNoAds : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::NO_ADS;

    PanelNoAds();

    engine::Button* buy_button() const { return buy_; }
    engine::Button* close_button() const { return close_; }
    engine::BaseButton* close_control() const override;
    engine::Label* countdown_label() const { return countdown_; }
    engine::HBoxContainer* rewards_row() const { return rewards_; }
    // The countdown as it stands now, ticked once a second.
    void refresh_countdown();

protected:
    void _ready() override;

private:
    void on_buy_pressed();
    void on_purchase(const std::string& iap_id);
    void close();

    engine::PanelContainer* board_ = nullptr;
    engine::HBoxContainer* rewards_ = nullptr;
    engine::Label* countdown_ = nullptr;
    engine::Timer* timer_ = nullptr;
    engine::Button* buy_ = nullptr;
    engine::Button* close_ = nullptr;
};

}  // namespace game
