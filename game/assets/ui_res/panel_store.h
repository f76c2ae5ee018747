#pragma once

#include "engine/core/signal.h"
#include "game/assets/ui_res/board_panel.h"
#include "game/scripts/sdk/payment_question.h"

namespace game {

// "PanelStore": the desktop store's payment question, on the "Middle" layer: the product, its
// price, Buy and Cancel. `answered` once, true for Buy; a panel closed any other way answers
// false.
class PanelStore : public BoardPanel, public PaymentQuestion {
public:
    PanelStore();

    void open(const engine::Dictionary& msg) override;
    void answer(bool pay);

    engine::Button* buy_button() const { return buy_; }
    engine::Button* cancel_button() const { return cancel_; }
    engine::BaseButton* close_control() const override;

protected:
    void _exit_tree() override;

private:
    engine::Button* buy_ = nullptr;
    engine::Button* cancel_ = nullptr;
    bool answered_ = false;
};

}  // namespace game
