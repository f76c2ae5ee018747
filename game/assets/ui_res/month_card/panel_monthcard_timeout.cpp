/*
 * Tells the player that a card has run out and offers the way to the card screen. Opening the
 * panel is what records the notice as shown, whichever button is pressed afterwards. The go button
 * and the close widget share `go_to_cards`, while the return button just closes.
 */
#include "game/assets/ui_res/month_card/panel_monthcard_timeout.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/month_card/panel_month_card.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"

namespace game {

engine::BaseButton* PanelMonthcardTimeout::close_control() const { return return_; }

PanelMonthcardTimeout::PanelMonthcardTimeout() : BoardPanel(NAME) {
    title_label()->set_text("MONTH_CARD_TITLE");
    text_label()->set_text("MONTH_CARD_EXPIRES");
    close_widget_ = column()->add_new<PanelClose>();
    close_widget_->close_handler_from_parent = true;
    close_widget_->close_event.connect(this, [this](const std::string&) { go_to_cards(); });
    column()->move_child(close_widget_, 0);
    return_ = add_button("ReturnButton", "MENU_CLOSE");
    return_->pressed.connect(this, &PanelMonthcardTimeout::close_panel);
    go_ = add_button("GoButton", "MONTH_CARD_TIMEOUT_GO");
    go_->pressed.connect(this, &PanelMonthcardTimeout::go_to_cards);
}

// Marks on opening and not on closing, so the notice counts as shown even if the panel goes away
// without a press.
void PanelMonthcardTimeout::open(const engine::Dictionary& /*msg*/) {
    const auto* app = service<App>(*this);
    if (auto* other = service<OtherData>(*this); app && other)
        other->get_MonthcardDBInfo().set_pop_timeout_tip(app->get_unix_timestamp());
}

void PanelMonthcardTimeout::go_to_cards() {
    // The panel is still used after this call to look up `UI`, so closing must not free it on the
    // spot.
    close_panel();
    if (auto* ui = service<UI>(*this)) ui->open(PanelMonthCard::NAME, {}, PanelMonthCard::SUB_DIR);
}

}  // namespace game
