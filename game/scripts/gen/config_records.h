#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/scripts/gen/config_row_reader.h"

namespace game {

// The records of the configuration tables: one member per key of a row, named exactly as the
// key (case included), in the order of the row's fields. Each member holds its key's value as
// the type its readers use, read once when the table is built: ids, counts, indices and the
// numbers of named values as whole numbers (a fraction there is refused), the other numbers as
// reals, texts, true or false; nested records and lists are built from the object or array
// under their key. Every key is required, except `expire_time` of ItemItem, and holds what its
// constructor reads (config_records.cpp: the one declaration of each column's type and of the
// ids it names in other tables). Records are built once by their table and never change.

// ---- Nested records --------------------------------------------------------------------------

// An amount of something: the id of a row of the table its holder names (a reward, a condition
// or a talent) and how many.
struct ItemItemExchange {
    explicit ItemItemExchange(ConfigRowReader& row);
    int64_t id;
    int64_t num;
};

// One effect of a character's level or quality row.
struct Gamestat_effect {
    explicit Gamestat_effect(ConfigRowReader& row);
    std::string effect_file;  // effect resource name, or "" for a plain effect
    std::string key;          // effects-table key
    int64_t key_value;
    std::string text_key;      // "" uses the key
    int64_t effect_sign;       // no reader
    std::string replace_file;  // "" or the name of the lower-quality effect it replaces
};

// One possible reward of a currency chest.
struct Chest_reward {
    explicit Chest_reward(ConfigRowReader& row);
    int64_t rewardid;
    int64_t weight;
    int64_t mincount;
    int64_t maxcount;
};

// One wave of a zone.
struct Gamegame_wave {
    explicit Gamegame_wave(ConfigRowReader& row);
    int64_t wave_index;  // no reader: the wave's number is its position
    double wave_duration;
    double max_enemies;
    std::vector<int64_t> groups;  // wave-group ids
};

// One chest of a zone.
struct Gamezone_reward {
    explicit Gamezone_reward(ConfigRowReader& row);
    int64_t total_index;
    int64_t index;
    bool is_last_wave;
    int64_t wave;
    std::vector<ItemItemExchange> rewards;
};

// ---- Item tables -----------------------------------------------------------------------------

struct ItemItem {
    explicit ItemItem(ConfigRowReader& row);
    int64_t id;
    std::string name;
    std::string desc;
    int64_t price;
    int64_t upgrade_to_item_id;
    std::optional<int64_t> expire_time;  // nothing when the key is absent or null
    bool batch_useable;
    int64_t quality;
    ItemItemExchange exchange_stream;
    std::vector<ItemItemExchange> exchange_list;
    ItemItemExchange exchange_column;
};

struct ItemMasteryItem {
    explicit ItemMasteryItem(ConfigRowReader& row);
    int64_t id;
    bool in_game;
    std::string mastery_name_key;
    std::string mastery_icon_key;
    std::string mastery_desc_key;
    std::string mastery_type;
};

struct ItemRewardItem {
    explicit ItemRewardItem(ConfigRowReader& row);
    int64_t id;
    std::string name;
    std::string icon_key;
    int64_t quality;
    int64_t param;  // character id of a piece or character reward
};

struct ItemConditionItem {
    explicit ItemConditionItem(ConfigRowReader& row);
    int64_t id;
    std::string key;
    std::string name;
    std::string desc;
    int64_t extra;  // character id of a character goal, 0 for none; the table writes it as text
};

// ---- Game tables -----------------------------------------------------------------------------

struct GameDRDaily {
    explicit GameDRDaily(ConfigRowReader& row);
    int64_t id;
    int64_t dayNo;
    bool novice;
    int64_t gain_amount;
    bool double_reward;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRDailyReward {
    explicit GameDRDailyReward(ConfigRowReader& row);
    int64_t id;
    int64_t page;
    int64_t gain_amount;
    bool double_reward;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRIap {
    explicit GameDRIap(ConfigRowReader& row);
    std::string id;  // store product identifier
    int64_t iap_type;
    std::string price;
    std::string extral;
    std::vector<ItemItemExchange> items;
    int64_t diamond;
    int64_t gold;
    int64_t pieces;
    int64_t buyType;
    int64_t usetype;
};

struct GameDRPartrol {
    explicit GameDRPartrol(ConfigRowReader& row);
    int64_t id;  // player level + 1
    double gold;
    double exper;
    double piece;
    double diamond;
};

// The global settings row. Its table keeps the row as a dictionary; this record only names the
// keys that the row must hold.
struct GlobalDRGlobal {
    explicit GlobalDRGlobal(ConfigRowReader& row);
    bool TestMode;
    int64_t DefaultDiamond;
};

struct GameDRMastery {
    explicit GameDRMastery(ConfigRowReader& row);
    int64_t id;
    int64_t unlockLevel;
    int64_t quality;
    std::vector<ItemItemExchange> consume;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRCharacter {
    explicit GameDRCharacter(ConfigRowReader& row);
    int64_t id;
    std::string key;
    int64_t piece_id;
    int64_t character_item_id;
    int64_t enemy_strength;
    bool active;
    std::string name;
    std::string role_tag;
    int64_t role_quality;
    int64_t unlock_type;
    bool default_;  // the key "default", a C++ keyword
    int64_t piece_weight;
    std::string gain_path;
    std::vector<int64_t> quality_pieces;
    std::vector<int64_t> quality_diamond;
};

struct GameDRCharacterLevel {
    explicit GameDRCharacterLevel(ConfigRowReader& row);
    int64_t id;  // character id × 100 + level
    std::vector<Gamestat_effect> effects;
};

struct GameDRCharacterLevelCost {
    explicit GameDRCharacterLevelCost(ConfigRowReader& row);
    int64_t id;  // the level
    int64_t gold;
};

struct GameDRGift {
    explicit GameDRGift(ConfigRowReader& row);
    int64_t id;
    std::string name;
    std::vector<ItemItemExchange> rewardinfos;
};

struct GameDRQuality {
    explicit GameDRQuality(ConfigRowReader& row);
    int64_t id;  // character id × 100 + quality
    std::vector<Gamestat_effect> effects;
};

struct GameDRChallenge {
    explicit GameDRChallenge(ConfigRowReader& row);
    int64_t id;
    ItemItemExchange condition;
    ItemItemExchange exchange;
    std::string navi;
};

struct GameDRTaskDaily {
    explicit GameDRTaskDaily(ConfigRowReader& row);
    int64_t id;
    ItemItemExchange condition;
    ItemItemExchange exchange;
    int64_t point;
    bool special;
    std::string navi;
};

struct GameDRTaskDailyReward {
    explicit GameDRTaskDailyReward(ConfigRowReader& row);
    int64_t id;
    int64_t point;
    bool double_reward;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRShopChest {
    explicit GameDRShopChest(ConfigRowReader& row);
    int64_t id;
    std::vector<Chest_reward> reward_infos;
    int64_t open_times;
    int64_t cost_currency;
    int64_t price;
};

struct GameDRDifficulty {
    explicit GameDRDifficulty(ConfigRowReader& row);
    int64_t id;
    int64_t difficulty;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRGoldIap {
    explicit GameDRGoldIap(ConfigRowReader& row);
    int64_t id;
    int64_t price;
    int64_t gold;
    int64_t buyType;
};

struct GameDRRoleIap {
    explicit GameDRRoleIap(ConfigRowReader& row);
    int64_t id;
    std::vector<int64_t> price;
    int64_t roleid;
    int64_t rewardid;
    std::vector<int64_t> num;
    int64_t buyType;
};

struct GameDRDiamondGainRolePercent {
    explicit GameDRDiamondGainRolePercent(ConfigRowReader& row);
    int64_t id;  // count of single diamond-chest openings
    int64_t percent;
};

struct GameDRRedPoint {
    explicit GameDRRedPoint(ConfigRowReader& row);
    int64_t id;
    std::string key_map;
};

struct GameDRFund {
    explicit GameDRFund(ConfigRowReader& row);
    int64_t id;
    int64_t level;
    std::vector<ItemItemExchange> free;
    std::vector<ItemItemExchange> fund_1;
    std::vector<ItemItemExchange> fund_2;
};

struct GameDRGameZone {
    explicit GameDRGameZone(ConfigRowReader& row);
    int64_t id;
    int64_t type;
    double drop_rate;
    std::string map_enemies;
    std::string map_name;
    std::vector<Gamegame_wave> waves;
};

struct GameDRWaveGroup {
    explicit GameDRWaveGroup(ConfigRowReader& row);
    int64_t id;
    double spawn_chance;
    double spawn_timing;
    double repeating;
    double repeating_interval;
    double reduce_repeating_interval;
    double min_repeating_interval;
    double area;
    bool spawn_edge_of_map;
    double spawn_dist_away_from_edges;
    std::vector<int64_t> wave_units_data;  // wave-unit ids
    bool is_boss;
    bool is_elite;
    bool is_neutral;
    double min_difficulty;
};

struct GameDRWaveUnit {
    explicit GameDRWaveUnit(ConfigRowReader& row);
    int64_t id;
    int64_t type;
    std::string unit_space;  // enemy kind: a file name whose base name is the kind's number
    double min_number;
    double max_number;
    double space_chance;
    // The unit's stats: nothing where the table writes a negative number, which keeps the
    // unit scene's own value.
    std::optional<int64_t> health;
    std::optional<double> health_increase_each_wave;
    std::optional<int64_t> speed;
    std::optional<int64_t> speed_randomization;
    std::optional<int64_t> damage;
    std::optional<double> damage_increase_each_wave;
    std::optional<double> attack_cd;
    std::optional<int64_t> value;
    std::optional<int64_t> gold_spread;
    std::optional<int64_t> can_drop_consumables;
    std::optional<double> base_drop_chance;
    std::optional<double> item_drop_chance;
    std::optional<int64_t> armor;
    std::optional<double> armor_increase_each_wave;
};

struct GameDRSevenDay {
    explicit GameDRSevenDay(ConfigRowReader& row);
    int64_t id;
    int64_t day;
    ItemItemExchange condition;
    int64_t point;
    ItemItemExchange exchange;
    std::string navi;
};

struct GameDRSevenDayReward {
    explicit GameDRSevenDayReward(ConfigRowReader& row);
    int64_t id;
    int64_t point;
    std::vector<ItemItemExchange> exchange;
};

struct GameDRGameZoneReward {
    explicit GameDRGameZoneReward(ConfigRowReader& row);
    int64_t id;  // zone id
    std::vector<Gamezone_reward> rewards;
};

struct GameDRChallengeTier {
    explicit GameDRChallengeTier(ConfigRowReader& row);
    int64_t id;                   // wave number of the pick
    std::vector<double> weights;  // one weight per tier, COMMON first
};

}  // namespace game
