/*
 * Lays out the two cards side by side in the constructor and refreshes both each time the screen
 * opens, so days and state are current even if the panel was built earlier. Buying is left to the
 * card widgets.
 */
#include "game/assets/ui_res/month_card/panel_month_card.h"

#include <memory>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/month_card/base_month_card_item.h"

namespace game {

engine::BaseButton* PanelMonthCard::close_control() const { return close_; }

PanelMonthCard::PanelMonthCard() : BoardPanel(NAME) {
    title_label()->set_text("MONTH_CARD_TITLE");
    text_label()->hide();
    auto* cards = column()->add_new<engine::HBoxContainer>("Cards");
    cards->add_theme_constant_override("separation", 24);
    card1_ = cards->add_child(std::make_unique<MonthcardItem1>());
    card2_ = cards->add_child(std::make_unique<MonthCardItem2>());
    for (BaseMonthCardItem* card : {card1_, card2_}) {
        card->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        card->set_custom_minimum_size({0, 0});
    }
    // A new child lands at the end of the column; index 1 lifts the row to second place from the
    // top.
    column()->move_child(cards, 1);
    close_ = add_button("ReturnButton", "MENU_CLOSE");
    close_->pressed.connect(this, &PanelMonthCard::close_panel);
}

void PanelMonthCard::open(const engine::Dictionary& /*msg*/) {
    card1_->refresh_state();
    card2_->refresh_state();
}

}  // namespace game
