#pragma once

#include <vector>

#include "engine/core/variant.h"
#include "game/scripts/gen/config_row_reader.h"

namespace game {

// The records of the configuration tables: one member per key of a row, named exactly as the
// key (case included), in the order of the row's fields. A plain member is the JSON value as
// parsed (numbers are reals, ids included); nested records and lists are built from the object
// or array under their key. Every key is required, except `expire_time` of ItemItem, and holds
// the type its constructor reads (config_records.cpp: the one declaration of each column's type
// and of the ids it names in other tables). Records are built once by their table and never
// change.

// ---- Nested records --------------------------------------------------------------------------

// An amount of something: the id of a row of the table its holder names (a reward, a condition
// or a talent) and how many.
struct ItemItemExchange {
    explicit ItemItemExchange(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant num;
};

// One effect of a character's level or quality row.
struct Gamestat_effect {
    explicit Gamestat_effect(ConfigRowReader& row);
    engine::Variant effect_file;  // effect resource name, or "" for a plain effect
    engine::Variant key;          // effects-table key
    engine::Variant key_value;
    engine::Variant text_key;      // "" uses the key
    engine::Variant effect_sign;   // no reader
    engine::Variant replace_file;  // "" or the name of the lower-quality effect it replaces
};

// One possible reward of a currency chest.
struct Chest_reward {
    explicit Chest_reward(ConfigRowReader& row);
    engine::Variant rewardid;
    engine::Variant weight;
    engine::Variant mincount;
    engine::Variant maxcount;
};

// One wave of a zone.
struct Gamegame_wave {
    explicit Gamegame_wave(ConfigRowReader& row);
    engine::Variant wave_index;  // no reader: the wave's number is its position
    engine::Variant wave_duration;
    engine::Variant max_enemies;
    engine::Variant groups;  // wave-group ids
};

// One chest of a zone.
struct Gamezone_reward {
    explicit Gamezone_reward(ConfigRowReader& row);
    engine::Variant total_index;
    engine::Variant index;
    engine::Variant is_last_wave;
    engine::Variant wave;
    std::vector<ItemItemExchange> rewards;
};

// ---- Item tables -----------------------------------------------------------------------------

struct ItemItem {
    explicit ItemItem(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant name;
    engine::Variant desc;
    engine::Variant price;
    engine::Variant upgrade_to_item_id;
    engine::Variant expire_time;  // null when the key is absent or null
    engine::Variant batch_useable;
    engine::Variant quality;
    ItemItemExchange exchange_stream;
    std::vector<ItemItemExchange> exchange_list;
    ItemItemExchange exchange_column;
};

struct ItemMasteryItem {
    explicit ItemMasteryItem(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant in_game;
    engine::Variant mastery_name_key;
    engine::Variant mastery_icon_key;
    engine::Variant mastery_desc_key;
    engine::Variant mastery_type;
};

struct ItemRewardItem {
    explicit ItemRewardItem(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant name;
    engine::Variant icon_key;
    engine::Variant quality;
    engine::Variant param;  // character id of a piece or character reward
};

struct ItemConditionItem {
    explicit ItemConditionItem(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant key;
    engine::Variant name;
    engine::Variant desc;
    engine::Variant extra;  // character id of a character goal
};

// ---- Game tables -----------------------------------------------------------------------------

struct GameDRDaily {
    explicit GameDRDaily(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant dayNo;
    engine::Variant novice;
    engine::Variant gain_amount;
    engine::Variant double_reward;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRDailyReward {
    explicit GameDRDailyReward(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant page;
    engine::Variant gain_amount;
    engine::Variant double_reward;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRIap {
    explicit GameDRIap(ConfigRowReader& row);
    engine::Variant id;  // store product identifier (a text)
    engine::Variant iap_type;
    engine::Variant price;
    engine::Variant extral;
    std::vector<ItemItemExchange> items;
    engine::Variant diamond;
    engine::Variant gold;
    engine::Variant pieces;
    engine::Variant buyType;
    engine::Variant usetype;
};

struct GameDRPartrol {
    explicit GameDRPartrol(ConfigRowReader& row);
    engine::Variant id;  // player level + 1
    engine::Variant gold;
    engine::Variant exper;
    engine::Variant piece;
    engine::Variant diamond;
};

// The global settings row. Its table keeps the row as a dictionary; this record only names the
// keys that the row must hold.
struct GlobalDRGlobal {
    explicit GlobalDRGlobal(ConfigRowReader& row);
    engine::Variant TestMode;
    engine::Variant DefaultDiamond;
};

struct GameDRMastery {
    explicit GameDRMastery(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant unlockLevel;
    engine::Variant quality;
    std::vector<ItemItemExchange> consume;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRCharacter {
    explicit GameDRCharacter(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant key;
    engine::Variant piece_id;
    engine::Variant character_item_id;
    engine::Variant enemy_strength;
    engine::Variant active;
    engine::Variant name;
    engine::Variant role_tag;
    engine::Variant role_quality;
    engine::Variant unlock_type;
    engine::Variant default_;  // the key "default", a C++ keyword
    engine::Variant piece_weight;
    engine::Variant gain_path;
    engine::Variant quality_pieces;
    engine::Variant quality_diamond;
};

struct GameDRCharacterLevel {
    explicit GameDRCharacterLevel(ConfigRowReader& row);
    engine::Variant id;  // character id × 100 + level
    std::vector<Gamestat_effect> effects;
};

struct GameDRCharacterLevelCost {
    explicit GameDRCharacterLevelCost(ConfigRowReader& row);
    engine::Variant id;  // the level
    engine::Variant gold;
};

struct GameDRGift {
    explicit GameDRGift(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant name;
    std::vector<ItemItemExchange> rewardinfos;
};

struct GameDRQuality {
    explicit GameDRQuality(ConfigRowReader& row);
    engine::Variant id;  // character id × 100 + quality
    std::vector<Gamestat_effect> effects;
};

struct GameDRChallenge {
    explicit GameDRChallenge(ConfigRowReader& row);
    engine::Variant id;
    ItemItemExchange condition;
    ItemItemExchange exchange;
    engine::Variant navi;
};

struct GameDRTaskDaily {
    explicit GameDRTaskDaily(ConfigRowReader& row);
    engine::Variant id;
    ItemItemExchange condition;
    ItemItemExchange exchange;
    engine::Variant point;
    engine::Variant special;
    engine::Variant navi;
};

struct GameDRTaskDailyReward {
    explicit GameDRTaskDailyReward(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant point;
    engine::Variant double_reward;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRShopChest {
    explicit GameDRShopChest(ConfigRowReader& row);
    engine::Variant id;
    std::vector<Chest_reward> reward_infos;
    engine::Variant open_times;
    engine::Variant cost_currency;
    engine::Variant price;
};

struct GameDRDifficulty {
    explicit GameDRDifficulty(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant difficulty;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRGoldIap {
    explicit GameDRGoldIap(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant price;
    engine::Variant gold;
    engine::Variant buyType;
};

struct GameDRRoleIap {
    explicit GameDRRoleIap(ConfigRowReader& row);
    engine::Variant id;  // a number or a text
    engine::Variant price;
    engine::Variant roleid;
    engine::Variant rewardid;
    engine::Variant num;
    engine::Variant buyType;
};

struct GameDRDiamondGainRolePercent {
    explicit GameDRDiamondGainRolePercent(ConfigRowReader& row);
    engine::Variant id;  // count of single diamond-chest openings
    engine::Variant percent;
};

struct GameDRRedPoint {
    explicit GameDRRedPoint(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant key_map;
};

struct GameDRFund {
    explicit GameDRFund(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant level;
    std::vector<ItemItemExchange> free;
    std::vector<ItemItemExchange> fund_1;
    std::vector<ItemItemExchange> fund_2;
};

struct GameDRGameZone {
    explicit GameDRGameZone(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant type;
    engine::Variant drop_rate;
    engine::Variant map_enemies;
    engine::Variant map_name;
    std::vector<Gamegame_wave> waves;
};

struct GameDRWaveGroup {
    explicit GameDRWaveGroup(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant spawn_chance;
    engine::Variant spawn_timing;
    engine::Variant repeating;
    engine::Variant repeating_interval;
    engine::Variant reduce_repeating_interval;
    engine::Variant min_repeating_interval;
    engine::Variant area;
    engine::Variant spawn_edge_of_map;
    engine::Variant spawn_dist_away_from_edges;
    engine::Variant wave_units_data;  // wave-unit ids
    engine::Variant is_boss;
    engine::Variant is_elite;
    engine::Variant is_neutral;
    engine::Variant min_difficulty;
};

struct GameDRWaveUnit {
    explicit GameDRWaveUnit(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant type;
    engine::Variant unit_space;  // enemy kind: a file name whose base name is the kind's number
    engine::Variant min_number;
    engine::Variant max_number;
    engine::Variant space_chance;
    engine::Variant health;
    engine::Variant health_increase_each_wave;
    engine::Variant speed;
    engine::Variant speed_randomization;
    engine::Variant damage;
    engine::Variant damage_increase_each_wave;
    engine::Variant attack_cd;
    engine::Variant value;
    engine::Variant gold_spread;
    engine::Variant can_drop_consumables;
    engine::Variant base_drop_chance;
    engine::Variant item_drop_chance;
    engine::Variant armor;
    engine::Variant armor_increase_each_wave;
};

struct GameDRSevenDay {
    explicit GameDRSevenDay(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant day;
    ItemItemExchange condition;
    engine::Variant point;
    ItemItemExchange exchange;
    engine::Variant navi;
};

struct GameDRSevenDayReward {
    explicit GameDRSevenDayReward(ConfigRowReader& row);
    engine::Variant id;
    engine::Variant point;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRGameZoneReward {
    explicit GameDRGameZoneReward(ConfigRowReader& row);
    engine::Variant id;  // zone id
    std::vector<Gamezone_reward> rewards;
};

struct GameDRChallengeTier {
    explicit GameDRChallengeTier(ConfigRowReader& row);
    engine::Variant id;       // wave number of the pick
    engine::Variant weights;  // one weight per tier, COMMON first
};

}  // namespace game
