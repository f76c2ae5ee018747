/*
 * Keeps the player's power by changing the player record in place and saving it after each change.
 * Additions go through power_modify(), which does not save, and spending goes through use_power(),
 * which does. Recovery and the daily refill limits run on no timer of their own: each check
 * compares a stored stamp with the meta clock, so time spent away counts too. The maximum is a
 * level at which recovery stops, not a cap on what rewards and refills may add.
 */
#include "game/singletons/power.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/reward_manger.h"

namespace game {

PlayerData* Power::players() const { return service<PlayerData>(*this); }

// Without a clock the time reads 0. The checks then stand still: a stamp of 0 or more is not past,
// and no recovery time has elapsed.
int64_t Power::now() const {
    const MetaClock* clock = clock_.get(*this);
    return clock ? clock->now() : 0;
}

void Power::power_init() {
    engine_of(*this).log().debug("app -> power_init");
    // The this-> is needed because the new local variable already hides the method of the same
    // name in its own initialiser.
    PlayerData* players = this->players();
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    // A fill that is not saved is made again at the next launch, as the record still says.
    if (!power.inited) {
        power.inited = true;
        power.power = get_max_power();
    }
    check_ad_diamond_count();
    check_recovery_power();
}

void Power::power_modify(int64_t num, bool play_anim) {
    PlayerData* players = this->players();
    if (!players) return;
    players->get_power_info().power += num;
    // A gain is announced when it is shown: the fly-in to the top bar is where it arrives.
    if (num <= 0) {
        // Zero counts as a change to announce, though the amount stays the same.
        power_modify_event.emit(num);
    } else if (play_anim) {
        if (auto* rewards = service<RewardManger>(*this))
            rewards->play_anim_with_index(RewardManger::INDEX_POWER, num);
    }
}

void Power::use_power(int64_t num) {
    PlayerData* players = this->players();
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    if (power.power >= num) {
        // The recovery stamp moves only when a spend crosses from full to below full. With a
        // maximum of 25, spending 5 at time t leaves 20 and stamps t; spending 5 more at t + 600
        // keeps that stamp, so the next point is still due at t + 1200. Going from 40 to 35 stamps
        // nothing.
        const bool was_full = power.power >= get_max_power();
        power.power -= num;
        if (was_full && power.power < get_max_power()) power.power_recover_timestamp = now();
        if (auto* tasks = service<ChallengeManager>(*this))
            tasks->trigger_task_daily_event("SPEND_POWER", num);
        power_modify_event.emit(-num);
    }
    players->save();
}

void Power::check_ad_diamond_count() {
    PlayerData* players = this->players();
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    if (power.last_ad_diamond_timestamp >= now()) return;
    // The next 06:00 from the clock, not the other data's stamp: after 06:00 that one lags
    // behind until its next check, and a stamp already past would reset at every tick.
    const MetaClock* clock = clock_.get(*this);
    power.last_ad_diamond_timestamp = clock ? clock->read().next_morning() : 0;
    power.diamond_buy_count = 0;
    power.ad_recover_count = 0;
    players->save();
}

void Power::check_recovery_power() {
    PlayerData* players = this->players();
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    if (power.power >= get_max_power()) return;
    const int64_t stamp = now();
    // With 20 of 25 and 5000 seconds gone, 5000 / 1200 gives 4 points, making 24, and the other
    // 200 seconds are lost. After 10000 seconds the 8 points are cut to the 5 that fit.
    const int64_t due = std::min((stamp - power.power_recover_timestamp) / POWER_RECOVERY_DURATION,
                                 get_max_power() - power.power);
    // The stamp stays put while less than a point is due; moving it at every tick would keep
    // recovery from ever reaching one. A clock behind the stamp also ends here.
    if (due < 1) return;
    // What is left under a whole point is dropped.
    power.power_recover_timestamp = stamp;
    power_modify(due, false);
    players->save();
}

void Power::add_power_buy_ad() {
    PlayerData* players = this->players();
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    if (power.ad_recover_count >= MAX_AD_RECOVERY_COUNT) return;
    power_modify(POWER_AD_RECOVERY_COUNT);
    ++power.ad_recover_count;
    if (auto* tasks = service<ChallengeManager>(*this))
        tasks->trigger_task_daily_event("BUY_POWER", 1);
    players->save();
}

void Power::add_power_buy_diamond() {
    PlayerData* players = this->players();
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    if (power.diamond_buy_count >= MAX_DIAMOND_BUY_COUNT) return;
    auto* currencies = service<Currencies>(*this);
    // The limit is tested before this line, so no diamonds are taken for a refused refill. The
    // price is read before the count goes up, so the day's first refill costs 100.
    if (!currencies || !currencies->try_sub_diamond(get_power_price(), true)) return;
    ++power.diamond_buy_count;
    power_modify(POWER_DIAMOND_ADD_COUNT);
    if (auto* tasks = service<ChallengeManager>(*this))
        tasks->trigger_task_daily_event("BUY_POWER", POWER_DIAMOND_ADD_COUNT);
    players->save();
}

int64_t Power::get_power_price() const {
    const PlayerData* players = this->players();
    const int64_t bought = players ? players->get_power_info().diamond_buy_count : 0;
    return DIAMOND_BUY_PRICE + DIAMOND_BUY_PRICE_STEP * bought;
}

// The extra is held in memory only and starts at 0 in each session, so it has to be raised again
// after a launch. Power above a lowered maximum is kept.
void Power::raise_max_power(int64_t num) {
    extra_max_ += num;
    use_power(0);
}

void Power::add_power_direct(int64_t power_count) {
    power_modify(power_count);
    if (PlayerData* players = this->players()) players->save();
}

bool Power::begin_power_run() {
    PlayerData* players = this->players();
    // Tested here because use_power() reports nothing back when the power is short.
    if (!players || players->get_power_info().power < START_GAME_POWER) return false;
    use_power(START_GAME_POWER);
    ++players->getPlayer().play_count;
    // use_power() saved before the play count was raised, so the record is saved once more.
    players->save();
    if (auto* counters = service<CustomData>(*this)) counters->revives_count.set_value(0);
    return true;
}

}  // namespace game
