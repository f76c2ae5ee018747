// App's power: what a normal run costs, its recovery over time and its refills.
#include <algorithm>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"

namespace game {

void App::power_init() { engine_of(*this).log().print("app -> power_init"); }

// Changes the power in memory and leaves saving to the caller. It sets no upper or lower limit
// itself, so callers work out the amount first.
void App::power_modify(int64_t num, bool play_anim) {
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    players->get_power_info().power += num;
    // A gain is announced when it is shown: the fly-in to the top bar is where it arrives.
    if (num <= 0 || play_anim) power_modify_event.emit(num);
}

// All or nothing: with 4 points and a price of 5, nothing is taken and no event goes out.
void App::use_power(int64_t num) {
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    if (power.power >= num) {
        const bool was_full = power.power >= get_max_power();
        power.power -= num;
        // The recovery clock starts at the step from full to below full. Spending again while
        // already below leaves the stamp alone, so time waited toward the next point is kept.
        if (was_full && power.power < get_max_power())
            power.power_recover_timestamp = get_timestamp();
        if (auto* tasks = service<ChallengeManager>(*this))
            tasks->trigger_task_daily_event("SPEND_POWER", num);
        power_modify_event.emit(-num);
    }
    players->save();
}

void App::check_ad_diamond_count() {
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    // The stamp holds the moment the current day's counts run out, not the time of an ad. Until it
    // has passed the counts stand; then it moves to the next morning and both start at 0.
    if (power.last_ad_diamond_timestamp >= get_unix_timestamp()) return;
    power.last_ad_diamond_timestamp = get_game_nextMorningStmap();
    power.diamond_buy_count = 0;
    power.ad_recover_count = 0;
    players->save();
}

void App::check_recovery_power() {
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    if (power.power >= get_max_power()) return;
    const int64_t now = get_timestamp();
    // Whole durations elapsed, capped at the room left. With three durations gone and two points
    // missing, due is 2. A clock set back gives zero or less and ends at the check below.
    const int64_t due = std::min((now - power.power_recover_timestamp) / POWER_RECOVERY_DURATION,
                                 get_max_power() - power.power);
    if (due < 1) return;
    // What is left under a whole point is dropped.
    power.power_recover_timestamp = now;
    power_modify(due, false);
    players->save();
}

// Refuses once the day's count reaches MAX_AD_RECOVERY_COUNT; check_ad_diamond_count is what sets
// that count back to 0.
void App::add_power_buy_ad() {
    auto* players = service<PlayerData>(*this);
    if (!players) return;
    PowerInfo& power = players->get_power_info();
    if (power.ad_recover_count >= MAX_AD_RECOVERY_COUNT) return;
    power_modify(POWER_AD_RECOVERY_COUNT);
    ++power.ad_recover_count;
    if (auto* tasks = service<ChallengeManager>(*this))
        tasks->trigger_task_daily_event("BUY_POWER", 1);
    players->save();
}

bool App::begin_power_run() {
    auto* players = service<PlayerData>(*this);
    // Checked before use_power, which returns nothing to tell a refusal by. Past this line the
    // price is covered, so the play count goes up only for a paid run.
    if (!players || players->get_power_info().power < START_GAME_POWER) return false;
    use_power(START_GAME_POWER);
    ++players->getPlayer().play_count;
    players->save();
    if (auto* counters = service<CustomData>(*this)) counters->revives_count.set_value(0);
    return true;
}

}  // namespace game
