#pragma once

#include <string>
#include <vector>

#include "game/assets/ui_res/board_panel.h"
#include "game/singletons/panel_names.h"

namespace game {

class PanelClose;

// "PanelMonthcardDaily": the month cards' crystals of the day. The message names each card that
// may collect now (its product id, with true); the popup shows their crystals together ("x450")
// and the shortest time a card has left. Each of its closing buttons (collect, return, the close
// widget) collects, once: each card's day
// counts as collected until the next 06:00 (saved with the player's crystals).
class PanelMonthcardDaily : public BoardPanel {
public:
    static constexpr const char* NAME = panel_names::MONTH_CARD_DAILY;
    static constexpr const char* SUB_DIR = panel_names::MONTH_CARD_DIR;

    PanelMonthcardDaily();

    void open(const engine::Dictionary& msg) override;
    void collect();

    const std::vector<std::string>& cards() const { return cards_; }
    int64_t amount() const { return amount_; }
    engine::Button* collect_button() const { return collect_; }
    engine::Button* return_button() const { return return_; }
    PanelClose* close_widget() const { return close_widget_; }
    engine::Label* amount_label() const { return amount_label_; }
    // Collect: the day's crystals are the notice's whole point.
    engine::BaseButton* close_control() const override;

private:
    std::vector<std::string> cards_;
    int64_t amount_ = 0;
    bool collected_ = false;
    engine::Label* amount_label_ = nullptr;
    engine::Button* collect_ = nullptr;
    engine::Button* return_ = nullptr;
    PanelClose* close_widget_ = nullptr;
};

}  // namespace game
