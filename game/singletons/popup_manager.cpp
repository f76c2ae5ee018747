#include "game/singletons/popup_manager.h"

#include "engine/core/waits.h"
#include "game/singletons/app.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/service_access.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"

namespace game {

void PopupManager::check_pop_up() {
    _pop_count = 0;
    start(pop_up_sequence());
}

engine::Task<> PopupManager::pop_up_sequence() {
    auto* ui = service<UI>(*this);
    if (ui && ui->get_ui(FadeCover::PANEL_NAME)) {
        co_await engine::wait_until(this, [ui] { return !ui->get_ui(FadeCover::PANEL_NAME); });
    } else {
        co_await engine::wait_seconds(this, NO_COVER_WAIT);
    }
    auto* app = service<App>(*this);
    auto* zones = service<ZoneProgress>(*this);
    if (!app || !zones) co_return;
    if (zones->unlocked_zone_id > 0 && ui) {
        ui->enqueue_or_open_ui(panel_names::ZONE_UNLOCK);
        zones->unlocked_zone_id = -1;
    }
    app->change_from_weapon_select(false);
}

}  // namespace game
