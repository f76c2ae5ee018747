#pragma once

#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/panel_names.h"

namespace game {

class PanelClose;

// "PanelMonthcardTimeout": a month card has run out. Shown, it marks the notice of every card
// run out by now as shown (saved), so it comes once. The return button closes it; the go button
// and the close widget close it and open the card screen.
class PanelMonthcardTimeout : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::MONTH_CARD_TIMEOUT;
    static constexpr const char* SUB_DIR = panel_names::MONTH_CARD_DIR;

    PanelMonthcardTimeout();

    void open(const engine::Dictionary& msg) override;

    engine::Button* return_button() const { return return_; }
    engine::Button* go_button() const { return go_; }
    PanelClose* close_widget() const { return close_widget_; }
    engine::BaseButton* close_control() const override;

private:
    void go_to_cards();

    engine::Button* return_ = nullptr;
    engine::Button* go_ = nullptr;
    PanelClose* close_widget_ = nullptr;
};

}  // namespace game
