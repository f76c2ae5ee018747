#pragma once

#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/panel_names.h"

namespace game {

class BaseMonthCardItem;

// "PanelMonthCard": the two month cards side by side, each with its state and buy button (see
// BaseMonthCardItem); the return button closes it.
class PanelMonthCard : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::MONTH_CARD;
    static constexpr const char* SUB_DIR = panel_names::MONTH_CARD_DIR;

    PanelMonthCard();

    void open(const engine::Dictionary& msg) override;

    BaseMonthCardItem* card(int index) const { return index == 0 ? card1_ : card2_; }
    engine::Button* close_button() const { return close_; }
    engine::BaseButton* close_control() const override;

private:
    BaseMonthCardItem* card1_ = nullptr;
    BaseMonthCardItem* card2_ = nullptr;
    engine::Button* close_ = nullptr;
};

}  // namespace game
