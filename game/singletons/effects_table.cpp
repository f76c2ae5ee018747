/*
 * Builds the table of default numbers, lists and pairs that a run's effects start from, and adds
 * whole amounts to its entries. `init_effects` walks the key lists group by group and sets one
 * entry per key, plus a `gain_` entry for each stat of the base and later lists. Whole numbers are
 * stored as `int64_t`, and `add_to_number` keeps that kind unless the entry is already a real. A
 * new rule has to be listed here before the table holds a default for it.
 */
#include "game/singletons/effects_table.h"

#include <memory>
#include <string>
#include <string_view>

#include "game/effects/burning_data.h"
#include "game/singletons/stat_keys.h"

namespace game {

namespace {

// Stats read by rules that came later than the base stats; each has a gain key.
constexpr std::string_view LATER_STATS[] = {
    "level_completed_reward", "stat_cooldown",           "stat_structure_crit_chance",
    "bull_explosion_damage",  "stat_crit_damage",        "weapon_recycle_price",
    "stat_item_drop_chance",  "stat_double_coin_chance", "stat_diamond_drop_chance",
    "shop_tier_chance",       "item_box_tier_chance",    "start_game_buff",
    "stat_base_drop_chance",
};

// Rule numbers whose default is not 0.
struct Default {
    std::string_view key;
    int64_t value;
};

// Keys that become whole numbers, 0 unless `RULE_DEFAULTS` has a row for them.
constexpr std::string_view RULES[] = {
    "weapon_slot",
    "xp_gain",
    "items_price",
    "number_of_enemies",
    "no_melee_weapons",
    "no_ranged_weapons",
    "consumable_heal",
    "burning_cooldown_reduction",
    "burning_spread",
    "piercing",
    "piercing_damage",
    "hp_start_wave",
    "hp_start_next_wave",
    "no_min_range",
    "pacifist",
    "pickup_range",
    "chance_double_gold",
    "bounce",
    "bounce_damage",
    "heal_when_pickup_gold",
    "enemy_speed",
    "gain_pct_gold_start_wave",
    "item_box_gold",
    "knockback",
    "torture",
    "recycling_gains",
    "one_shot_trees",
    "hp_cap",
    "lose_hp_per_second",
    "cant_stop_moving",
    "map_size",
    "max_ranged_weapons",
    "max_melee_weapons",
    "gambler",
    "dodge_cap",
    "group_structures",
    "double_hp_regen",
    "can_attack_while_moving",
    "trees",
    "trees_start_wave",
    "min_weapon_tier",
    "max_weapon_tier",
    "hp_shop",
    "gold_drops",
    "harvesting_growth",
    "free_rerolls",
    "instant_gold_attracting",
    "leave_burning",
    "inflation",
    "enemy_strength",
    "boss_strength",
    "double_boss",
    "diff_gold_drops",
    "explosion_size",
    "explosion_damage",
    "gain_explosion_damage",
    "gain_piercing_damage",
    "gain_bounce_damage",
    "neutral_gold_drops",
    "enemy_gold_drops",
    "wandering_bots",
};

// Looked up only for keys of `RULES`: a key added here alone would never reach the table.
constexpr Default RULE_DEFAULTS[] = {
    {"weapon_slot", 6},  {"hp_start_wave", 100},         {"hp_start_next_wave", 100},
    {"hp_cap", 999999},  {"max_ranged_weapons", 999},    {"max_melee_weapons", 999},
    {"dodge_cap", 60},   {"can_attack_while_moving", 1}, {"max_weapon_tier", 99},
    {"gold_drops", 100}, {"harvesting_growth", 5},
};

// Keys that start as an array of two whole zeros, made anew for each key.
constexpr std::string_view PAIRS[] = {
    "dmg_when_pickup_gold_from_luck",
    "dmg_when_death_from_luck",
    "remove_speed",
};

constexpr std::string_view LISTS[] = {
    "starting_item",
    "projectiles_on_death",
    "weapon_class_bonus",
    "weapon_bonus",
    "unique_weapon_effects",
    "additional_weapon_effects",
    "gold_on_crit_kill",
    "temp_stats_while_not_moving",
    "temp_stats_on_hit",
    "temp_stats_stacking",
    "stats_end_of_wave",
    "stat_links",
    "structures",
    "explode_on_hit",
    "convert_stats_end_of_wave",
    "explode_on_death",
    "alien_eyes",
    "weapon_class_damage",
    "precise_weapon_effects",
};

// A linear search where the first match wins: `dodge_cap` gives 60, while `piercing`, having no
// row, falls through to 0.
int64_t rule_default(std::string_view key) {
    for (const Default& d : RULE_DEFAULTS)
        if (d.key == key) return d.value;
    return 0;
}

}  // namespace

// Max HP is the one base stat that starts above zero, at 10.
engine::Dictionary init_effects() {
    engine::Dictionary t;
    // Group 1: the stats; the sixteen base stats, then the display name of weapon bonuses.
    for (std::string_view stat : BASE_STAT_KEYS)
        t.set(stat, int64_t{stat == "stat_max_hp" ? 10 : 0});
    t.set("stat_damage", int64_t{0});
    // Group 2: the gains of the base stats.
    for (std::string_view stat : BASE_STAT_KEYS) t.set("gain_" + std::string(stat), int64_t{0});
    // Group 3: rule numbers.
    for (std::string_view rule : RULES) t.set(rule, rule_default(rule));
    // Group 4: running sums, lists and the global burning.
    for (std::string_view pair : PAIRS) t.set(pair, engine::Array{int64_t{0}, int64_t{0}});
    for (std::string_view list : LISTS) t.set(list, engine::Array{});
    t.set("burn_chance", std::make_shared<BurningData>());
    // Group 5: later stats and their gains.
    for (std::string_view stat : LATER_STATS) t.set(stat, int64_t{0});
    // `stat_cooldown`, for one, gets `gain_stat_cooldown`. The view is copied into a string
    // because `+` does not join a literal and a view.
    for (std::string_view stat : LATER_STATS) t.set("gain_" + std::string(stat), int64_t{0});
    // Group 6: enemy rules.
    for (std::string_view rule :
         {"damage_against_bosses", "enemy_health_addit", "enemy_damage_addit"}) {
        // These three are set directly, without a look at `RULE_DEFAULTS`, so giving one of them
        // another default means changing this loop.
        t.set(rule, int64_t{0});
    }
    return t;
}

void add_to_number(engine::Variant& slot, int64_t delta) {
    if (slot.is_real()) {
        // Real entries keep their fraction: 2.5 plus 3 gives 5.5.
        slot = slot.to_real() + static_cast<double>(delta);
    } else {
        // Whole entries stay whole, and a negative delta subtracts: 4 with -6 gives -2. The sum is
        // not clamped here, so limits such as `hp_cap` play no part in it.
        slot = slot.to_int() + delta;
    }
}

}  // namespace game
