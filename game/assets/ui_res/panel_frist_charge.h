#pragma once

#include "engine/ui/control.h"
#include "game/assets/ui_res/offer_board.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/ui_panel.h"

namespace engine {
class BaseButton;
class Button;
}  // namespace engine

namespace game {

class MyMenuButton;

// The first-purchase gift "PanelFristCharge": what the first crystal purchase earns (gift row
// 1001 and a robot of its own). Once something was bought it offers Collect, which grants and
// saves the gift at once and shows it in a reward tip; before that it sends the player to the
// shop tab. Collected, it is not offered again.
class PanelFristCharge : public engine::Control, public ClosablePanel {
public:
    static constexpr const char* NAME = panel_names::FIRST_CHARGE;
    static constexpr int64_t SHOP_TAB = 0;

    PanelFristCharge();

    engine::BaseButton* close_control() const override;
    engine::Button* collect_button() const;
    engine::Button* to_shop_button() const;

protected:
    void _ready() override;

private:
    void on_collect_pressed();
    void on_to_shop_pressed();
    void close();

    OfferBoard offer_;
    MyMenuButton* to_shop_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
