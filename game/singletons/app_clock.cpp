// App's meta clock, the daily refresh and the global tick, and the free diamond-ad chest that
// the refresh brings back.
#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/power.h"
#include "game/singletons/role_packs.h"

namespace game {

OtherData* App::other_data() const { return other_data_.get(*this); }

// ---- the meta clock -------------------------------------------------------------------------

int64_t App::get_unix_timestamp() const {
    const MetaClock* clock = clock_.get(*this);
    return clock ? clock->now() : 0;
}

int64_t App::get_clock0_timestamp() const {
    const MetaClock* clock = clock_.get(*this);
    return clock ? clock->read().clock0 : 0;
}

int64_t App::get_game_nextMorningStmap() const {
    OtherData* other = other_data();
    return other ? other->get_StatisticsInfo().nextMorningStmap : 0;
}

int64_t App::get_game_nextActiveDayStmap() const {
    OtherData* other = other_data();
    return other ? other->get_StatisticsInfo().nextDayStmap : 0;
}

int64_t App::get_next_morning_timestamp() const {
    const MetaClock* clock = clock_.get(*this);
    return clock ? clock->read().next_morning() : 0;
}

void App::set_next_day() {
    OtherData* other = other_data();
    if (!test_data_ || !other) return;
    test_data_->global_time_span += UNIX_DAY;
    other->save();
}

// ---- the daily refresh and the global tick --------------------------------------------------

void App::refresh_today_data() {
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    PlayerInfo& player = players->getPlayer();
    if (player.data_refresh_time >= get_unix_timestamp()) return;
    // The next 06:00 from the clock, not the other data's stamp, which lags after 06:00 until
    // its next check: a lagging stamp would be already past and run the refresh at every tick.
    player.data_refresh_time = get_next_morning_timestamp();
    player.quick_partrol_count = 0;
    player.quick_partrol_ad_count = 0;
    player.gold_challenge = 0;
    player.gold_challenge_ad_count = 0;
    player.ad_diamond_count = 0;
    if (OtherData* other = other_data()) other->get_GiftDBInfo().reset_today_noads_show_count();
    players->save();
    if (auto* packs = service<RolePacks>(*this)) packs->reset_last_show_time();
    reset_chest_diamond_ad_count();
}

void App::on_time_interval() {
    const int64_t ticks = get_timestamp();
    if (auto* power = service<Power>(*this)) {
        power->check_ad_diamond_count();
        power->check_recovery_power();
    }
    if (auto* cards = service<MonthCards>(*this)) cards->check_monthcard_finished();
    refresh_today_data();
    global_timer_event.emit(ticks);
}

// ---- the free diamond-ad chest --------------------------------------------------------------

void App::reset_chest_diamond_ad_count() {
    OtherData* other = other_data();
    if (!other) return;
    other->get_ShopDBInfo().chest_diamond_ad_count = 1;
    other->save();
}

bool App::is_diamond_ad_enable() const {
    OtherData* other = other_data();
    return other && other->get_ShopDBInfo().chest_diamond_ad_count > 0;
}

bool App::opon_diamond_ad_chest() {
    OtherData* other = other_data();
    if (!other || other->get_ShopDBInfo().chest_diamond_ad_count <= 0) return false;
    --other->get_ShopDBInfo().chest_diamond_ad_count;
    other->save();
    return true;
}

}  // namespace game
