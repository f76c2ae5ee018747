#pragma once

#include <string>

#include "engine/ui/control.h"
#include "game/assets/ui_res/offer_board.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class BaseButton;
class Button;
}  // namespace engine

namespace game {

// The daily pack "ui_daily_gift": gold, crystals and random robot parts for its price, once a
// game day. App grants it and marks it bought until the next 06:00; bought, the panel closes,
// and opened again the same day it shows "SOLD OUT".
class UiDailyGift : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::DAILY_GIFT;
    static constexpr const char* SOLD_OUT = "SOLD OUT";
    static constexpr int64_t RANDOM_PIECES_REWARD = 30000;

    UiDailyGift();

    engine::BaseButton* close_control() const override;
    engine::Button* buy_button() const;

protected:
    void _ready() override;

private:
    bool on_sale() const;
    void on_buy_pressed();
    void on_purchase(const std::string& iap_id);
    void close();

    OfferBoard offer_;
    bool closed_ = false;
};

}  // namespace game
