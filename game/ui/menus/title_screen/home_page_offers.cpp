// The home page's timed offer buttons and the page's once-a-second day check.
#include <algorithm>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/service_access.h"
#include "game/singletons/time_util.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/title_screen/home_page.h"

namespace game {

namespace {

// Role packs 1 and 3 count down to these hours after the offer's start.
constexpr int64_t ROLE_PACK_1_HOURS = 48;
// Counted from the offer's start, not from the end of the first countdown, so pack 3 has 72 hours
// left when pack 1's 48 hours run out.
constexpr int64_t ROLE_PACK_3_HOURS = 120;

// Any nonzero count under the pack's name means bought. Without the data service the answer is
// false, so the countdown keeps showing.
bool is_bought(OtherData* other, std::string_view pack) {
    return other && other->get_RolePackInfo().get_stat_event(pack) != 0;
}

// The time left to `end`, never below zero nor above the countdown's own length (a clock set
// back before the offer's start shows the whole of it).
int64_t time_left(int64_t end, int64_t now, int64_t length) {
    // With a 48-hour length, a clock one hour before the start gives 49 hours, cut to 48; a clock
    // past the end gives 0 rather than a negative time.
    return std::clamp<int64_t>(end - now, 0, length);
}

}  // namespace

// Both pointers must be set, as neither is checked. Every timed button goes through here, which
// keeps a hidden button from leaving its timer running.
void HomePage::show_timed(MyMenuButton* button, engine::Timer* timer, bool visible) {
    button->set_visible(visible);
    if (!visible) {
        timer->stop();
    } else if (timer->is_stopped()) {
        timer->start();
    }
}

void HomePage::on_role_pack_handler() {
    show_role_pack_button();
    show_john_pack_button();
}

void HomePage::show_role_pack_button() {
    const auto* packs = service<RolePacks>(*this);
    // A missing service hides the button and stops its timer. The columns are fitted afterwards,
    // because their size depends on which buttons are visible.
    show_timed(role_pack_button, role_pack_timer, packs && packs->is_role_pack_1_3_active());
    fit_btns_panel_size();
}

void HomePage::show_john_pack_button() {
    const auto* packs = service<RolePacks>(*this);
    show_timed(john_pack_button, john_pack_timer, packs && packs->is_role_pack_4_active());
    fit_btns_panel_size();
}

void HomePage::check_no_ads_btn() {
    auto* other = service<OtherData>(*this);
    const bool visible = other && other->get_GiftDBInfo().is_active_noads();
    show_timed(no_ads_button, no_ads_timer, visible);
    // Writes the time at once, so the button does not wait for the timer's first tick to show it.
    if (visible) _on_NoadsTimer_timeout();
    fit_btns_panel_size();
}

// Picks the text afresh on each tick: pack 1's countdown, else pack 3's, else the plain name. At
// 10 hours after the start it shows 38 hours, or 110 if pack 1 is already bought; at 50 hours it
// shows 70.
void HomePage::_on_RolePackTimer_timeout() {
    const auto* packs = service<RolePacks>(*this);
    const auto* clock = service<MetaClock>(*this);
    auto* other = service<OtherData>(*this);
    if (!packs || !clock) return;
    const int64_t now = clock->now();
    const int64_t start = packs->get_role_pack_start_time();
    const int64_t end_1 = start + ROLE_PACK_1_HOURS * MetaTime::UNIX_HOUR;
    const int64_t end_3 = start + ROLE_PACK_3_HOURS * MetaTime::UNIX_HOUR;
    if (now <= end_1 && !is_bought(other, PurchaseGrants::ROLE_PACK_1)) {
        role_pack_button->set_text(TimeUtil::formatTimeHMS2(
            time_left(end_1, now, ROLE_PACK_1_HOURS * MetaTime::UNIX_HOUR)));
        return;
    }
    if (now <= end_3 && !is_bought(other, PurchaseGrants::ROLE_PACK_3)) {
        role_pack_button->set_text(TimeUtil::formatTimeHMS2(
            time_left(end_3, now, ROLE_PACK_3_HOURS * MetaTime::UNIX_HOUR)));
        return;
    }
    role_pack_button->set_text(engine_of(*this).translation().tr("MENU_ROLE_PACK"));
    // Reached when each pack is bought or past its end. The name no longer changes, so the ticking
    // stops; the button's visibility is left to show_role_pack_button.
    role_pack_timer->stop();
}

void HomePage::_on_JohnPackTimer_timeout() {
    const auto* packs = service<RolePacks>(*this);
    const auto* clock = service<MetaClock>(*this);
    auto* other = service<OtherData>(*this);
    if (!packs || !clock) return;
    const int64_t now = clock->now();
    // The end comes ready-made from RolePacks, and the same class's duration caps the time shown,
    // so the two must stay in step.
    const int64_t end = packs->get_role_pack_4_end_time();
    if (now <= end && !is_bought(other, PurchaseGrants::ROLE_PACK_4)) {
        john_pack_button->set_text(
            TimeUtil::formatTimeHMS2(time_left(end, now, RolePacks::ROLE_PACK_4_DURATION)));
        return;
    }
    john_pack_button->set_text(engine_of(*this).translation().tr("MENU_JOHN_PACK"));
    john_pack_timer->stop();
}

// Unlike the pack handlers, this one never stops its timer; check_no_ads_btn does that when it
// hides the button.
void HomePage::_on_NoadsTimer_timeout() {
    auto* other = service<OtherData>(*this);
    if (!other) return;
    no_ads_button->set_text(TimeUtil::formatTimeHMS2(other->get_GiftDBInfo().no_ads_time_left()));
}

void HomePage::_on_Timer_timeout() {
    // A new day or morning begun while the page shows clears the day's marks.
    if (auto* other = service<OtherData>(*this)) other->check_Daily_state();
    // Both entries are refreshed after the day check, so a day change shows on them in the same
    // tick.
    refresh_daily_piece();
    check_show_daily_gift();
}

}  // namespace game
