/*
 * Runs one greeting as a coroutine: it waits for the fade cover to go, then lets a series of
 * checks queue their panels through UI. Each check reads its own condition from another service
 * and uses it up only once the panel is known to exist. The order of the calls is the order in the
 * queue, and it also decides which offer gets the limited room. _pop_count is the only state kept
 * here, and it starts again at zero with each greeting.
 */
#include "game/singletons/popup_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/waits.h"
#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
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
        // The lambda copies the pointer, as it is called again on later frames while the coroutine
        // is suspended.
        co_await engine::wait_until(this, [ui] { return !ui->get_ui(FadeCover::PANEL_NAME); });
    } else {
        co_await engine::wait_seconds(this, NO_COVER_WAIT);
    }
    auto* app = service<App>(*this);
    if (!app || !ui) co_return;
    check_login_popups();
    check_zone_unlock();
    check_no_ads();
    // The zone pack has its turn only when no role pack was queued. The no-ads offer brings the
    // count to 1 and one of these two brings it to 2, which is the limit.
    if (!check_role_pack()) check_danger_pack();
    check_properties_guide();
    // Cleared only after the login and role pack checks, which both read it. Cleared earlier, a
    // return from weapon select would be greeted like a fresh visit.
    app->change_from_weapon_select(false);
    check_chest_offer();
}

bool PopupManager::has_panel(std::string_view name, std::string_view sub_dir) const {
    const auto* ui = service<UI>(*this);
    if (ui && ui->has_panel(name, sub_dir)) return true;
    engine_of(*this).log().print("popup: no panel " + std::string(name) + " yet, skipped");
    return false;
}

// True means the panel was handed to UI, not that it is on screen yet. Callers clear their flags
// on true alone, so a missing panel leaves the greeting due.
bool PopupManager::enqueue(std::string_view name, std::string_view sub_dir) {
    auto* ui = service<UI>(*this);
    if (!ui || !has_panel(name, sub_dir)) return false;
    ui->enqueue_or_open_ui(name, {}, sub_dir);
    return true;
}

void PopupManager::check_login_popups() {
    const auto* app = service<App>(*this);
    auto* other = service<OtherData>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    // The morning flag is only read here; this method does not clear it.
    if (!app || !other || !tutorials || !other->get_StatisticsInfo().newMorning) return;
    if (app->is_from_game() || app->is_from_weapon_select()) return;
    if (tutorials->is_module_unlock(TutorialManager::DAILY_SIGN)) enqueue(panel_names::SIGN_DAILY);
    if (tutorials->is_module_unlock(TutorialManager::PARTROL)) enqueue(panel_names::PATROL);
    if (tutorials->is_module_unlock(TutorialManager::DAILY_GIFT) && app->daily_gift_status() == 1)
        enqueue(panel_names::DAILY_GIFT);
}

void PopupManager::check_zone_unlock() {
    auto* zones = service<ZoneProgress>(*this);
    // Zero or below means there is no zone to announce; -1 is written once the panel is queued.
    if (!zones || zones->unlocked_zone_id <= 0) return;
    if (enqueue(panel_names::ZONE_UNLOCK)) zones->unlocked_zone_id = -1;
}

bool PopupManager::check_no_ads() {
    auto* other = service<OtherData>(*this);
    auto* ui = service<UI>(*this);
    if (!other || !ui || !other->get_GiftDBInfo().can_popup_noads()) return false;
    if (!has_panel(panel_names::NO_ADS)) return false;
    // The offer is used up after the panel check and before the panel opens. This method adds to
    // the count but does not test the limit itself.
    other->get_GiftDBInfo().popup_noads(false);
    ui->enqueue_or_open_ui(panel_names::NO_ADS);
    add_popup_count();
    return true;
}

// Takes one of three paths. After a run, the fourth pack goes first if it is active and has a show
// time above zero; failing that, the first role pack offer is made if no start time is set.
// Outside a run and weapon select, packs 1 to 3 are shown while their last show time is 0.
bool PopupManager::check_role_pack() {
    const auto* app = service<App>(*this);
    auto* packs = service<RolePacks>(*this);
    auto* ui = service<UI>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    if (!app || !packs || !ui || !tutorials || !can_popup_count()) return false;
    if (!tutorials->is_module_tutorial_completed(TutorialManager::CURRENCY2)) return false;
    if (app->is_from_game()) {
        if (packs->is_role_pack_4_active() && packs->get_role_pack_4_last_show_time() > 0) {
            // Returns instead of trying the other role pack, which leaves the turn to the zone
            // pack.
            if (!has_panel(panel_names::JOHN_PACK)) return false;
            packs->reset_role_pack_4_last_show_time();
            ui->enqueue_or_open_ui(panel_names::JOHN_PACK);
            add_popup_count();
            return true;
        }
        // A start time already set means the first offer was made, so later runs do not repeat it
        // or restart its countdown.
        if (packs->get_role_pack_start_time() != 0) return false;
        if (!has_panel(panel_names::ROLE_PACK, panel_names::ROLE_PACK_DIR)) return false;
        // Started before the panel opens, so that its countdowns count from now.
        packs->set_role_pack_start();
        packs->set_last_show_time();
        ui->enqueue_or_open_ui(panel_names::ROLE_PACK, {}, panel_names::ROLE_PACK_DIR);
        role_pack_unlock.emit();
        add_popup_count();
        return true;
    }
    if (app->is_from_weapon_select()) return false;
    if (!packs->is_role_pack_1_3_active() || packs->get_last_show_time() != 0) return false;
    if (!has_panel(panel_names::ROLE_PACK, panel_names::ROLE_PACK_DIR)) return false;
    packs->set_last_show_time();
    ui->enqueue_or_open_ui(panel_names::ROLE_PACK, {}, panel_names::ROLE_PACK_DIR);
    add_popup_count();
    return true;
}

void PopupManager::check_danger_pack() {
    const auto* app = service<App>(*this);
    auto* packs = service<DangerPackManager>(*this);
    if (!app || !packs || !can_popup_count() || !app->is_from_game()) return;
    if (!packs->is_last_danger_lost() || !has_panel(panel_names::CHAPTER_GIFT)) return;
    // The manager decides whether its pack is offered, and only a true answer is counted.
    if (packs->Check_popup_danger_pack(packs->get_last_danger())) add_popup_count();
}

void PopupManager::check_properties_guide() {
    auto* other = service<OtherData>(*this);
    if (!other || !other->get_StatisticsInfo().showProperticesGuide) return;
    if (enqueue(panel_names::UP_PROPERTIES_GUIDE))
        other->get_StatisticsInfo().showProperticesGuide = false;
}

// Works in two steps: the first raises a stored flag, the second acts on it. A flag left standing
// because the panel was missing is therefore still honoured at a later greeting. With 2 runs and
// no offer received, the flag goes to 1, the panel is queued, the flag returns to 0 and the play
// count becomes 3; a count of 7 stays 7. gatcha_offer_received is not written here, and while it
// is 0 the next greeting raises the flag again.
void PopupManager::check_chest_offer() {
    auto* counters = service<CustomData>(*this);
    auto* players = service<PlayerData>(*this);
    if (!counters || !players) return;
    PlayerInfo& player = players->getPlayer();
    if (player.play_count >= CHEST_OFFER_PLAY_COUNT && counters->gatcha_offer_received.value == 0)
        counters->currency_shop_chest_offer_available.set_value(1);
    if (counters->currency_shop_chest_offer_available.value != 1) return;
    if (!enqueue(panel_names::CHEST_OFFER)) return;
    counters->currency_shop_chest_offer_available.set_value(0);
    // The offer marks the player as past the first runs; a count already higher stays.
    player.play_count = std::max(player.play_count, CHEST_OFFER_SETS_PLAY_COUNT);
    players->save();
}

}  // namespace game
