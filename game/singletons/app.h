#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/timer.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/service_access.h"
#include "game/zones/zone_data.h"

namespace engine {
class InputEvent;
}  // namespace engine

namespace game {

class OtherData;
class PlayerData;
struct TestInfo;

// The meta game's central service. It owns the configuration tables, reads the meta clock and
// drives every clock-based rule from its global tick, builds the run's zone, starts normal runs
// from the menus, and holds the soft pause that a run obeys while an offer or a choice is on
// screen. The meta game's own services stand beside it: Currencies, Power, MonthCards,
// Characters, ZoneProgress, PurchaseGrants and RolePacks; a new one gets its own service.
//
// Start-up, in this order: "app -> ready "; build the tables; take the player record;
// first-launch diamonds (test_init); the daily refresh; power; patrol; translations;
// characters; month cards and purchases; zones; connect the global tick. The meta services are
// started here, with the tables, so they are added to the tree before App. It reads the player
// record, the other data and opens panels, so it starts after the save service (which must have
// loaded the save file: App saves the player record while it starts, and a save before the load
// would write the defaults over the player's progress), the other-data service and UI. A start
// without a loaded save file stops with `config_problem`.
class App : public engine::Node {
public:
    // The lottery's period in seconds.
    static constexpr int64_t GATCHA_REFRESH_DURATION = 86400;
    static constexpr int64_t GOLD_CHALLENGE_ZONE_ID = 999;

    // Time units of the meta clock, in seconds.
    static constexpr int64_t UNIX_MINUTE = 60;
    static constexpr int64_t UNIX_HOUR = MetaTime::UNIX_HOUR;
    static constexpr int64_t UNIX_DAY = MetaTime::UNIX_DAY;
    static constexpr int64_t UNIX_WEEK = 604800;
    static constexpr int64_t UNIX_MONTH = 2629743;
    static constexpr int64_t UNIX_YEAR = 31556736;
    // The global tick's period in seconds.
    static constexpr double GLOBAL_TICK = 1.0;

    App();

    // ---- start-up
    // Binds the debug record of the other data; on the first launch (the daily refresh has
    // never run) the player gets the global table's DefaultDiamond. In the tables' test mode
    // the developer panel opens.
    void test_init();
    // The translation table is the engine's; this start-up step has nothing left to do.
    void load_translation_text() {}
    // Start-up step of the patrol income: says when the patrol clock started; starting it on
    // the first launch comes with the patrol rules.
    void unlock_partrol();
    // Whether the game runs in the tables' test mode (only ever in a development build), and
    // inside the engine's editor (never).
    bool is_test_mode() const;
    bool is_running_on_editor() const { return false; }

    // ---- the meta clock (MetaClock): meta timestamps, whole seconds of the device's local
    // date and time read as UTC, plus the debug offset. The names of each group give one value.
    int64_t get_unix_timestamp() const;
    int64_t get_timestamp() const { return get_unix_timestamp(); }
    int64_t get_local_timestamp() const { return get_unix_timestamp(); }
    // Today's midnight.
    int64_t get_clock0_timestamp() const;
    int64_t get_unix_clock0_timestamp() const { return get_clock0_timestamp(); }
    int64_t get_local_clock0_timestamp() const { return get_clock0_timestamp(); }
    // Tomorrow's midnight.
    int64_t get_next_clock0_timestamp() const { return get_clock0_timestamp() + UNIX_DAY; }
    int64_t get_unix_nextday_clock0_timestamp() const { return get_next_clock0_timestamp(); }
    int64_t get_local_nextday_clock0_timestamp() const { return get_next_clock0_timestamp(); }
    // The next 06:00 and midnight as the other data's last daily-state check left them: the
    // countdowns' targets. They lag behind the clock until the next check.
    int64_t get_game_nextMorningStmap() const;
    int64_t get_game_nextActiveDayStmap() const;
    // The next 06:00 from the clock itself (today's while still ahead, else tomorrow's): when
    // a daily counter reset now is next due. Never behind the clock.
    int64_t get_next_morning_timestamp() const;

    // The daily refresh, once per morning: when the player record's `data_refresh_time` has
    // passed, it moves to the next 06:00, the player's daily counters (quick patrols, gold
    // challenges, free diamonds by ad) and the day's no-ads offers start again, the player
    // record is saved, and the role-pack offer and the free diamond-ad chest come back.
    void refresh_today_data();
    // Developer switch: every meta clock moves one day ahead, for good (the offset is saved).
    // Works from App's start-up on.
    void set_next_day();

    // ---- the global tick: the child timer "GlobalTimer", repeating every GLOBAL_TICK seconds
    // from the start.
    // One tick, in this order: the meta timestamp; the daily reset of the power refills; the
    // power regained; the month cards run out; the daily refresh; `global_timer_event` with the
    // timestamp of the tick's start.
    void on_time_interval();

    // ---- red points (app_red_points.cpp)
    // "main,fund": 1 while a fund row the player's level reaches has a reward to claim on the
    // free track or on a bought paid track, else 0.
    void check_exists_can_fund();
    // "main,sign_day": 1 while a day of this week can be signed (a missed day, today, tomorrow
    // early; day 7 only on its day) or a reached chest of the sign-in track's page waits, else 0.
    void check_exists_can_SignDaily();
    // ---- the short invincibility after a revive (app_invincible.cpp): while it is on every hit
    // on the player deals nothing. The child timer "ReiveTimer" ends it.
    bool is_enable_invincible = false;
    bool player_invincible() const { return is_enable_invincible; }
    // Set or clear the flag; each call emits `player_invincible_change`.
    void enable_invincible();
    void disbale_invincible();
    // Invincible from now for `duration` seconds; a second call restarts the count, so only the
    // last call's end clears it.
    void start_invincible_timer(double duration);
    engine::Timer* reive_timer() const { return reive_timer_; }

    // ---- the free diamond-ad chest of the currency shop
    // One free chest again (the daily refresh); saves the other data.
    void reset_chest_diamond_ad_count();
    bool is_diamond_ad_enable() const;
    // Takes the day's free chest: true when one was left (saves), else false.
    bool opon_diamond_ad_chest();

    // The configuration tables, null when they could not be built (then `config_problem` says
    // which file, row and key, and the game does not start).
    const Types* config() const { return config_.get(); }
    const std::string& config_problem() const { return config_problem_; }

    // A locked piece character sends the player to the shop's characters.
    void character_unlock_pressed(bool /*is_iap*/) { shop_scroll_target.emit("character"); }

    // ---- zone records for runs (app_zone.cpp)
    // A new tree of zone records built from the zone tables (see GameZoneBuilder); null for a
    // zone without a row.
    std::shared_ptr<ZoneData> create_game_zone(int64_t zone_id) const;
    // The zone progress's selected zone.
    std::shared_ptr<ZoneData> create_selected_game_zone() const;
    std::shared_ptr<ZoneData> create_gold_challenge_game_zone() const;
    // The zone of a saved run that is laid back.
    std::shared_ptr<ZoneData> get_continue_game_zone(int64_t zone_id) const {
        return create_game_zone(zone_id);
    }
    // The rows behind a spawned unit: its stat overrides, its group's elite and boss flags.
    const GameDRWaveUnit* get_wave_unit_config(int64_t wave_unit_id) const;
    const GameDRWaveGroup* get_wave_group_config(int64_t wave_groupt_id) const;

    // ---- the start of a normal run
    // With too little power opens "add_power" and stops. Otherwise builds the selected zone into
    // the zone service, prepares the run for the selected character, lowers the music and takes
    // one road: the tutorial run (with `first`, or until the shop's buy step was learnt) with
    // the character's first starting weapon; for CHARACTER_ID_BULL, which has no weapon to
    // choose, straight into the run behind the fade cover; else the weapon selection. A selected
    // zone without a row logs one line and changes nothing.
    void new_game(bool first = false);
    // 1 while today's daily gift is not bought, else 0.
    int64_t daily_gift_status() const;
    // Resuming a saved run is off.
    bool can_continue_game() const { return false; }
    // Gold-challenge runs a day.
    static constexpr int64_t MAX_GOLD_CHALLENGE = 2;
    // Counts one gold-challenge run of the day while the day has runs left, and saves the
    // player record; does nothing once they are used up.
    void start_gold_challenge();

    // ---- the soft pause: the run scene, its wave timer and its units hold while it is on; the
    // tree runs on. `paused` and `unpaused` are emitted at every call.
    void pause();
    void unpause();
    bool is_app_paused = false;

    // ---- flow
    int64_t get_play_count() const;      // runs started
    int64_t get_game_end_count() const;  // runs ended
    // The reward item row of an id, by a walk over the table; null when there is none.
    const ItemRewardItem* get_rewardItem_byId(int64_t id) const;
    // Whether the menus are entered from a finished run, and back from the weapon selection.
    void change_from_game(bool from_game) { from_game_ = from_game; }
    bool is_from_game() const { return from_game_; }
    void change_from_weapon_select(bool from_weapon_select) {
        from_weapon_select_ = from_weapon_select;
    }
    bool is_from_weapon_select() const { return from_weapon_select_; }

    // Asks for the title screen's tab `index` (0 shop, 1 character, 2 home, 3 activity, 4
    // talent) by `tab_toggle_event`; no lock applies here, the bottom bar keeps them.
    void bottom_toggle_pressed(int64_t index) { tab_toggle_event.emit(index); }

    // ---- developer switches
    // Enemies take 100 times the damage while set.
    bool global_god_damage = false;
    void set_global_god_damage(bool status) { global_god_damage = status; }

    // ---- signals that screens reach through App
    engine::Signal<int64_t> global_timer_event;      // the tick's meta timestamp
    engine::Signal<int64_t> tab_toggle_event;        // the bottom tab
    engine::Signal<std::string> shop_scroll_target;  // "character", "diamond", "gold"
    engine::Signal<bool> player_invincible_change;
    engine::Signal<> tutorial_role_upgrade;
    engine::Signal<> paused;
    engine::Signal<> unpaused;
    // Listened to by the currency shop and the bottom tabs; nothing fires them.
    engine::Signal<> top_diamond_pressed_event;
    engine::Signal<> top_gold_coin_pressed_event;
    engine::Signal<bool> character_unlocked_shop_event;  // is_iap

protected:
    void _ready() override;
    // Hands every press and release of the pointer to the native companion SDK.
    void _input(engine::InputEvent& event) override;

private:
    OtherData* other_data() const;
    // The 10009 road: the fade cover in, then the run's bookkeeping and the run scene.
    engine::Task<> enter_run_behind_cover(int64_t zone_id, int64_t character_id,
                                          int64_t character_level);
    void report_game_start(int64_t zone_id, int64_t character_id, int64_t character_level);
    void change_scene(const std::string& path);
    PlayerData* players() const;
    void save_player() const;

    std::unique_ptr<Types> config_;
    std::string config_problem_;
    bool from_game_ = false;
    bool from_weapon_select_ = false;
    TestInfo* test_data_ = nullptr;
    engine::Timer* global_timer_ = nullptr;
    engine::Timer* reive_timer_ = nullptr;
    CachedService<MetaClock> clock_;
    CachedService<OtherData> other_data_;
};

}  // namespace game
