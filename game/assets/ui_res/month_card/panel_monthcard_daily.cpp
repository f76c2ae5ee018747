/*
 * Shows the day's crystals when opened and pays them when closed. `open` keeps the ids flagged
 * true in the message and sums them for display; `collect` walks the same list but checks each
 * card again, so the sum paid is worked out afresh and not taken from `amount_`. The close widget
 * and both buttons end in `collect`, which pays at most once per panel and then closes it.
 */
#include "game/assets/ui_res/month_card/panel_monthcard_daily.h"

#include <algorithm>
#include <limits>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/panel_look.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"
#include "game/singletons/time_util.h"

namespace game {

engine::BaseButton* PanelMonthcardDaily::close_control() const { return collect_; }

PanelMonthcardDaily::PanelMonthcardDaily() : BoardPanel(NAME) {
    title_label()->set_text("MONTH_CARD_DAILY_TITLE");
    // `open` writes finished text here, already run through `Text`, so it must not be looked up
    // again as a key.
    text_label()->set_auto_translate(false);
    close_widget_ = column()->add_new<PanelClose>();
    // The widget leaves the closing to this panel, so a tap on it goes through `collect` like the
    // buttons.
    close_widget_->close_handler_from_parent = true;
    close_widget_->close_event.connect(this, [this](const std::string&) { collect(); });
    column()->move_child(close_widget_, 0);
    amount_label_ = add_board_label(column(), "Amount", text_size::DISPLAY, panel_look::ACCENT);
    // Index 2 counts the close widget already at 0; moved before that widget, the label would end
    // up at 3.
    column()->move_child(amount_label_, 2);
    collect_ = add_button("CollectButton", "MONTH_CARD_COLLECT");
    collect_->pressed.connect(this, &PanelMonthcardDaily::collect);
    return_ = add_button("ReturnButton", "MENU_CLOSE");
    return_->pressed.connect(this, &PanelMonthcardDaily::collect);
}

void PanelMonthcardDaily::open(const engine::Dictionary& msg) {
    cards_.clear();
    amount_ = 0;
    const auto* month_cards = service<MonthCards>(*this);
    auto* other = service<OtherData>(*this);
    int64_t shortest = std::numeric_limits<int64_t>::max();
    for (const std::string& id : msg.keys()) {
        // An id sent with false counts neither towards the sum nor towards the shortest time.
        if (!msg.get(id).to_bool()) continue;
        cards_.push_back(id);
        if (month_cards) amount_ += month_cards->get_month_reward_perday(id);
        if (other)
            shortest = std::min(shortest, other->get_MonthcardDBInfo().get_remain_duration(id));
    }
    // With no card the minimum still holds the largest int64; zero keeps that out of the text.
    if (cards_.empty()) shortest = 0;
    amount_label_->set_text("x" + std::to_string(amount_));
    const auto* text = service<Text>(*this);
    const std::string days = TimeUtil::formatTimeD(shortest);
    text_label()->set_text(text ? text->text("MONTH_REMAINING_DAY", {days}) : days);
}

void PanelMonthcardDaily::collect() {
    if (collected_) return;
    // Set before anything is paid, so a second press while the panel is closing does nothing.
    collected_ = true;
    auto* app = service<App>(*this);
    const auto* month_cards = service<MonthCards>(*this);
    auto* other = service<OtherData>(*this);
    // With one of the three services absent nothing is paid or marked, but the panel still closes.
    if (app && month_cards && other) {
        // The day turns at 06:00: until the next one the cards have collected.
        const int64_t next_morning = app->get_next_morning_timestamp();
        int64_t amount = 0;
        for (const std::string& id : cards_) {
            // The popup may have stood open for a while, so each card is asked again at the press.
            // One that cannot collect now adds nothing and keeps its stored time.
            if (!other->get_MonthcardDBInfo().is_can_collect(id, app->get_unix_timestamp()))
                continue;
            // Holds the end of the collected day, not the moment of the press.
            other->get_MonthcardDBInfo().get_info(id).last_collect_time = next_morning;
            amount += month_cards->get_month_reward_perday(id);
        }
        // The crystals are saved with the player, then the collected days with the other data.
        auto* currencies = service<Currencies>(*this);
        if (amount > 0 && currencies) currencies->add_diamond(amount);
        other->save();
    }
    close_panel();
}

}  // namespace game
