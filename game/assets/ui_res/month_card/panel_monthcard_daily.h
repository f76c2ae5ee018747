#pragma once

#include <string>
#include <vector>

#include "game/assets/ui_res/board_panel.h"

namespace game {

// "PanelMonthcardDaily": the month cards' crystals of the day. The message names each card
// that may collect today (its product id, with true); Collect grants each card's crystals a
// day, marks the day collected (saved) and closes.
class PanelMonthcardDaily : public BoardPanel {
public:
    static constexpr const char* NAME = "PanelMonthcardDaily";
    static constexpr const char* SUB_DIR = "/month_card/";

    PanelMonthcardDaily();

    void open(const engine::Dictionary& msg) override;
    void collect();

    const std::vector<std::string>& cards() const { return cards_; }
    engine::Button* collect_button() const { return collect_; }
    // Collect: the day's crystals are the notice's whole point.
    engine::BaseButton* close_control() const override;

private:
    std::vector<std::string> cards_;
    bool collected_ = false;
    engine::Button* collect_ = nullptr;
};

}  // namespace game
