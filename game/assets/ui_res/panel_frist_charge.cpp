/*
 * Shows the first-purchase gift with one of two buttons, collect or go to the shop. The
 * constructor puts both in the column of the shared offer board; `_ready()` lists the gift's
 * rewards and picks the button from the purchase count. That choice is made once, so a purchase
 * made while the panel is open does not switch the buttons. Both handlers close the panel before
 * they show the tip or change the tab.
 */
#include "game/assets/ui_res/panel_frist_charge.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_button.h"
#include "game/assets/ui_res/panel_board.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"

namespace game {

PanelFristCharge::PanelFristCharge() : engine::Control(NAME), offer_(add_offer_board(*this)) {
    offer_.title->set_text("FIRST_CHARGE_TITLE");
    offer_.title->set_auto_translate(true);
    auto* desc = add_board_label(offer_.column, "Description", text_size::DESCRIPTION);
    desc->set_text("FIRST_CHARGE_DESC");
    desc->set_auto_translate(true);
    desc->set_autowrap(true);
    // `add_board_label()` puts the label into the column after the board's own rows; this moves it
    // up to second place, index 1.
    offer_.column->move_child(desc, 1);
    offer_.buy->set_text("FIRST_CHARGE_COLLECT");
    offer_.buy->pressed.connect(this, &PanelFristCharge::on_collect_pressed);
    to_shop_ = offer_.column->add_new<MyMenuButton>("ToShopButton", "FIRST_CHARGE_TO_SHOP");
    to_shop_->set_custom_minimum_size({0, 120});
    to_shop_->add_theme_font_size_override("font_size", text_size::ACTION);
    to_shop_->pressed.connect(this, &PanelFristCharge::on_to_shop_pressed);
    offer_.close->close_event.connect(this, [this](const std::string&) { close(); });
}

void PanelFristCharge::_ready() {
    const auto* grants = service<PurchaseGrants>(*this);
    // Null without the service or the gift row; the panel then opens with an empty reward list.
    const GameDRGift* gift =
        grants ? grants->get_gift_config(PurchaseGrants::FIRST_CHARGE_GIFT_ID) : nullptr;
    show_offer_rewards(offer_.rewards,
                       gift ? RewardManger::entries_of(gift->rewardinfos) : RewardEntries{});
    auto* other = service<OtherData>(*this);
    // Any count above 0 is enough: 0 shows the shop button, 1 or 5 shows Collect. Missing player
    // data counts as nothing bought.
    const bool bought_once = other && other->get_ShopDBInfo().purchase_times > 0;
    offer_.buy->set_visible(bought_once);
    to_shop_->set_visible(!bought_once);
    if (auto* tweens = service<TweenManager>(*this)) tweens->do_panel_show(offer_.board);
}

engine::BaseButton* PanelFristCharge::close_control() const { return offer_.close->button(); }
engine::Button* PanelFristCharge::collect_button() const { return offer_.buy; }
engine::Button* PanelFristCharge::to_shop_button() const { return to_shop_; }

void PanelFristCharge::on_collect_pressed() {
    // Both services are fetched before `close()`, because the lookup goes through this panel.
    auto* grants = service<PurchaseGrants>(*this);
    auto* rewards = service<RewardManger>(*this);
    RewardEntries shown;
    // Granted and saved here; the tip only shows what was paid.
    const bool granted = grants && grants->get_frist_charge(&shown);
    // Closes whether or not the gift was granted; a refused grant just shows no tip.
    close();
    if (granted && rewards) rewards->ShowGrantedTip(shown);
}

void PanelFristCharge::on_to_shop_pressed() {
    // Looked up while the panel is still open, then used after `close()`, so the tab changes with
    // the panel already dismissed.
    auto* app = service<App>(*this);
    close();
    if (app) app->bottom_toggle_pressed(SHOP_TAB);
}

void PanelFristCharge::close() {
    if (closed_) return;
    // Set before the UI call, so a repeated press or close event does not close the panel twice.
    closed_ = true;
    if (auto* ui = service<UI>(*this)) ui->close(*this);
}

}  // namespace game
