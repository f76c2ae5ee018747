#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/math/color.h"
#include "game/challenges/challenge_data.h"
#include "game/effects/effect.h"
#include "game/effects/effect_contributions.h"
#include "game/effects/effects_table.h"
#include "game/effects/run_rules.h"
#include "game/items/character_data.h"
#include "game/items/item_appearance_data.h"
#include "game/items/item_data.h"
#include "game/items/shop_offer.h"
#include "game/items/upgrade_data.h"
#include "game/items/weapon_data.h"
#include "game/singletons/service_access.h"
#include "game/zones/background_data.h"

namespace game {

class App;
class ChallengeManager;
class ChallengeService;
class DebugService;
class ItemService;
class LinkedStats;
class MasteryManager;
class TempStats;

// The run in progress: the character, the weapons and items held with their effects on the
// run's effects table, materials, experience and level, the wave and zone, weapon sets,
// per-weapon bonuses, locked shop offers and the per-run counters. Every wave is a fresh scene,
// so nothing of a run lives in a scene; the scenes read and change this service and hear about
// changes through its signals, which are synchronous.
//
// A run begins with `reset` and `add_character`. The loadout operations are in
// run_data_loadout.cpp, the stats in run_data_stats.cpp.
class RunData : public engine::Node, public RunRules {
public:
    static constexpr int64_t DEFAULT_COMBINE_AD_TIMES = 999;
    static constexpr int64_t DEFAULT_SHOP_A_COLLECT_TIMES = 2;
    static constexpr int64_t DEFAULT_SHOP_AD_REFRESH_TIEMS = 1;
    // Where the configured backgrounds and backdrop colours are listed.
    static constexpr std::string_view CONFIG_PATH = "res://singletons/run_data.json";

    RunData() : engine::Node("RunData") {}

    // ---- configured with the service
    std::vector<std::shared_ptr<BackgroundData>> backgrounds;  // the first is the default
    std::vector<engine::Color> background_colors;

    // ---- the run (values after `reset` in the comments where they are not 0, empty or false)
    engine::Dictionary current_run_accessibility_settings;  // copy of the enemy scaling setting
    bool resumed_from_state = false;                        // not reset
    int64_t nb_of_waves = 20;                               // not reset
    int64_t current_zone = 1;                               // App's current zone
    int64_t current_level = 0;
    double current_xp = 0.0;
    int64_t max_weapons = 6;
    int64_t current_wave = 1;  // the debug service's starting wave
    int64_t gold = 30;         // the debug service's starting gold; only through add/remove_gold
    int64_t bonus_gold = 0;    // never below 0
    std::vector<std::shared_ptr<WeaponData>> weapons;  // in the order acquired
    std::vector<std::shared_ptr<ItemData>> items;      // the character among them
    std::vector<std::shared_ptr<ItemAppearanceData>> appearances_displayed;  // by depth
    bool run_won = false;
    engine::Dictionary effects;  // the effects table (see effects_table.h)
    // What the applied effects wrote into its entries that do not add up; emptied with it.
    EffectContributions effect_contributions;
    // The bought talents' stats are in the table: they go in once per table, whichever road
    // sets the character for play; emptied with it.
    bool mastery_stats_added = false;
    std::vector<std::shared_ptr<ChallengeData>> challenges_completed_this_run;
    bool reload_music = true;                          // not reset
    std::shared_ptr<CharacterData> current_character;  // kept by a restart
    std::shared_ptr<WeaponData> starting_weapon;       // kept by a restart
    // Weapon sets in force: count per class in the order first counted, and the applied bonuses.
    std::vector<std::pair<WeaponClass, int64_t>> active_sets;
    std::vector<std::pair<WeaponClass, std::shared_ptr<Effect>>> active_set_effects;
    // Per-weapon bonus amounts now added to the table, one record per addition.
    std::vector<std::pair<std::string, int64_t>> unique_effects;
    std::vector<std::pair<std::string, int64_t>> precise_effects;
    std::vector<std::pair<std::string, int64_t>> additional_weapon_effects;
    std::vector<ShopOffer> locked_shop_items;
    std::shared_ptr<BackgroundData> current_background;  // the first of `backgrounds`
    int64_t difficulty_unlocked = -1;
    int64_t max_endless_wave_record_beaten = -1;
    bool is_endless_run = false;          // kept by a restart
    int64_t chal_hoarder_value = 0;       // not reset: read once at start-up
    bool chal_hoarder_completed = false;  // not reset
    int64_t game_lifetime = 0;
    bool is_gold_challenge = false;  // not reset
    int64_t gold_coin_drop = 0;
    int64_t diamond_drop = 0;
    int64_t kill_enemies = 0;
    int64_t revive_remain_count = 1;
    int64_t combine_ad_count = DEFAULT_COMBINE_AD_TIMES;
    int64_t unlock_zone_id = -1;
    std::vector<std::shared_ptr<UpgradeData>> temp_upgrade_stats;
    engine::Handle<engine::Node> player;          // not reset: set by the run scene
    engine::Handle<engine::Node> current_player;  // not reset: set by the player
    double zone_drop_rate = 1.0;                  // not reset
    int64_t upgrade_claim_all_count = 0;
    int64_t shop_free_refresh_count = 0;
    int64_t shop_inter_ad_count = 0;
    int64_t upgrade_stat_ad_play_count = 0;
    int64_t in_game_inter_play_count = 0;
    std::shared_ptr<Effect> enemy_strengh_effect;

    // ---- signals
    engine::Signal<> levelled_up;
    engine::Signal<int64_t> gold_changed;
    engine::Signal<int64_t> gold_coin_changed;
    engine::Signal<int64_t> bonus_gold_changed;
    engine::Signal<double, int64_t> xp_added;  // current experience, threshold
    engine::Signal<std::string, int64_t> stat_added;
    engine::Signal<std::string, int64_t> stat_removed;
    engine::Signal<ShopOffer, bool> shop_item_locked;  // raised by a shop offer's lock button
    engine::Signal<int64_t> lifesteal_effect;
    engine::Signal<int64_t> healing_effect;

    // ---- run life
    // Starts a fresh run state; with `restart`, the same character, starting weapon, starting
    // items and difficulty effects are set up again.
    void reset(bool restart = false);
    // Marks the next run as normal or the gold challenge and sets the player's enemy scaling for
    // it (the next `reset` copies it).
    void start_game_by_power(bool is_power);
    void set_zone_drop_rate(double drop_rate) { zone_drop_rate = drop_rate; }
    // Makes a character the run's character with its quality and level effects, its mastery
    // stats (when `inGame`) and its enemy strength.
    void add_character(std::shared_ptr<CharacterData> character, int64_t character_id,
                       bool inGame = true);
    // Adds every item and weapon of the "starting_item" list; the list stays.
    void add_starting_items();
    // Abandons the selection before a run and goes back to the title screen.
    void apply_weapon_selection_back();
    static engine::Dictionary init_effects();

    // ---- currencies and counters
    // Materials. A negative amount is a removal floored at 0.
    void add_gold(int64_t value);
    void remove_gold(int64_t value);
    void add_bonus_gold(int64_t value) { set_bonus_gold(bonus_gold + value); }
    void remove_bonus_gold(int64_t value) { set_bonus_gold(bonus_gold - value); }
    void set_bonus_gold(int64_t value);
    void add_gold_coin(int64_t value);
    void add_diamond(int64_t value) { diamond_drop += value; }
    void add_killed_enemy(int64_t cnt) { kill_enemies += cnt; }
    void add_lifetime(int64_t value) { game_lifetime += value; }
    // The shop's currency: maximum health under the "hp_shop" rule, else materials.
    int64_t get_currency() const;
    void remove_currency(int64_t value);

    // ---- experience
    // Adds experience (scaled by "xp_gain", floored at 0) and levels up as often as it reaches.
    void add_xp(int64_t value);
    void level_up();
    int64_t get_next_level_xp_needed() const { return get_xp_needed(current_level + 1); }
    // The whole part of (3 + level)^2 x 1.2: the experience for that one level.
    static int64_t get_xp_needed(int64_t level);

    // ---- others
    int64_t get_current_difficulty() const override { return 0; }
    // Emits `lifesteal_effect` with 1 when a draw falls below the chance (0 to 1).
    void manage_life_steal(double lifesteal_chance) override;
    void reset_background();
    std::shared_ptr<BackgroundData> get_background() const { return current_background; }
    // A random colour of `background_colors` (white when there is none).
    engine::Color get_background_gradient_color() const;
    void add_upgrade_data(std::shared_ptr<UpgradeData> upgrade_data);
    // Takes the effects of every recorded upgrade off the table and forgets them.
    void clear_temp_upgrade_stats();

    // ---- loadout (run_data_loadout.cpp)
    void apply_item_effects(const ItemParentData* item_data);
    void unapply_item_effects(const ItemParentData* item_data);
    void add_item(std::shared_ptr<ItemData> item, bool display = false);
    // Removes that same record; an item not held is left alone.
    void remove_item(const std::shared_ptr<ItemData>& item);
    void add_weapon(std::shared_ptr<WeaponData> weapon, bool is_starting = false);
    // Removes one held copy of that tier (same `my_id`); a weapon not held is left alone.
    void remove_weapon(const std::shared_ptr<WeaponData>& weapon);
    // Whether another weapon (of any type for -1, else of that WeaponType) may be taken.
    bool has_weapon_slot_available(int weapon_type = -1) const;
    bool can_combine(const WeaponData& weapon_data) const;
    void sort_appearances();
    void init_appearances_displayed() { appearances_displayed.clear(); }

    // ---- stats (run_data_stats.cpp)
    // The table value of the lower-case key times its gain factor.
    double get_stat(std::string_view stat_name) const override;
    // 1 + the "gain_" value of the key / 100.
    double get_stat_gain(std::string_view stat_name) const;
    void add_stat(const std::string& stat_name, int64_t value) override;
    void remove_stat(const std::string& stat_name, int64_t value);
    // Damage with the percent-damage stat, at least 1.
    int64_t get_dmg(int64_t value) const override;
    // The multiplier of damage the player takes.
    static double get_armor_coef(int64_t armor);
    // Seconds between regeneration ticks; 99 for none.
    static double get_hp_regeneration_timer(int64_t hp_regen);

    // ---- the run-state snapshot (run_data_state.cpp)
    // Effect keys whose records the save file writes in their own stored forms, and those whose
    // entries carry weapon numbers.
    static constexpr std::array<std::string_view, 5> effect_keys_full_serialization = {
        rules::BURN_CHANCE.key, rules::STRUCTURES.key, rules::EXPLODE_ON_HIT.key,
        rules::EXPLODE_ON_DEATH.key, rules::CONVERT_STATS_END_OF_WAVE.key};
    static constexpr std::array<std::string_view, 2> effect_keys_with_weapon_stats = {
        rules::PROJECTILES_ON_DEATH.key, rules::ALIEN_EYES.key};
    // The snapshot that the save file keeps of the run, with the shop's offers and reroll
    // state: the run's values with resources as themselves, lists and the table as copies taken
    // now (see run_data_state.cpp for its keys). With `reset`, the form that holds no run.
    engine::Dictionary get_state(bool reset = false, const std::vector<ShopOffer>& shop_items = {},
                                 int64_t reroll_price = 0, int64_t last_reroll_price = 0,
                                 int64_t initial_free_rerolls = 0, int64_t free_rerolls = 0) const;
    // Lays a snapshot whose resources were rebuilt back into the run, and makes the zone
    // service's current zone the run's zone built afresh.
    void resume_from_state(const engine::Dictionary& state);

    // Adds `delta` to the number at `key` of the effects table (what a plain effect does). A key
    // that holds no number is left alone with a console line.
    void add_effect_value(std::string_view key, int64_t delta) override;

    // ---- the run as the effects see it (run_data_stats.cpp)
    engine::Dictionary& effects_table() override { return effects; }
    const engine::Dictionary& effects_table() const override { return effects; }
    EffectContributions& contributions() override { return effect_contributions; }
    double temporary_stat(std::string_view stat_name) const override;
    int64_t gold_held() const override { return gold; }
    // Emits `healing_effect`.
    void heal(int64_t amount) override { healing_effect.emit(amount); }
    engine::Log& log() const override;

protected:
    void _ready() override;

private:
    void add_appearances(const ItemData& item);
    void update_sets();
    // Records again what the held effects (items, weapons, set bonuses) contribute to a table
    // laid back from a snapshot, which holds their writes but not the records of them.
    void restore_effect_contributions();
    // Re-applies the per-weapon bonuses; with `change_table` false it only rebuilds the records
    // of what the table already holds.
    void update_weapon_bonuses(bool change_table = true);
    void reapply_bonus_list(std::vector<std::pair<std::string, int64_t>>& records,
                            ListRule<StatEntry> list, int64_t times, bool change_table);
    void recompute_linked_stats();
    void check_stat_challenges();

    CachedService<LinkedStats> linked_;
    CachedService<ChallengeManager> challenge_manager_;
};

}  // namespace game
