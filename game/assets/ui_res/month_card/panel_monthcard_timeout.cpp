#include "game/assets/ui_res/month_card/panel_monthcard_timeout.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/service_access.h"

namespace game {

engine::BaseButton* PanelMonthcardTimeout::close_control() const { return ok_; }

PanelMonthcardTimeout::PanelMonthcardTimeout() : BoardPanel(NAME) {
    title_label()->set_text("MONTH_CARD_TITLE");
    text_label()->set_text("MONTH_CARD_EXPIRES");
    ok_ = add_button("OkButton", "MENU_OK");
    ok_->pressed.connect(this, &PanelMonthcardTimeout::confirm);
}

void PanelMonthcardTimeout::confirm() {
    const auto* app = service<App>(*this);
    if (auto* other = service<OtherData>(*this); app && other)
        other->get_MonthcardDBInfo().set_pop_timeout_tip(app->get_unix_timestamp());
    close_panel();
}

}  // namespace game
