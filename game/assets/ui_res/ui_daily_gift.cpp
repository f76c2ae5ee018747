/*
 * Sells one daily pack. The constructor makes the board and wires its buttons, and _ready() fills
 * in rewards, price and sale state. A press on buy only asks the store; the panel reacts once
 * purchase_event comes back with the pack's id. That event and the close widget both end in
 * close().
 */
#include "game/assets/ui_res/ui_daily_gift.h"

#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

UiDailyGift::UiDailyGift() : engine::Control(NAME), offer_(add_offer_board(*this)) {
    offer_.title->set_text("DAILY_GIFT_TITLE");
    offer_.title->set_auto_translate(true);
    offer_.buy->pressed.connect(this, &UiDailyGift::on_buy_pressed);
    offer_.close->close_event.connect(this, [this](const std::string&) { close(); });
}

void UiDailyGift::_ready() {
    if (auto* store = service<PuchaseManager>(*this))
        store->purchase_event.connect(this, &UiDailyGift::on_purchase);
    const auto* app = service<App>(*this);
    // Without App, its config or a matching record, row is null and the board shows no rewards and
    // a disabled SOLD OUT button.
    const GameDRIap* row =
        app && app->config() ? app->config()->DTIap.get(std::string(PurchaseGrants::DIALY_GIFT_IAP))
                             : nullptr;
    RewardEntries rewards;
    if (row) {
        // Amounts of zero or less add no entry: gold 500, diamond 0 and pieces 3 give two entries.
        if (row->gold > 0) rewards.push_back({Currencies::REWARD_ID_GOLD, row->gold});
        if (row->diamond > 0) rewards.push_back({Currencies::REWARD_ID_DIAMOND, row->diamond});
        if (row->pieces > 0) rewards.push_back({RANDOM_PIECES_REWARD, row->pieces});
    }
    show_offer_rewards(offer_.rewards, rewards);
    const bool sale = row && on_sale();
    // sale implies a row, so the price is not read through null.
    offer_.buy->set_text(sale ? row->price : SOLD_OUT);
    offer_.buy->set_disabled(!sale);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(offer_.board);
}

engine::BaseButton* UiDailyGift::close_control() const { return offer_.close->button(); }
engine::Button* UiDailyGift::buy_button() const { return offer_.buy; }

bool UiDailyGift::on_sale() const {
    // Only status 1 counts as on sale; a missing App reads as sold out.
    const auto* app = service<App>(*this);
    return app && app->daily_gift_status() == 1;
}

void UiDailyGift::on_buy_pressed() {
    // Once a day: a press after today's purchase asks the store for nothing.
    if (!on_sale()) return;
    if (auto* store = service<PuchaseManager>(*this))
        store->purchase(PurchaseGrants::DIALY_GIFT_IAP);
}

void UiDailyGift::on_purchase(const std::string& iap_id) {
    // Purchases of other products must not close this panel.
    if (iap_id == PurchaseGrants::DIALY_GIFT_IAP) close();
}

void UiDailyGift::close() {
    // The purchase and the close widget can both lead here; only the first reaches UI.
    if (closed_) return;
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
