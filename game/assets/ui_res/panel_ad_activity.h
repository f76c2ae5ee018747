#pragma once

#include <string>

#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/panel_names.h"

namespace game {

// "PanelAdActivity": one more gold-challenge run today for the "Add_Frequency" advert, offered
// once the day's free runs are used. The advert's reward counts the day's advert run (saved)
// and starts the run at once; the activity panel and this one close before the run's scene
// comes. No message.
class PanelAdActivity : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::AD_ACTIVITY;

    PanelAdActivity();

    engine::BaseButton* close_control() const override;
    engine::Button* gain_button() const { return gain_; }
    engine::Button* close_button() const { return close_button_; }

protected:
    void _ready() override;

private:
    void on_ad_event(const std::string& place, bool given);

    engine::Button* gain_ = nullptr;
    engine::Button* close_button_ = nullptr;
    bool started_ = false;
};

}  // namespace game
