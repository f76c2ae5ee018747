#pragma once

#include <cstdint>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/service_access.h"

namespace game {

class PlayerData;

// The player's power: what a normal run costs, its recovery over time and its daily refills,
// kept in the player record's power info. App starts it (`power_init`) and checks it at every
// global tick (`check_ad_diamond_count`, then `check_recovery_power`).
class Power : public engine::Node {
public:
    static constexpr int64_t DEFAULT_POWER = 25;
    static constexpr int64_t POWER_RECOVERY_DURATION = 1200;  // seconds a point
    static constexpr int64_t START_GAME_POWER = 5;            // what a normal run costs
    static constexpr int64_t MAX_AD_RECOVERY_COUNT = 3;       // ad refills a day
    static constexpr int64_t POWER_AD_RECOVERY_COUNT = 5;     // power an ad refill gives
    static constexpr int64_t MAX_DIAMOND_BUY_COUNT = 3;       // crystal refills a day
    static constexpr int64_t POWER_DIAMOND_ADD_COUNT = 15;    // power a crystal refill gives
    static constexpr int64_t DIAMOND_BUY_PRICE = 100;         // the day's first crystal refill
    static constexpr int64_t DIAMOND_BUY_PRICE_STEP = 50;     // each later one costs this more

    Power() : engine::Node("Power") {}

    // Start-up step: the first launch fills it to the maximum, then the daily reset of the
    // refills (which saves a new record: its stamp is 0) and the recovery run.
    void power_init();

    int64_t get_max_power() const { return DEFAULT_POWER + extra_max_; }
    // A perk's extra maximum (the advanced month card's), taken back with a negative `num`;
    // the listeners hear of the new maximum and the record is saved.
    void raise_max_power(int64_t num);
    // The one place power is added (without a cap): a loss is announced at once, a gain by
    // its fly-in when `play_anim`, else not at all. Does not save.
    void power_modify(int64_t num, bool play_anim = true);
    // Spends `num` when there is that much (the recovery restarts when it leaves the maximum),
    // counting the daily task "SPEND_POWER"; a spend beyond the power changes nothing and is
    // not announced. Saves either way (`use_power(0)` refreshes the listeners and saves).
    void use_power(int64_t num);
    // Once a morning the day's refill counters start again: when their stamp has passed, it
    // moves to the next 06:00 from the clock (so the reset is not repeated at every tick until
    // the other data's morning stamp catches up); saves.
    void check_ad_diamond_count();
    // Adds the whole points regained since the recovery stamp, up to the maximum (the rest of a
    // point is dropped); saves. Nothing is banked while the power is full.
    void check_recovery_power();
    // The refill paid by a rewarded ad ("Add_Stamina"), while the day's are not used up; saves.
    void add_power_buy_ad();
    // The refill paid with diamonds, while the day's are not used up and the diamonds suffice
    // (else the "DIAMOND_NOT_ENOUGH" toast); saves.
    void add_power_buy_diamond();
    // The diamonds of the next refill: 100, 150, 200.
    int64_t get_power_price() const;
    // A power reward: added with its fly-in and saved.
    void add_power_direct(int64_t power_count);
    // Spends a normal run's power and counts the run where the run really starts: the power, the
    // play count (saved) and the run's revives. False, with nothing changed, when the power is
    // short.
    bool begin_power_run();

    engine::Signal<int64_t> power_modify_event;  // the signed change

private:
    PlayerData* players() const;
    int64_t now() const;

    int64_t extra_max_ = 0;
    CachedService<MetaClock> clock_;
};

}  // namespace game
