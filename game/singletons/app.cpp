/*
 * Brings the meta game up in a fixed order and then lets a repeating timer drive it. The
 * constructor makes the timers; _ready() checks the save, builds the tables, starts the services
 * that depend on them and connects the tick last. Either early return leaves the tick unconnected
 * and config_ null. The rest works on the shared player record, reached through PlayerData at each
 * call, and most steps skip quietly when a service is absent.
 */
#include "game/singletons/app.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "game/scripts/sdk/simple_native_sdk.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/config_file_loader.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/development_build.h"
#include "game/singletons/item_service.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/power.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"

namespace game {

// The timers belong to the node tree once add_child() takes them; the members are plain pointers
// for later use. The global timer starts by itself, but its timeout has no listener until _ready()
// has finished.
App::App() : engine::Node("App") {
    auto timer = std::make_unique<engine::Timer>("GlobalTimer");
    timer->wait_time = GLOBAL_TICK;
    timer->autostart = true;
    global_timer_ = add_child(std::move(timer));
    auto revive_timer = std::make_unique<engine::Timer>("ReiveTimer");
    // One-shot, so each start clears the invincibility once rather than at every period.
    revive_timer->one_shot = true;
    reive_timer_ = add_child(std::move(revive_timer));
    reive_timer_->timeout.connect(this, &App::disbale_invincible);
    set_process_input(true);
}

void App::_ready() {
    const auto* progress = service<ProgressData>(*this);
    if (!progress || !progress->is_loaded()) {
        config_problem_ = "app -> the save file is not loaded: the save service starts before App";
        return;
    }
    engine_of(*this).log().debug("app -> ready ");
    LoadedConfig loaded = load_config_tables(engine_of(*this).files());
    config_ = std::move(loaded.types);
    config_problem_ = std::move(loaded.problem);
    // The steps below dereference config_ without a check of their own, test_init() included, so
    // they must not run without tables.
    if (!config_) return;
    // The player record is PlayerData's own, read in place (`getPlayer`).
    test_init();
    // Must follow test_init(), which knows a first launch by data_refresh_time still being 0; this
    // call moves that stamp to the next 06:00 and saves the record, new diamonds included.
    refresh_today_data();
    if (auto* power = service<Power>(*this)) power->power_init();
    unlock_partrol();
    load_translation_text();
    if (auto* characters = service<Characters>(*this)) characters->character_init(*config_);
    if (auto* cards = service<MonthCards>(*this)) cards->month_cards_init();
    if (auto* grants = service<PurchaseGrants>(*this)) grants->purchase_init(*config_);
    if (auto* zones = service<ZoneProgress>(*this)) zones->game_zone_init(*config_);
    // Connected last, so no tick reaches power, cards or the daily refresh before their start-up
    // steps are done.
    global_timer_->timeout.connect(this, &App::on_time_interval);
}

void App::test_init() {
    if (auto* other = other_data()) test_data_ = &other->get_TestInfo();
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    PlayerInfo& player = players->getPlayer();
    // Sets the amount rather than adding to it, so it may only run while the stamp is 0; later it
    // would overwrite the player's balance.
    if (player.data_refresh_time == 0) player.diamond = config_->DTGlobal.DefaultDiamond();
    if (is_test_mode()) {
        if (auto* ui = service<UI>(*this))
            ui->open(panel_names::TEST_PANEL, {}, panel_names::TEST_PANEL_DIR);
    }
}

bool App::is_test_mode() const {
    // The build constant comes first, so the table's flag alone can't turn test mode on in other
    // builds. Before the tables exist the answer is false.
    return DEVELOPMENT_BUILD && config_ && config_->DTGlobal.TestMode();
}

void App::unlock_partrol() {
    auto* players = service<PlayerData>(*this);
    // A missing service also reads as 0, hence the second test of `players` before the clock is
    // started below.
    const int64_t start = players ? players->getPlayer().partrol_start_time : 0;
    engine_of(*this).log().debug("player_data.partrol_start_time " + std::to_string(start));
    // The clock starts now; the first launch's save of its robot, which follows, keeps it (a
    // later launch that finds none keeps it with its next save).
    if (players && start == 0) players->getPlayer().partrol_start_time = get_timestamp();
}

void App::_input(engine::InputEvent& event) {
    // Other kinds of event give null here and are ignored.
    const auto* click = event.as<engine::MouseButtonEvent>();
    if (!click) return;
    if (auto* sdk = service<SimpleNativeSdk>(*this))
        sdk->dispatchTouchEvent(click->position.x, click->position.y);
}

// ---- the soft pause and the flow ------------------------------------------------------------

void App::pause() {
    // The flag changes before the signal, so listeners that read is_app_paused already see the new
    // state. The cursor is updated after `paused` but before `unpaused`.
    is_app_paused = true;
    paused.emit();
    if (auto* progress = service<ProgressData>(*this)) progress->update_mouse_cursor(true);
}

void App::unpause() {
    is_app_paused = false;
    if (auto* progress = service<ProgressData>(*this)) progress->update_mouse_cursor(false);
    unpaused.emit();
}

int64_t App::get_play_count() const {
    const auto* players = service<PlayerData>(*this);
    // A missing player service can't be told apart from a player with no runs.
    return players ? players->getPlayer().play_count : 0;
}

int64_t App::get_game_end_count() const {
    const auto* players = service<PlayerData>(*this);
    return players ? players->getPlayer().game_end_count : 0;
}

PlayerData* App::players() const { return service<PlayerData>(*this); }

void App::save_player() const {
    if (PlayerData* players = this->players()) players->save();
}

const ItemRewardItem* App::get_rewardItem_byId(int64_t id) const {
    if (!config_) return nullptr;
    for (const ItemRewardItem& row : config_->TbRewardItem.get_data_list()) {
        // The first row with the id wins. The result points at the row itself, not a copy, so the
        // caller must not delete it.
        if (row.id == id) return &row;
    }
    return nullptr;
}

}  // namespace game
