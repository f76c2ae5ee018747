#pragma once

#include <string_view>

#include "game/assets/ui_res/board_panel.h"

namespace game {

// "PanelMonthCard": the two month cards, the days each has left, and a button to buy each
// through the store (App grants the card when the store reports it).
class PanelMonthCard : public BoardPanel {
public:
    static constexpr const char* NAME = "PanelMonthCard";
    static constexpr const char* SUB_DIR = "/month_card/";

    PanelMonthCard();

    void open(const engine::Dictionary& msg) override;
    void buy(std::string_view iap_id);

    engine::Button* buy_button(int card) const { return card == 0 ? buy1_ : buy2_; }
    engine::Button* close_button() const { return close_; }
    engine::BaseButton* close_control() const override;

private:
    engine::Button* buy1_ = nullptr;
    engine::Button* buy2_ = nullptr;
    engine::Button* close_ = nullptr;
};

}  // namespace game
