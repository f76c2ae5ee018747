/*
 * Turns parsed configuration rows into typed records. A constructor asks the row reader for its
 * keys one by one, and the reading method it picks decides which values are accepted and how they
 * are stored. Keys that hold objects or arrays of objects go through nested and list, which build
 * further records from here in the same way. Links between tables stay plain ids, so a zone leads
 * to its waves, a wave to group ids, and a group to unit ids. Members are initialised in the order
 * the header declares them, whatever order is written here, so both must be changed together.
 */
#include "game/scripts/gen/config_records.h"

namespace game {

// Each constructor takes its members in declaration order, one key each, and says what the key
// holds: a whole number, a real, a text, true or false, a list, or the id of a row of another
// table.

using namespace config_table;

// The id has no fixed table: ids_of gives the one the holder passed to nested or list. The same id
// 5 is thus looked up among rewards in one key and among conditions in another.
ItemItemExchange::ItemItemExchange(ConfigRowReader& row)
    : id(row.id_in("id", row.ids_of())), num(row.whole("num")) {}

Gamestat_effect::Gamestat_effect(ConfigRowReader& row)
    : effect_file(row.text("effect_file")),
      key(row.text("key")),
      key_value(row.whole("key_value")),
      text_key(row.text("text_key")),
      effect_sign(row.whole("effect_sign")),
      replace_file(row.text("replace_file")) {}

// The reward table is fixed here, which is why GameDRShopChest passes no table when it reads its
// list of these.
Chest_reward::Chest_reward(ConfigRowReader& row)
    : rewardid(row.id_in("rewardid", REWARD_ITEMS)),
      weight(row.whole("weight")),
      mincount(row.whole("mincount")),
      maxcount(row.whole("maxcount")) {}

// The groups are ids into the wave-group table, not nested records, so several waves can share one
// group.
Gamegame_wave::Gamegame_wave(ConfigRowReader& row)
    : wave_index(row.whole("wave_index")),
      wave_duration(row.real("wave_duration")),
      max_enemies(row.real("max_enemies")),
      groups(row.ids_in("groups", WAVE_GROUPS)) {}

Gamezone_reward::Gamezone_reward(ConfigRowReader& row)
    : total_index(row.whole("total_index")),
      index(row.whole("index")),
      is_last_wave(row.flag("is_last_wave")),
      wave(row.whole("wave")),
      rewards(row.list<ItemItemExchange>("rewards", REWARD_ITEMS)) {}

// An upgrade id of 0 is accepted as no upgrade, while another value has to be the id of a row in
// this same item table. The three exchange keys differ in shape: stream and column hold one
// object, list holds an array, and all of them name rewards.
ItemItem::ItemItem(ConfigRowReader& row)
    : id(row.whole("id")),
      name(row.text("name")),
      desc(row.text("desc")),
      price(row.whole("price")),
      upgrade_to_item_id(row.id_in_or_zero("upgrade_to_item_id", ITEMS)),
      expire_time(row.optional_whole("expire_time")),
      batch_useable(row.flag("batch_useable")),
      quality(row.whole("quality")),
      exchange_stream(row.nested<ItemItemExchange>("exchange_stream", REWARD_ITEMS)),
      exchange_list(row.list<ItemItemExchange>("exchange_list", REWARD_ITEMS)),
      exchange_column(row.nested<ItemItemExchange>("exchange_column", REWARD_ITEMS)) {}

ItemMasteryItem::ItemMasteryItem(ConfigRowReader& row)
    : id(row.whole("id")),
      in_game(row.flag("in_game")),
      mastery_name_key(row.text("mastery_name_key")),
      mastery_icon_key(row.text("mastery_icon_key")),
      mastery_desc_key(row.text("mastery_desc_key")),
      mastery_type(row.text("mastery_type")) {}

// Only rewards tied to a character need param; for the others 0 passes without a matching
// character row.
ItemRewardItem::ItemRewardItem(ConfigRowReader& row)
    : id(row.whole("id")),
      name(row.text("name")),
      icon_key(row.text("icon_key")),
      quality(row.whole("quality")),
      param(row.id_in_or_zero("param", CHARACTERS)) {}

// The reader takes extra as a number or as text, since the table writes it as text, yet the member
// is a whole number that can be compared with character ids directly.
ItemConditionItem::ItemConditionItem(ConfigRowReader& row)
    : id(row.whole("id")),
      key(row.text("key")),
      name(row.text("name")),
      desc(row.text("desc")),
      extra(row.whole_or_text("extra")) {}

GameDRDaily::GameDRDaily(ConfigRowReader& row)
    : id(row.whole("id")),
      dayNo(row.whole("dayNo")),
      novice(row.flag("novice")),
      gain_amount(row.whole("gain_amount")),
      double_reward(row.flag("double_reward")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

GameDRDailyReward::GameDRDailyReward(ConfigRowReader& row)
    : id(row.whole("id")),
      page(row.whole("page")),
      gain_amount(row.whole("gain_amount")),
      double_reward(row.flag("double_reward")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

// Here the id is text, unlike the whole-number ids of the other tables, and price is text too, so
// neither can be used in arithmetic as it stands. iap_type and buyType are stored as plain
// numbers; code that compares them with the enums has to cast.
GameDRIap::GameDRIap(ConfigRowReader& row)
    : id(row.text("id")),
      iap_type(row.whole("iap_type")),
      price(row.text("price")),
      extral(row.text("extral")),
      items(row.list<ItemItemExchange>("items", REWARD_ITEMS)),
      diamond(row.whole("diamond")),
      gold(row.whole("gold")),
      pieces(row.whole("pieces")),
      buyType(row.whole("buyType")),
      usetype(row.whole("usetype")) {}

// The amounts are reals, so a rate such as 0.5 is kept as it is; read as whole numbers, it would
// be refused.
GameDRPartrol::GameDRPartrol(ConfigRowReader& row)
    : id(row.whole("id")),
      gold(row.real("gold")),
      exper(row.real("exper")),
      piece(row.real("piece")),
      diamond(row.real("diamond")) {}

// Building this record serves to check the two keys, since readers use the dictionary that the
// table keeps.
GlobalDRGlobal::GlobalDRGlobal(ConfigRowReader& row)
    : TestMode(row.flag("TestMode")), DefaultDiamond(row.whole("DefaultDiamond")) {}

// The two lists look alike but draw on different tables: what is consumed are rewards, what is
// received are masteries. Swapping the tables would check the ids against the wrong rows.
GameDRMastery::GameDRMastery(ConfigRowReader& row)
    : id(row.whole("id")),
      unlockLevel(row.whole("unlockLevel")),
      quality(row.whole("quality")),
      consume(row.list<ItemItemExchange>("consume", REWARD_ITEMS)),
      exchange(row.list<ItemItemExchange>("exchange", MASTERY_ITEMS)) {}

// Both the piece and the character itself are rows of the reward table, so piece_id and
// character_item_id are not character ids. The member default_ differs from its key only because
// the language reserves the word; the string must stay "default".
GameDRCharacter::GameDRCharacter(ConfigRowReader& row)
    : id(row.whole("id")),
      key(row.text("key")),
      piece_id(row.id_in("piece_id", REWARD_ITEMS)),
      character_item_id(row.id_in("character_item_id", REWARD_ITEMS)),
      enemy_strength(row.whole("enemy_strength")),
      active(row.flag("active")),
      name(row.text("name")),
      role_tag(row.text("role_tag")),
      role_quality(row.whole("role_quality")),
      unlock_type(row.whole("unlock_type")),
      default_(row.flag("default")),
      piece_weight(row.whole("piece_weight")),
      gain_path(row.text("gain_path")),
      quality_pieces(row.wholes("quality_pieces")),
      quality_diamond(row.wholes("quality_diamond")) {}

// The id packs two numbers: character 12 at level 5 is row 1205. Levels must stay below 100, or
// they would run into the next character's rows. The effects name no table because Gamestat_effect
// holds no id.
GameDRCharacterLevel::GameDRCharacterLevel(ConfigRowReader& row)
    : id(row.whole("id")), effects(row.list<Gamestat_effect>("effects")) {}

GameDRCharacterLevelCost::GameDRCharacterLevelCost(ConfigRowReader& row)
    : id(row.whole("id")), gold(row.whole("gold")) {}

GameDRGift::GameDRGift(ConfigRowReader& row)
    : id(row.whole("id")),
      name(row.text("name")),
      rewardinfos(row.list<ItemItemExchange>("rewardinfos", REWARD_ITEMS)) {}

// Packed like the level rows, with the quality in the last two digits: character 12 at quality 3
// is row 1203.
GameDRQuality::GameDRQuality(ConfigRowReader& row)
    : id(row.whole("id")), effects(row.list<Gamestat_effect>("effects")) {}

// The condition's id is a goal in the condition table and its num the amount asked for, while the
// exchange's id is a reward. Daily tasks and seven-day goals follow the same split.
GameDRChallenge::GameDRChallenge(ConfigRowReader& row)
    : id(row.whole("id")),
      condition(row.nested<ItemItemExchange>("condition", CONDITION_ITEMS)),
      exchange(row.nested<ItemItemExchange>("exchange", REWARD_ITEMS)),
      navi(row.text("navi")) {}

GameDRTaskDaily::GameDRTaskDaily(ConfigRowReader& row)
    : id(row.whole("id")),
      condition(row.nested<ItemItemExchange>("condition", CONDITION_ITEMS)),
      exchange(row.nested<ItemItemExchange>("exchange", REWARD_ITEMS)),
      point(row.whole("point")),
      special(row.flag("special")),
      navi(row.text("navi")) {}

GameDRTaskDailyReward::GameDRTaskDailyReward(ConfigRowReader& row)
    : id(row.whole("id")),
      point(row.whole("point")),
      double_reward(row.flag("double_reward")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

// The cost is given by two keys together: cost_currency is the reward-table id of what is paid,
// and price is how many of it.
GameDRShopChest::GameDRShopChest(ConfigRowReader& row)
    : id(row.whole("id")),
      reward_infos(row.list<Chest_reward>("reward_infos")),
      open_times(row.whole("open_times")),
      cost_currency(row.id_in("cost_currency", REWARD_ITEMS)),
      price(row.whole("price")) {}

GameDRDifficulty::GameDRDifficulty(ConfigRowReader& row)
    : id(row.whole("id")),
      difficulty(row.whole("difficulty")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

// Price is a whole number here, not the text that GameDRIap holds, though buyType uses the same
// numbers in both.
GameDRGoldIap::GameDRGoldIap(ConfigRowReader& row)
    : id(row.whole("id")),
      price(row.whole("price")),
      gold(row.whole("gold")),
      buyType(row.whole("buyType")) {}

// Unlike the single price of GameDRGoldIap, price and num are lists of whole numbers. roleid and
// rewardid are checked against different tables, characters and rewards, so they cannot stand in
// for each other.
GameDRRoleIap::GameDRRoleIap(ConfigRowReader& row)
    : id(row.whole("id")),
      price(row.wholes("price")),
      roleid(row.id_in("roleid", CHARACTERS)),
      rewardid(row.id_in("rewardid", REWARD_ITEMS)),
      num(row.wholes("num")),
      buyType(row.whole("buyType")) {}

GameDRDiamondGainRolePercent::GameDRDiamondGainRolePercent(ConfigRowReader& row)
    : id(row.whole("id")), percent(row.whole("percent")) {}

GameDRRedPoint::GameDRRedPoint(ConfigRowReader& row)
    : id(row.whole("id")), key_map(row.text("key_map")) {}

// The three lists are separate tracks of rewards for one level, and all of them are checked
// against the reward table.
GameDRFund::GameDRFund(ConfigRowReader& row)
    : id(row.whole("id")),
      level(row.whole("level")),
      free(row.list<ItemItemExchange>("free", REWARD_ITEMS)),
      fund_1(row.list<ItemItemExchange>("fund_1", REWARD_ITEMS)),
      fund_2(row.list<ItemItemExchange>("fund_2", REWARD_ITEMS)) {}

// The waves are nested in the zone's row and built in array order; since a wave's number is its
// position, reordering the array renumbers the waves.
GameDRGameZone::GameDRGameZone(ConfigRowReader& row)
    : id(row.whole("id")),
      type(row.whole("type")),
      drop_rate(row.real("drop_rate")),
      map_enemies(row.text("map_enemies")),
      map_name(row.text("map_name")),
      waves(row.list<Gamegame_wave>("waves")) {}

// The numbers other than the id are read as reals, counts such as repeating included, so fractions
// are accepted in them.
GameDRWaveGroup::GameDRWaveGroup(ConfigRowReader& row)
    : id(row.whole("id")),
      spawn_chance(row.real("spawn_chance")),
      spawn_timing(row.real("spawn_timing")),
      repeating(row.real("repeating")),
      repeating_interval(row.real("repeating_interval")),
      reduce_repeating_interval(row.real("reduce_repeating_interval")),
      min_repeating_interval(row.real("min_repeating_interval")),
      area(row.real("area")),
      spawn_edge_of_map(row.flag("spawn_edge_of_map")),
      spawn_dist_away_from_edges(row.real("spawn_dist_away_from_edges")),
      wave_units_data(row.ids_in("wave_units_data", WAVE_UNITS)),
      is_boss(row.flag("is_boss")),
      is_elite(row.flag("is_elite")),
      is_neutral(row.flag("is_neutral")),
      min_difficulty(row.real("min_difficulty")) {}

// From health on, a negative number means that the table does not override the stat: health -1
// gives an empty optional, while health 0 gives a real 0. Readers must therefore test for a value
// and not for zero. The number ranges and space_chance above are plain reals and have no such
// meaning for a negative number.
GameDRWaveUnit::GameDRWaveUnit(ConfigRowReader& row)
    : id(row.whole("id")),
      type(row.whole("type")),
      unit_space(row.text("unit_space")),
      min_number(row.real("min_number")),
      max_number(row.real("max_number")),
      space_chance(row.real("space_chance")),
      health(row.whole_unless_negative("health")),
      health_increase_each_wave(row.real_unless_negative("health_increase_each_wave")),
      speed(row.whole_unless_negative("speed")),
      speed_randomization(row.whole_unless_negative("speed_randomization")),
      damage(row.whole_unless_negative("damage")),
      damage_increase_each_wave(row.real_unless_negative("damage_increase_each_wave")),
      attack_cd(row.real_unless_negative("attack_cd")),
      value(row.whole_unless_negative("value")),
      gold_spread(row.whole_unless_negative("gold_spread")),
      can_drop_consumables(row.whole_unless_negative("can_drop_consumables")),
      base_drop_chance(row.real_unless_negative("base_drop_chance")),
      item_drop_chance(row.real_unless_negative("item_drop_chance")),
      armor(row.whole_unless_negative("armor")),
      armor_increase_each_wave(row.real_unless_negative("armor_increase_each_wave")) {}

GameDRSevenDay::GameDRSevenDay(ConfigRowReader& row)
    : id(row.whole("id")),
      day(row.whole("day")),
      condition(row.nested<ItemItemExchange>("condition", CONDITION_ITEMS)),
      point(row.whole("point")),
      exchange(row.nested<ItemItemExchange>("exchange", REWARD_ITEMS)),
      navi(row.text("navi")) {}

GameDRSevenDayReward::GameDRSevenDayReward(ConfigRowReader& row)
    : id(row.whole("id")),
      point(row.whole("point")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

// The row's own id is also a link: it must be the id of an existing zone, so a zone has to be in
// its table before its rewards can be given here.
GameDRGameZoneReward::GameDRGameZoneReward(ConfigRowReader& row)
    : id(row.id_in("id", ZONES)), rewards(row.list<Gamezone_reward>("rewards")) {}

// A weight's position in the list is its tier, so the order of the array matters as much as its
// numbers.
GameDRChallengeTier::GameDRChallengeTier(ConfigRowReader& row)
    : id(row.whole("id")), weights(row.reals("weights")) {}

}  // namespace game
