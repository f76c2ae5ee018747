#pragma once

#include "game/assets/ui_res/board_panel.h"

namespace game {

// "PanelMonthcardTimeout": a month card has run out. Its OK marks the notice of every card
// run out by now as shown (saved) and closes.
class PanelMonthcardTimeout : public BoardPanel {
public:
    static constexpr const char* NAME = "PanelMonthcardTimeout";
    static constexpr const char* SUB_DIR = "/month_card/";

    PanelMonthcardTimeout();

    void confirm();

    engine::Button* ok_button() const { return ok_; }
    engine::BaseButton* close_control() const override;

private:
    engine::Button* ok_ = nullptr;
};

}  // namespace game
