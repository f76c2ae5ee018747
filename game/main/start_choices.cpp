/*
 * Lets the player choose something before play goes on: ten items at the start of a gold
 * challenge, one upgrade when the start buff stat is positive, or a weapon offer opened on
 * request. Each choice is a task that pauses the app, waits for its panel's answer and unpauses.
 * The run scene lends the panels, the dim screen and the joystick.
 */
#include "game/main/start_choices.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "game/UINew/panel_start_items.h"
#include "game/assets/ui_res/ad_offer_panel.h"
#include "game/assets/ui_res/panel_minigun_offer.h"
#include "game/main/run_scene.h"
#include "game/scripts/joystick_control.h"
#include "game/singletons/app.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/ui/hud/ui_dim_screen.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"

namespace game {

namespace {

// Gold-challenge start picks: ten, drawn as for waves 10 to 19.
constexpr int64_t CHALLENGE_PICKS_FIRST_WAVE = 10;
constexpr int64_t CHALLENGE_PICKS = 10;

}  // namespace

// The scene is used by every later choice, so it has to outlive this node.
StartChoices::StartChoices(RunScene& scene) : engine::Node("StartChoices"), scene_(scene) {}

void StartChoices::open_start_choices() {
    const auto* run = service<RunData>(*this);
    // A run that enters at a later wave has no start choices. The gold challenge is tested first,
    // so it takes the place of the start buff.
    if (!run || run->current_wave != 1) return;
    if (run->is_gold_challenge) {
        if (auto* app = service<App>(*this)) app->start_gold_challenge();
        opened_ = true;
        start(on_challenge_level());
    } else if (run->get_stat("start_game_buff") > 0) {
        opened_ = true;
        start(on_start_buff());
    }
}

engine::Task<> StartChoices::on_start_buff() {
    if (auto* app = service<App>(*this)) app->pause();
    scene_.dim_screen()->set_opacity(1);
    scene_.hide_joystick(true);
    // The options are drawn by this call, so the check for an empty list has to come after it.
    scene_.upgrades_ui()->show_upgrade_options(1, 0, true);
    scene_.upgrades_ui()->_ad_cliam_button->show();
    // The chosen upgrade is applied by on_upgrade_selected; a panel gone without answering, or
    // with no card to answer with, lets the wave start all the same.
    if (scene_.upgrades_ui()->_upgrade_datas.empty()) {
        engine_of(*this).log().error("run: no start buff to offer; the wave starts without");
        scene_.upgrades_ui()->hide();
    } else {
        co_await scene_.upgrades_ui()->upgrade_selected;
    }
    scene_.upgrades_ui()->_ad_cliam_button->hide();
    if (auto* app = service<App>(*this)) app->unpause();
    scene_.dim_screen()->set_opacity(0);
    // The pick changed the run's stats after the scene was set up, so they are read again before
    // play starts.
    scene_.reload_stats(true);
    scene_.hide_joystick(false);
}

engine::Task<> StartChoices::on_challenge_level() {
    scene_.dim_screen()->set_opacity(1);
    scene_.hide_joystick(true);
    if (auto* app = service<App>(*this)) app->pause();
    for (int64_t i = 0; i < CHALLENGE_PICKS; ++i) {
        scene_.start_items_ui()->show_item_options(CHALLENGE_PICKS_FIRST_WAVE + i);
        if (scene_.start_items_ui()->_shop_items.empty()) {
            engine_of(*this).log().error("run: no start item to offer; the picks end here");
            scene_.start_items_ui()->hide();
            break;
        }
        // A false answer ends the picks but not the task: the steps below still have to unpause
        // the app and give the joystick back.
        if (!co_await scene_.start_items_ui()->item_choose) break;
    }
    if (auto* app = service<App>(*this)) app->unpause();
    scene_.reload_stats(true);
    scene_.hide_joystick(false);
    scene_.dim_screen()->set_opacity(0);
}

engine::Task<> StartChoices::wave_two_weapon_offer() {
    auto* app = service<App>(*this);
    auto* ui = service<UI>(*this);
    if (!app || !ui) co_return;
    app->pause();
    // An offer that cannot be opened is skipped rather than waited for.
    if (auto* offer = ui->open_as<AdOfferPanel>(PanelMinigunOffer::NAME))
        co_await offer->offer_processed;
    // Reached whether or not the offer opened, so the pause above is matched either way.
    app->unpause();
}

void StartChoices::offer_wave_two_weapon() { start(wave_two_weapon_offer()); }

}  // namespace game
