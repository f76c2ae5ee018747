#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/panel_names.h"

namespace game {

class ButtonWithIcon;
class PanelClose;

// "PanelAdChoices": a choice between paying diamonds and watching a rewarded advert for one
// reward (a missed sign-in day). It pays nothing itself: it tells its opener which way was taken
// by `cancel` (true unless the diamonds were paid or the advert watched) and `cloose_complete`,
// emitted once, before it closes, however it closes. The diamond button takes the diamonds
// only when the player holds them; a refused payment changes nothing and the panel stays.
//
// Message: `currency` (the diamond price), `ad_placeId`, `reward_data` (the reward id) and
// `reward_amount`.
class PanelAdChoices : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::AD_CHOICES;
    static constexpr const char* KEY_CURRENCY = "currency";
    static constexpr const char* KEY_PLACE = "ad_placeId";
    static constexpr const char* KEY_REWARD = "reward_data";
    static constexpr const char* KEY_AMOUNT = "reward_amount";

    PanelAdChoices();

    void open(const engine::Dictionary& msg) override;
    engine::BaseButton* close_control() const override;

    bool cancel = true;
    std::string ad_placeId;
    int64_t currency = 0;

    engine::Signal<> cloose_complete;

    ButtonWithIcon* diamond_button() const { return diamond_; }
    engine::Button* ad_button() const { return ad_; }
    engine::Button* cancel_button() const { return cancel_button_; }
    PanelClose* close_widget() const { return close_widget_; }

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void on_diamond_pressed();
    void on_ad_event(const std::string& place, bool given);
    void finish(bool cancelled);

    engine::Control* reward_row_ = nullptr;
    ButtonWithIcon* diamond_ = nullptr;
    engine::Button* ad_ = nullptr;
    engine::Button* cancel_button_ = nullptr;
    PanelClose* close_widget_ = nullptr;
    bool finished_ = false;
};

}  // namespace game
