// The run scene's choices before the fight and its offers: the start buff, the gold challenge's
// start picks and the weapon offer of wave 2. Each holds the wave by the soft pause while it
// shows, and waits on its panel while the game runs on.
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "game/UINew/panel_start_items.h"
#include "game/assets/ui_res/ad_offer_panel.h"
#include "game/assets/ui_res/panel_minigun_offer.h"
#include "game/main/run_scene.h"
#include "game/scripts/joystick_control.h"
#include "game/singletons/app.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/ui/hud/ui_dim_screen.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"

namespace game {

void RunScene::hide_joystick(bool hidden) {
    // Given back, it stays out of sight until the next touch shows it.
    if (hidden) joystick_control_->force_hide();
    joystick_control_->set_joystick_disabled(hidden);
}

engine::Task<> RunScene::on_start_buff() {
    if (auto* app = service<App>(*this)) app->pause();
    dim_screen_->set_opacity(1);
    hide_joystick(true);
    upgrades_ui_->show_upgrade_options(1, 0, true);
    upgrades_ui_->_ad_cliam_button->show();
    // The chosen upgrade is applied by on_upgrade_selected; a panel gone without answering, or
    // with no card to answer with, lets the wave start all the same.
    if (upgrades_ui_->_upgrade_datas.empty()) {
        engine_of(*this).log().error("run: no start buff to offer; the wave starts without");
        upgrades_ui_->hide();
    } else {
        co_await upgrades_ui_->upgrade_selected;
    }
    upgrades_ui_->_ad_cliam_button->hide();
    if (auto* app = service<App>(*this)) app->unpause();
    dim_screen_->set_opacity(0);
    reload_stats(true);
    hide_joystick(false);
}

engine::Task<> RunScene::on_challenge_level() {
    dim_screen_->set_opacity(1);
    hide_joystick(true);
    if (auto* app = service<App>(*this)) app->pause();
    for (int64_t i = 0; i < CHALLENGE_PICKS; ++i) {
        start_items_ui_->show_item_options(CHALLENGE_PICKS_FIRST_WAVE + i);
        if (start_items_ui_->_shop_items.empty()) {
            engine_of(*this).log().error("run: no start item to offer; the picks end here");
            start_items_ui_->hide();
            break;
        }
        if (!co_await start_items_ui_->item_choose) break;
    }
    if (auto* app = service<App>(*this)) app->unpause();
    reload_stats(true);
    hide_joystick(false);
    dim_screen_->set_opacity(0);
}

engine::Task<> RunScene::offer_wave_two_weapon() {
    auto* app = service<App>(*this);
    auto* ui = service<UI>(*this);
    if (!app || !ui) co_return;
    app->pause();
    // An offer that cannot be opened is skipped rather than waited for.
    if (auto* offer = ui->open_as<AdOfferPanel>(PanelMinigunOffer::NAME))
        co_await offer->offer_processed;
    app->unpause();
}

}  // namespace game
