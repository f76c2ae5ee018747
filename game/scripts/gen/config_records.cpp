#include "game/scripts/gen/config_records.h"

namespace game {

// Each constructor takes its members in declaration order, one key each, and says what the key
// holds: a number, a text, true or false, a list, or the id of a row of another table.

using namespace config_table;

ItemItemExchange::ItemItemExchange(ConfigRowReader& row)
    : id(row.id_in("id", row.ids_of())), num(row.number("num")) {}

Gamestat_effect::Gamestat_effect(ConfigRowReader& row)
    : effect_file(row.text("effect_file")),
      key(row.text("key")),
      key_value(row.number("key_value")),
      text_key(row.text("text_key")),
      effect_sign(row.number("effect_sign")),
      replace_file(row.text("replace_file")) {}

Chest_reward::Chest_reward(ConfigRowReader& row)
    : rewardid(row.id_in("rewardid", REWARD_ITEMS)),
      weight(row.number("weight")),
      mincount(row.number("mincount")),
      maxcount(row.number("maxcount")) {}

Gamegame_wave::Gamegame_wave(ConfigRowReader& row)
    : wave_index(row.number("wave_index")),
      wave_duration(row.number("wave_duration")),
      max_enemies(row.number("max_enemies")),
      groups(row.ids_in("groups", WAVE_GROUPS)) {}

Gamezone_reward::Gamezone_reward(ConfigRowReader& row)
    : total_index(row.number("total_index")),
      index(row.number("index")),
      is_last_wave(row.flag("is_last_wave")),
      wave(row.number("wave")),
      rewards(row.list<ItemItemExchange>("rewards", REWARD_ITEMS)) {}

ItemItem::ItemItem(ConfigRowReader& row)
    : id(row.number("id")),
      name(row.text("name")),
      desc(row.text("desc")),
      price(row.number("price")),
      upgrade_to_item_id(row.id_in_or_zero("upgrade_to_item_id", ITEMS)),
      expire_time(row.optional_number("expire_time")),
      batch_useable(row.flag("batch_useable")),
      quality(row.number("quality")),
      exchange_stream(row.nested<ItemItemExchange>("exchange_stream", REWARD_ITEMS)),
      exchange_list(row.list<ItemItemExchange>("exchange_list", REWARD_ITEMS)),
      exchange_column(row.nested<ItemItemExchange>("exchange_column", REWARD_ITEMS)) {}

ItemMasteryItem::ItemMasteryItem(ConfigRowReader& row)
    : id(row.number("id")),
      in_game(row.flag("in_game")),
      mastery_name_key(row.text("mastery_name_key")),
      mastery_icon_key(row.text("mastery_icon_key")),
      mastery_desc_key(row.text("mastery_desc_key")),
      mastery_type(row.text("mastery_type")) {}

ItemRewardItem::ItemRewardItem(ConfigRowReader& row)
    : id(row.number("id")),
      name(row.text("name")),
      icon_key(row.text("icon_key")),
      quality(row.number("quality")),
      param(row.id_in_or_zero("param", CHARACTERS)) {}

ItemConditionItem::ItemConditionItem(ConfigRowReader& row)
    : id(row.number("id")),
      key(row.text("key")),
      name(row.text("name")),
      desc(row.text("desc")),
      extra(row.number_or_text("extra")) {}

GameDRDaily::GameDRDaily(ConfigRowReader& row)
    : id(row.number("id")),
      dayNo(row.number("dayNo")),
      novice(row.flag("novice")),
      gain_amount(row.number("gain_amount")),
      double_reward(row.flag("double_reward")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

GameDRDailyReward::GameDRDailyReward(ConfigRowReader& row)
    : id(row.number("id")),
      page(row.number("page")),
      gain_amount(row.number("gain_amount")),
      double_reward(row.flag("double_reward")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

GameDRIap::GameDRIap(ConfigRowReader& row)
    : id(row.text("id")),
      iap_type(row.number("iap_type")),
      price(row.text("price")),
      extral(row.text("extral")),
      items(row.list<ItemItemExchange>("items", REWARD_ITEMS)),
      diamond(row.number("diamond")),
      gold(row.number("gold")),
      pieces(row.number("pieces")),
      buyType(row.number("buyType")),
      usetype(row.number("usetype")) {}

GameDRPartrol::GameDRPartrol(ConfigRowReader& row)
    : id(row.number("id")),
      gold(row.number("gold")),
      exper(row.number("exper")),
      piece(row.number("piece")),
      diamond(row.number("diamond")) {}

GlobalDRGlobal::GlobalDRGlobal(ConfigRowReader& row)
    : TestMode(row.flag("TestMode")), DefaultDiamond(row.number("DefaultDiamond")) {}

GameDRMastery::GameDRMastery(ConfigRowReader& row)
    : id(row.number("id")),
      unlockLevel(row.number("unlockLevel")),
      quality(row.number("quality")),
      consume(row.list<ItemItemExchange>("consume", REWARD_ITEMS)),
      exchange(row.list<ItemItemExchange>("exchange", MASTERY_ITEMS)) {}

GameDRCharacter::GameDRCharacter(ConfigRowReader& row)
    : id(row.number("id")),
      key(row.text("key")),
      piece_id(row.id_in("piece_id", REWARD_ITEMS)),
      character_item_id(row.id_in("character_item_id", REWARD_ITEMS)),
      enemy_strength(row.number("enemy_strength")),
      active(row.flag("active")),
      name(row.text("name")),
      role_tag(row.text("role_tag")),
      role_quality(row.number("role_quality")),
      unlock_type(row.number("unlock_type")),
      default_(row.flag("default")),
      piece_weight(row.number("piece_weight")),
      gain_path(row.text("gain_path")),
      quality_pieces(row.numbers("quality_pieces")),
      quality_diamond(row.numbers("quality_diamond")) {}

GameDRCharacterLevel::GameDRCharacterLevel(ConfigRowReader& row)
    : id(row.number("id")), effects(row.list<Gamestat_effect>("effects")) {}

GameDRCharacterLevelCost::GameDRCharacterLevelCost(ConfigRowReader& row)
    : id(row.number("id")), gold(row.number("gold")) {}

GameDRGift::GameDRGift(ConfigRowReader& row)
    : id(row.number("id")),
      name(row.text("name")),
      rewardinfos(row.list<ItemItemExchange>("rewardinfos", REWARD_ITEMS)) {}

GameDRQuality::GameDRQuality(ConfigRowReader& row)
    : id(row.number("id")), effects(row.list<Gamestat_effect>("effects")) {}

GameDRChallenge::GameDRChallenge(ConfigRowReader& row)
    : id(row.number("id")),
      condition(row.nested<ItemItemExchange>("condition", CONDITION_ITEMS)),
      exchange(row.nested<ItemItemExchange>("exchange", REWARD_ITEMS)),
      navi(row.text("navi")) {}

GameDRTaskDaily::GameDRTaskDaily(ConfigRowReader& row)
    : id(row.number("id")),
      condition(row.nested<ItemItemExchange>("condition", CONDITION_ITEMS)),
      exchange(row.nested<ItemItemExchange>("exchange", REWARD_ITEMS)),
      point(row.number("point")),
      special(row.flag("special")),
      navi(row.text("navi")) {}

GameDRTaskDailyReward::GameDRTaskDailyReward(ConfigRowReader& row)
    : id(row.number("id")),
      point(row.number("point")),
      double_reward(row.flag("double_reward")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

GameDRShopChest::GameDRShopChest(ConfigRowReader& row)
    : id(row.number("id")),
      reward_infos(row.list<Chest_reward>("reward_infos")),
      open_times(row.number("open_times")),
      cost_currency(row.id_in("cost_currency", REWARD_ITEMS)),
      price(row.number("price")) {}

GameDRDifficulty::GameDRDifficulty(ConfigRowReader& row)
    : id(row.number("id")),
      difficulty(row.number("difficulty")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

GameDRGoldIap::GameDRGoldIap(ConfigRowReader& row)
    : id(row.number("id")),
      price(row.number("price")),
      gold(row.number("gold")),
      buyType(row.number("buyType")) {}

GameDRRoleIap::GameDRRoleIap(ConfigRowReader& row)
    : id(row.number_or_text("id")),
      price(row.numbers("price")),
      roleid(row.id_in("roleid", CHARACTERS)),
      rewardid(row.id_in("rewardid", REWARD_ITEMS)),
      num(row.numbers("num")),
      buyType(row.number("buyType")) {}

GameDRDiamondGainRolePercent::GameDRDiamondGainRolePercent(ConfigRowReader& row)
    : id(row.number("id")), percent(row.number("percent")) {}

GameDRRedPoint::GameDRRedPoint(ConfigRowReader& row)
    : id(row.number("id")), key_map(row.text("key_map")) {}

GameDRFund::GameDRFund(ConfigRowReader& row)
    : id(row.number("id")),
      level(row.number("level")),
      free(row.list<ItemItemExchange>("free", REWARD_ITEMS)),
      fund_1(row.list<ItemItemExchange>("fund_1", REWARD_ITEMS)),
      fund_2(row.list<ItemItemExchange>("fund_2", REWARD_ITEMS)) {}

GameDRGameZone::GameDRGameZone(ConfigRowReader& row)
    : id(row.number("id")),
      type(row.number("type")),
      drop_rate(row.number("drop_rate")),
      map_enemies(row.text("map_enemies")),
      map_name(row.text("map_name")),
      waves(row.list<Gamegame_wave>("waves")) {}

GameDRWaveGroup::GameDRWaveGroup(ConfigRowReader& row)
    : id(row.number("id")),
      spawn_chance(row.number("spawn_chance")),
      spawn_timing(row.number("spawn_timing")),
      repeating(row.number("repeating")),
      repeating_interval(row.number("repeating_interval")),
      reduce_repeating_interval(row.number("reduce_repeating_interval")),
      min_repeating_interval(row.number("min_repeating_interval")),
      area(row.number("area")),
      spawn_edge_of_map(row.flag("spawn_edge_of_map")),
      spawn_dist_away_from_edges(row.number("spawn_dist_away_from_edges")),
      wave_units_data(row.ids_in("wave_units_data", WAVE_UNITS)),
      is_boss(row.flag("is_boss")),
      is_elite(row.flag("is_elite")),
      is_neutral(row.flag("is_neutral")),
      min_difficulty(row.number("min_difficulty")) {}

GameDRWaveUnit::GameDRWaveUnit(ConfigRowReader& row)
    : id(row.number("id")),
      type(row.number("type")),
      unit_space(row.text("unit_space")),
      min_number(row.number("min_number")),
      max_number(row.number("max_number")),
      space_chance(row.number("space_chance")),
      health(row.number("health")),
      health_increase_each_wave(row.number("health_increase_each_wave")),
      speed(row.number("speed")),
      speed_randomization(row.number("speed_randomization")),
      damage(row.number("damage")),
      damage_increase_each_wave(row.number("damage_increase_each_wave")),
      attack_cd(row.number("attack_cd")),
      value(row.number("value")),
      gold_spread(row.number("gold_spread")),
      can_drop_consumables(row.number("can_drop_consumables")),
      base_drop_chance(row.number("base_drop_chance")),
      item_drop_chance(row.number("item_drop_chance")),
      armor(row.number("armor")),
      armor_increase_each_wave(row.number("armor_increase_each_wave")) {}

GameDRSevenDay::GameDRSevenDay(ConfigRowReader& row)
    : id(row.number("id")),
      day(row.number("day")),
      condition(row.nested<ItemItemExchange>("condition", CONDITION_ITEMS)),
      point(row.number("point")),
      exchange(row.nested<ItemItemExchange>("exchange", REWARD_ITEMS)),
      navi(row.text("navi")) {}

GameDRSevenDayReward::GameDRSevenDayReward(ConfigRowReader& row)
    : id(row.number("id")),
      point(row.number("point")),
      exchange(row.list<ItemItemExchange>("exchange", REWARD_ITEMS)) {}

GameDRGameZoneReward::GameDRGameZoneReward(ConfigRowReader& row)
    : id(row.id_in("id", ZONES)), rewards(row.list<Gamezone_reward>("rewards")) {}

GameDRChallengeTier::GameDRChallengeTier(ConfigRowReader& row)
    : id(row.number("id")), weights(row.numbers("weights")) {}

}  // namespace game
