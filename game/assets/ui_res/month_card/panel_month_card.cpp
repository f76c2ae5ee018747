#include "game/assets/ui_res/month_card/panel_month_card.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/singletons/app.h"
#include "game/singletons/data/monthcard_db_info.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/service_access.h"
#include "game/singletons/text.h"

namespace game {

engine::BaseButton* PanelMonthCard::close_control() const { return close_; }

PanelMonthCard::PanelMonthCard() : BoardPanel(NAME) {
    title_label()->set_text("MONTH_CARD_TITLE");
    buy1_ = add_button("BuyButton1", "MONTH_CARD_1_NAME");
    buy1_->pressed.connect(this, [this] { buy(PuchaseManager::iapId_monthcard1); });
    buy2_ = add_button("BuyButton2", "MONTH_CARD_2_NAME");
    buy2_->pressed.connect(this, [this] { buy(PuchaseManager::iapId_monthcard2); });
    close_ = add_button("CloseButton", "MENU_CLOSE");
    close_->pressed.connect(this, &PanelMonthCard::close_panel);
}

void PanelMonthCard::open(const engine::Dictionary& /*msg*/) {
    auto* other = service<OtherData>(*this);
    const auto* text = service<Text>(*this);
    auto days_left = [other](std::string_view id) {
        const int64_t left = other ? other->get_MonthcardDBInfo().get_remain_duration(id) : 0;
        return std::to_string(std::max<int64_t>(0, (left + App::UNIX_DAY - 1) / App::UNIX_DAY));
    };
    const std::string first = days_left(PuchaseManager::iapId_monthcard1);
    const std::string second = days_left(PuchaseManager::iapId_monthcard2);
    text_label()->set_auto_translate(false);
    text_label()->set_text(text ? text->text("MONTH_CARD_DESC", {first, second})
                                : first + " / " + second);
}

void PanelMonthCard::buy(std::string_view iap_id) {
    if (auto* store = service<PuchaseManager>(*this)) store->purchase(iap_id);
    close_panel();
}

}  // namespace game
