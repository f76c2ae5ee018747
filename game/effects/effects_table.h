#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "game/effects/effect_entries.h"

namespace game {

class BurningData;
class ConvertStatEffect;
class ItemExplodingEffect;
class ItemParentData;
class StructureEffect;

// How an entry of the effects table beyond the stats holds its value.
enum class RuleKind { NUMBER, PAIR, LIST, BURNING };

// One entry of the effects table beyond the stats: its key, how it holds its value and, for a
// number, the value a fresh table starts it at. Each key is declared once, in the rows below;
// the fresh table and the typed keys are built from those rows.
struct RuleRow {
    std::string_view key;
    RuleKind kind = RuleKind::NUMBER;
    int64_t start = 0;
};

namespace effects_rows {

using enum RuleKind;

// The rule numbers, the running sums, the lists and the global burning, in the table's order
// (they follow the base stats and their gains).
inline constexpr RuleRow RULES[] = {
    {"weapon_slot", NUMBER, 6},
    {"xp_gain"},
    {"items_price"},
    {"number_of_enemies"},
    {"no_melee_weapons"},
    {"no_ranged_weapons"},
    {"consumable_heal"},
    {"burning_cooldown_reduction"},
    {"burning_spread"},
    {"piercing"},
    {"piercing_damage"},
    {"hp_start_wave", NUMBER, 100},
    {"hp_start_next_wave", NUMBER, 100},
    {"no_min_range"},
    {"pacifist"},
    {"pickup_range"},
    {"chance_double_gold"},
    {"bounce"},
    {"bounce_damage"},
    {"heal_when_pickup_gold"},
    {"enemy_speed"},
    {"gain_pct_gold_start_wave"},
    {"item_box_gold"},
    {"knockback"},
    {"torture"},
    {"recycling_gains"},
    {"one_shot_trees"},
    {"hp_cap", NUMBER, 999999},
    {"lose_hp_per_second"},
    {"cant_stop_moving"},
    {"map_size"},
    {"max_ranged_weapons", NUMBER, 999},
    {"max_melee_weapons", NUMBER, 999},
    {"gambler"},
    {"dodge_cap", NUMBER, 60},
    {"group_structures"},
    {"double_hp_regen"},
    {"can_attack_while_moving", NUMBER, 1},
    {"trees"},
    {"trees_start_wave"},
    {"min_weapon_tier"},
    {"max_weapon_tier", NUMBER, 99},
    {"hp_shop"},
    {"gold_drops", NUMBER, 100},
    {"harvesting_growth", NUMBER, 5},
    {"free_rerolls"},
    {"instant_gold_attracting"},
    {"leave_burning"},
    {"inflation"},
    {"enemy_strength"},
    {"boss_strength"},
    {"double_boss"},
    {"diff_gold_drops"},
    {"explosion_size"},
    {"explosion_damage"},
    {"gain_explosion_damage"},
    {"gain_piercing_damage"},
    {"gain_bounce_damage"},
    {"neutral_gold_drops"},
    {"enemy_gold_drops"},
    {"wandering_bots"},
    {"dmg_when_pickup_gold_from_luck", PAIR},
    {"dmg_when_death_from_luck", PAIR},
    {"remove_speed", PAIR},
    {"starting_item", LIST},
    {"projectiles_on_death", LIST},
    {"weapon_class_bonus", LIST},
    {"weapon_bonus", LIST},
    {"unique_weapon_effects", LIST},
    {"additional_weapon_effects", LIST},
    {"gold_on_crit_kill", LIST},
    {"temp_stats_while_not_moving", LIST},
    {"temp_stats_on_hit", LIST},
    {"temp_stats_stacking", LIST},
    {"stats_end_of_wave", LIST},
    {"stat_links", LIST},
    {"structures", LIST},
    {"explode_on_hit", LIST},
    {"convert_stats_end_of_wave", LIST},
    {"explode_on_death", LIST},
    {"alien_eyes", LIST},
    {"weapon_class_damage", LIST},
    {"precise_weapon_effects", LIST},
    {"burn_chance", BURNING},
};

// Stats read by rules that came later than the base stats; each has a gain key. They follow
// the rows above.
inline constexpr std::string_view LATER_STATS[] = {
    "level_completed_reward", "stat_cooldown",           "stat_structure_crit_chance",
    "bull_explosion_damage",  "stat_crit_damage",        "weapon_recycle_price",
    "stat_item_drop_chance",  "stat_double_coin_chance", "stat_diamond_drop_chance",
    "shop_tier_chance",       "item_box_tier_chance",    "start_game_buff",
    "stat_base_drop_chance",
};

// The enemy rules, last of the table.
inline constexpr RuleRow ENEMY_RULES[] = {
    {"damage_against_bosses"},
    {"enemy_health_addit"},
    {"enemy_damage_addit"},
};

// The declared row of `key` of that kind; a key that is not declared so does not compile.
consteval RuleRow row(std::string_view key, RuleKind kind) {
    for (const RuleRow& r : RULES)
        if (r.key == key && r.kind == kind) return r;
    for (const RuleRow& r : ENEMY_RULES)
        if (r.key == key && r.kind == kind) return r;
    throw "not a declared entry of the effects table";  // NOLINT
}

}  // namespace effects_rows

// Typed keys of the table, each checked against its declared row.
struct NumberRule {
    std::string_view key;
    int64_t start = 0;  // the value of a fresh table
};
struct PairRule {
    std::string_view key;
};
// A list whose entries are read and written as `Entry` (see effect_entries.h).
template <class Entry>
struct ListRule {
    std::string_view key;
};
// The global burning record.
struct BurningRule {
    std::string_view key;
};

consteval NumberRule number_rule(std::string_view key) {
    const RuleRow r = effects_rows::row(key, RuleKind::NUMBER);
    return {r.key, r.start};
}
consteval PairRule pair_rule(std::string_view key) {
    return {effects_rows::row(key, RuleKind::PAIR).key};
}
template <class Entry>
consteval ListRule<Entry> list_rule(std::string_view key) {
    return {effects_rows::row(key, RuleKind::LIST).key};
}
consteval BurningRule burning_rule(std::string_view key) {
    return {effects_rows::row(key, RuleKind::BURNING).key};
}

// The keys that code reads or writes with their types. Content names other entries by key.
namespace rules {
inline constexpr NumberRule WEAPON_SLOT = number_rule("weapon_slot");
inline constexpr NumberRule XP_GAIN = number_rule("xp_gain");
inline constexpr NumberRule ITEMS_PRICE = number_rule("items_price");
inline constexpr NumberRule NUMBER_OF_ENEMIES = number_rule("number_of_enemies");
inline constexpr NumberRule NO_MELEE_WEAPONS = number_rule("no_melee_weapons");
inline constexpr NumberRule NO_RANGED_WEAPONS = number_rule("no_ranged_weapons");
inline constexpr NumberRule CONSUMABLE_HEAL = number_rule("consumable_heal");
inline constexpr NumberRule BURNING_COOLDOWN_REDUCTION = number_rule("burning_cooldown_reduction");
inline constexpr NumberRule BURNING_SPREAD = number_rule("burning_spread");
inline constexpr NumberRule PIERCING = number_rule("piercing");
inline constexpr NumberRule HP_START_WAVE = number_rule("hp_start_wave");
inline constexpr NumberRule HP_START_NEXT_WAVE = number_rule("hp_start_next_wave");
inline constexpr NumberRule NO_MIN_RANGE = number_rule("no_min_range");
inline constexpr NumberRule PACIFIST = number_rule("pacifist");
inline constexpr NumberRule PICKUP_RANGE = number_rule("pickup_range");
inline constexpr NumberRule CHANCE_DOUBLE_GOLD = number_rule("chance_double_gold");
inline constexpr NumberRule BOUNCE = number_rule("bounce");
inline constexpr NumberRule HEAL_WHEN_PICKUP_GOLD = number_rule("heal_when_pickup_gold");
inline constexpr NumberRule ENEMY_SPEED = number_rule("enemy_speed");
inline constexpr NumberRule GAIN_PCT_GOLD_START_WAVE = number_rule("gain_pct_gold_start_wave");
inline constexpr NumberRule ITEM_BOX_GOLD = number_rule("item_box_gold");
inline constexpr NumberRule KNOCKBACK = number_rule("knockback");
inline constexpr NumberRule TORTURE = number_rule("torture");
inline constexpr NumberRule RECYCLING_GAINS = number_rule("recycling_gains");
inline constexpr NumberRule ONE_SHOT_TREES = number_rule("one_shot_trees");
inline constexpr NumberRule LOSE_HP_PER_SECOND = number_rule("lose_hp_per_second");
inline constexpr NumberRule MAP_SIZE = number_rule("map_size");
inline constexpr NumberRule MAX_RANGED_WEAPONS = number_rule("max_ranged_weapons");
inline constexpr NumberRule MAX_MELEE_WEAPONS = number_rule("max_melee_weapons");
inline constexpr NumberRule DODGE_CAP = number_rule("dodge_cap");
inline constexpr NumberRule GROUP_STRUCTURES = number_rule("group_structures");
inline constexpr NumberRule DOUBLE_HP_REGEN = number_rule("double_hp_regen");
inline constexpr NumberRule CAN_ATTACK_WHILE_MOVING = number_rule("can_attack_while_moving");
inline constexpr NumberRule TREES = number_rule("trees");
inline constexpr NumberRule TREES_START_WAVE = number_rule("trees_start_wave");
inline constexpr NumberRule MIN_WEAPON_TIER = number_rule("min_weapon_tier");
inline constexpr NumberRule MAX_WEAPON_TIER = number_rule("max_weapon_tier");
inline constexpr NumberRule HP_SHOP = number_rule("hp_shop");
inline constexpr NumberRule FREE_REROLLS = number_rule("free_rerolls");
inline constexpr NumberRule INFLATION = number_rule("inflation");
inline constexpr NumberRule ENEMY_STRENGTH = number_rule("enemy_strength");
inline constexpr NumberRule DOUBLE_BOSS = number_rule("double_boss");
inline constexpr NumberRule EXPLOSION_SIZE = number_rule("explosion_size");
inline constexpr NumberRule NEUTRAL_GOLD_DROPS = number_rule("neutral_gold_drops");
inline constexpr NumberRule INSTANT_GOLD_ATTRACTING = number_rule("instant_gold_attracting");
inline constexpr NumberRule HARVESTING_GROWTH = number_rule("harvesting_growth");
inline constexpr NumberRule DAMAGE_AGAINST_BOSSES = number_rule("damage_against_bosses");
inline constexpr NumberRule ENEMY_HEALTH_ADDIT = number_rule("enemy_health_addit");
inline constexpr NumberRule ENEMY_DAMAGE_ADDIT = number_rule("enemy_damage_addit");
inline constexpr NumberRule HP_CAP = number_rule("hp_cap");
inline constexpr PairRule DMG_WHEN_DEATH_FROM_LUCK = pair_rule("dmg_when_death_from_luck");
inline constexpr PairRule DMG_WHEN_PICKUP_GOLD_FROM_LUCK =
    pair_rule("dmg_when_pickup_gold_from_luck");
inline constexpr PairRule REMOVE_SPEED = pair_rule("remove_speed");
inline constexpr BurningRule BURN_CHANCE = burning_rule("burn_chance");
inline constexpr ListRule<RecordEntry<StructureEffect>> STRUCTURES =
    list_rule<RecordEntry<StructureEffect>>("structures");
inline constexpr ListRule<RecordEntry<ItemExplodingEffect>> EXPLODE_ON_HIT =
    list_rule<RecordEntry<ItemExplodingEffect>>("explode_on_hit");
inline constexpr ListRule<RecordEntry<ItemExplodingEffect>> EXPLODE_ON_DEATH =
    list_rule<RecordEntry<ItemExplodingEffect>>("explode_on_death");
inline constexpr ListRule<RecordEntry<ConvertStatEffect>> CONVERT_STATS_END_OF_WAVE =
    list_rule<RecordEntry<ConvertStatEffect>>("convert_stats_end_of_wave");
inline constexpr ListRule<RecordEntry<ItemParentData>> STARTING_ITEM =
    list_rule<RecordEntry<ItemParentData>>("starting_item");
inline constexpr ListRule<WeaponBonusEntry> WEAPON_BONUS =
    list_rule<WeaponBonusEntry>("weapon_bonus");
inline constexpr ListRule<ClassBonusEntry> WEAPON_CLASS_BONUS =
    list_rule<ClassBonusEntry>("weapon_class_bonus");
inline constexpr ListRule<ClassDamageEntry> WEAPON_CLASS_DAMAGE =
    list_rule<ClassDamageEntry>("weapon_class_damage");
inline constexpr ListRule<StatLinkEntry> STAT_LINKS = list_rule<StatLinkEntry>("stat_links");
inline constexpr ListRule<ProjectileEntry> PROJECTILES_ON_DEATH =
    list_rule<ProjectileEntry>("projectiles_on_death");
inline constexpr ListRule<ProjectileEntry> ALIEN_EYES = list_rule<ProjectileEntry>("alien_eyes");
inline constexpr ListRule<StatEntry> TEMP_STATS_WHILE_NOT_MOVING =
    list_rule<StatEntry>("temp_stats_while_not_moving");
inline constexpr ListRule<StatEntry> TEMP_STATS_ON_HIT = list_rule<StatEntry>("temp_stats_on_hit");
inline constexpr ListRule<StatEntry> TEMP_STATS_STACKING =
    list_rule<StatEntry>("temp_stats_stacking");
inline constexpr ListRule<StatEntry> STATS_END_OF_WAVE = list_rule<StatEntry>("stats_end_of_wave");
inline constexpr ListRule<StatEntry> GOLD_ON_CRIT_KILL = list_rule<StatEntry>("gold_on_crit_kill");
inline constexpr ListRule<StatEntry> UNIQUE_WEAPON_EFFECTS =
    list_rule<StatEntry>("unique_weapon_effects");
inline constexpr ListRule<StatEntry> PRECISE_WEAPON_EFFECTS =
    list_rule<StatEntry>("precise_weapon_effects");
inline constexpr ListRule<StatEntry> ADDITIONAL_WEAPON_EFFECTS =
    list_rule<StatEntry>("additional_weapon_effects");
}  // namespace rules

// A fresh effects table: every stat, stat gain, rule number, list, pair and the burning record
// of a run with its default. Every call builds new containers, so tables never share
// a list or the burning record.
engine::Dictionary init_effects();

// Adds a whole amount to a number of the table, keeping a real a real; a null entry (one just
// created) starts at 0.
void add_to_number(engine::Variant& slot, int64_t delta);

// Typed reads. A number that is not there (or no number) reads 0, as by its string key.
double rule_number(const engine::Dictionary& table, NumberRule rule);
// The number as a rule that is on or off: on unless 0.
bool rule_flag(const engine::Dictionary& table, NumberRule rule);
// The number cut toward zero into a whole number.
int64_t rule_whole(const engine::Dictionary& table, NumberRule rule);
// Writes the number.
void set_rule_number(engine::Dictionary& table, NumberRule rule, int64_t value);
// The global burning record, null when the entry holds none.
std::shared_ptr<BurningData> rule_burning(const engine::Dictionary& table, BurningRule rule);
// Element `index` of the pair, 0 when there is none.
double pair_number(const engine::Dictionary& table, PairRule rule, size_t index);
// Every entry of the list, in order; none when the entry holds no list.
template <class Entry>
std::vector<Entry> rule_entries(const engine::Dictionary& table, ListRule<Entry> rule) {
    std::vector<Entry> out;
    if (const engine::Variant* list = table.find(rule.key); list && list->is_array()) {
        out.reserve(list->as_array().size());
        for (const engine::Variant& entry : list->as_array()) out.push_back(Entry::from(entry));
    }
    return out;
}

}  // namespace game
