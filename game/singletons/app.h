#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/timer.h"
#include "game/effects/effect.h"
#include "game/items/character_data.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/service_access.h"
#include "game/zones/zone_data.h"

namespace game {

class OtherData;
struct TestInfo;
struct ZoneItemInfo;
class ZoneInfo;

// A character's configuration row and the player's progress with it; either may be missing.
struct CharacterRecord {
    const GameDRCharacter* config = nullptr;
    std::shared_ptr<CharacterGrow> store;
};

// The meta game's central service. This part of it owns the configuration tables, reads the
// meta clock and runs the daily refresh on its global tick, turns a character's level and
// quality rows into the effects of its runs, and answers the current zone.
//
// Its start-up reads the player record and the other data, so it starts after the save
// service and the other-data service have loaded their files.
class App : public engine::Node {
public:
    using Effects = std::vector<std::shared_ptr<Effect>>;

    static constexpr double DEFAULT_CHARACTER_ID = 10001;
    static constexpr int64_t MAX_CHARACTER_LEVEL = 50;
    static constexpr int64_t MAX_CHARACTER_QUALITY = 5;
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
    // The role-pack offer's counter of its last showing, in the role pack record.
    static constexpr std::string_view ROLE_PACK_SHOW_TIME = "role_pack_show_time";

    App();

    // ---- start-up
    // Binds the debug record of the other data; on the first launch (the daily refresh has
    // never run) the player gets the global table's DefaultDiamond.
    void test_init();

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
    // One tick: the daily refresh, then `global_timer_event` with the meta timestamp taken at
    // the tick's start.
    void on_time_interval();
    engine::Signal<int64_t> global_timer_event;

    // ---- the role-pack offer's daily showing (packs 1 to 3)
    void set_last_show_time();  // now; saves the other data
    int64_t get_last_show_time() const;
    void reset_last_show_time();  // back to 0, so the offer may show again; saves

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

    // ---- characters
    // First launch: selects character 10001 and unlocks it at quality 1, level 0.
    void character_init();
    int64_t get_current_character_id() const;
    // The cached pair of a character id.
    CharacterRecord get_character_by_id(double id);
    std::shared_ptr<CharacterGrow> get_character_store(double id);
    // The character resource whose `my_id` is the row's `key`; null when none.
    std::shared_ptr<CharacterData> get_character_res(const GameDRCharacter& row) const;
    std::shared_ptr<CharacterData> get_character_res_by_id(double id) const;
    // Prepares the run state for a character: reset, the zone's drop rate, the character.
    void add_temp_character(double id);

    // ---- character effects
    static double get_character_effect_id(double character_id, int64_t level) {
        return character_id * 100 + static_cast<double>(level);
    }
    // The effect of one entry of a level or quality row (`index` counts from 0).
    std::shared_ptr<Effect> createEffect(double effect_id, size_t index,
                                         const Gamestat_effect& entry) const;
    // Whether an entry's effect file names that resource (".json" is added to a bare name).
    static bool is_effect_file_euqal(std::string_view effect_file, std::string_view resource_path);
    Effects get_character_effects_of_level(double character_id, int64_t level) const;
    // Every effect of the level rows 1 to the character's level, in level and row order.
    Effects get_character_all_level_effects(double character_id);
    // The effects of one quality row; nothing when the row is missing.
    std::optional<Effects> get_character_quality_effects(double character_id,
                                                         int64_t quality) const;
    // The quality effects in force at `quality`: later qualities replace earlier effects filed
    // under the same name (`replace_file`, else `effect_file`).
    Effects get_character_quality_effects_to_level(double character_id, int64_t quality) const;
    Effects get_character_all_quailty_effects(double character_id);

    // ---- zones (app_zone.cpp)
    // Binds the shared zone progress record.
    void game_zone_init();
    // The selected zone; 1 before start-up.
    int64_t get_current_zone_id() const;
    const GameDRGameZone* get_current_zone_config() const;
    // The zone's chance that a killed enemy drops materials; 1 without a row.
    double get_current_zone_drop_rate() const;
    // A new tree of zone records built from the zone tables (see GameZoneBuilder); null for a
    // zone without a row.
    std::shared_ptr<ZoneData> create_game_zone(double zone_id) const;
    std::shared_ptr<ZoneData> create_selected_game_zone() const;
    std::shared_ptr<ZoneData> create_gold_challenge_game_zone() const;
    // The zone of a saved run that is laid back.
    std::shared_ptr<ZoneData> get_continue_game_zone(double zone_id) const {
        return create_game_zone(zone_id);
    }
    // The rows behind a spawned unit: its stat overrides, its group's elite and boss flags.
    const GameDRWaveUnit* get_wave_unit_config(double wave_unit_id) const;
    const GameDRWaveGroup* get_wave_group_config(double wave_groupt_id) const;

    // ---- flow
    // Whether the menus are entered from a finished run.
    void change_from_game(bool from_game) { from_game_ = from_game; }
    bool is_from_game() const { return from_game_; }

protected:
    void _ready() override;

private:
    OtherData* other_data() const;

    std::unique_ptr<Types> config_;
    std::string config_problem_;
    std::vector<std::pair<double, CharacterRecord>> character_map_;
    ZoneInfo* zone_info_ = nullptr;
    bool from_game_ = false;
    TestInfo* test_data_ = nullptr;
    engine::Timer* global_timer_ = nullptr;
    CachedService<MetaClock> clock_;
    CachedService<OtherData> other_data_;
};

}  // namespace game
