// App's month cards: their end after thirty days. Enabling a card, with its bonuses, comes with
// the card's purchase.
#include <algorithm>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/ui.h"

namespace game {

void App::check_monthcard_finished() {
    OtherData* other = other_data();
    if (!other) return;
    for (const std::string& id : std::vector<std::string>(month_card_iapids)) {
        if (other->get_MonthcardDBInfo().get_remain_duration(id) <= 0) monthcard_finished(id);
    }
}

void App::monthcard_finished(const std::string& iap_id) {
    auto enabled =
        std::find(current_enable_monthcards.begin(), current_enable_monthcards.end(), iap_id);
    if (enabled == current_enable_monthcards.end()) return;
    current_enable_monthcards.erase(enabled);
    if (OtherData* other = other_data()) other->get_MonthcardDBInfo().finished(iap_id);
    if (auto* ui = service<UI>(*this))
        ui->show_tip_message(engine_of(*this).translation().tr("MONTH_CARD_EXPIRES"));
}

}  // namespace game
