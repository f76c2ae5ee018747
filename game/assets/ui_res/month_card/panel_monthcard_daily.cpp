#include "game/assets/ui_res/month_card/panel_monthcard_daily.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

engine::BaseButton* PanelMonthcardDaily::close_control() const { return collect_; }

PanelMonthcardDaily::PanelMonthcardDaily() : BoardPanel(NAME) {
    title_label()->set_text("MONTH_CARD_DAILY_TITLE");
    collect_ = add_button("CollectButton", "MONTH_CARD_COLLECT");
    collect_->pressed.connect(this, &PanelMonthcardDaily::collect);
}

void PanelMonthcardDaily::open(const engine::Dictionary& msg) {
    cards_.clear();
    int64_t total = 0;
    const auto* app = service<App>(*this);
    for (const std::string& id : msg.keys()) {
        if (!msg.get(id).to_bool()) continue;
        cards_.push_back(id);
        if (app) total += app->get_month_reward_perday(id);
    }
    const auto* text = service<Text>(*this);
    text_label()->set_auto_translate(false);
    text_label()->set_text(text ? text->text("MONTH_CARD_DAILY_DESC", {std::to_string(total)})
                                : std::to_string(total));
}

void PanelMonthcardDaily::collect() {
    if (collected_) return;
    collected_ = true;
    auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    if (app && other) {
        // A day is collected by its midnight, so the next day can collect again.
        const int64_t today = app->get_clock0_timestamp();
        for (const std::string& id : cards_) {
            if (!other->get_MonthcardDBInfo().is_can_collect(id, today)) continue;
            other->get_MonthcardDBInfo().collect_reward_perday(id, today);
            app->add_diamond(app->get_month_reward_perday(id));
        }
    }
    close_panel();
}

}  // namespace game
