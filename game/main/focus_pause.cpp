/*
 * Holds the run when the window loses its focus and lets go when it returns. An open revive offer
 * has its countdown stopped at once; otherwise a task waits one idle frame and then opens the
 * pause menu or, behind the fade cover, stops the tree. The two fields record the holds placed
 * here, so the return of the focus lifts only those, and a pause menu opened here stays open.
 */
#include "game/main/focus_pause.h"

#include "engine/core/waits.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/UINew/panel_start_items.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/main/run_scene.h"
#include "game/main/wave_end.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/ingame/pause_menu.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"

namespace game {

namespace {

// The level-up's advert offer of a stat, over which the run does not pause on its own.
constexpr const char* AD_STAT_UPGRADE_PANEL = "ui_ad_stat_upgrade";

}  // namespace

FocusPause::FocusPause(RunScene& scene) : engine::Node("FocusPause"), scene_(scene) {}

void FocusPause::_on_focus_lost() {
    // The revive offer only stops its countdown; one that the crystals offer already holds is
    // left to it.
    if (PanelRevive* offer = revive_offer_to_hold()) {
        // Only a countdown stopped here is recorded for resuming. A second loss before the focus
        // is back finds it stopped and keeps the handle of the first.
        if (!offer->is_timer_paused()) {
            offer->pause_timer();
            revive_held_by_focus_ = offer;
        }
        // This return holds for an offer that was already stopped too, so the pause menu does not
        // open over it.
        return;
    }
    start(pause_after_focus_lost());
}

PanelRevive* FocusPause::revive_offer_to_hold() const {
    if (scene_.wave_end()->_is_run_lost || scene_.wave_end()->_is_all_boss_died) return nullptr;
    const auto* tutorials = service<TutorialManager>(*this);
    if (tutorials && tutorials->in_tutorialing()) return nullptr;
    const auto* ui = service<UI>(*this);
    return ui ? ui->get_ui_as<PanelRevive>(PanelRevive::NAME) : nullptr;
}

engine::Task<> FocusPause::pause_after_focus_lost() {
    co_await engine::wait_idle_frame(this);
    // Asked again after the wait, since the run may have ended during that frame.
    if (scene_.wave_end()->_is_run_lost || scene_.wave_end()->_is_all_boss_died) co_return;
    if (can_pause_on_focus_lost()) {
        scene_.pause_menu()->pause();
        co_return;
    }
    const auto* ui = service<UI>(*this);
    const auto* tutorials = service<TutorialManager>(*this);
    const bool bubble = tutorials && tutorials->in_tutorialing();
    // A tree that is already paused has another holder; claiming it here would make
    // _on_focus_gained release that pause.
    if (!bubble && ui && ui->get_ui(FadeCover::PANEL_NAME) && !get_tree()->is_paused()) {
        get_tree()->set_pause(true);
        paused_behind_cover_ = true;
    }
}

void FocusPause::_on_focus_gained() {
    // The handle yields null when the offer has gone in the meantime.
    if (PanelRevive* offer = revive_held_by_focus_.get()) offer->resume_timer();
    revive_held_by_focus_ = {};
    if (!paused_behind_cover_) return;
    paused_behind_cover_ = false;
    get_tree()->set_pause(false);
}

bool FocusPause::can_pause_on_focus_lost() const {
    const auto* tutorials = service<TutorialManager>(*this);
    const auto* ui = service<UI>(*this);
    // Without the tutorial service the answer is no, as it is before the shop tutorial is
    // complete.
    if (!tutorials || !tutorials->is_complete_tutorial(TutorialManager::SHOP_BUY) ||
        tutorials->in_tutorialing())
        return false;
    if (scene_.pause_menu()->is_visible() || scene_.upgrades_ui()->is_visible() ||
        scene_.start_items_ui()->is_visible() || scene_.item_box_ui()->is_visible())
        return false;
    return !(ui && ui->get_ui(AD_STAT_UPGRADE_PANEL));
}

}  // namespace game
