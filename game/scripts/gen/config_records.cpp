#include "game/scripts/gen/config_records.h"

namespace game {

// Each constructor takes its members in declaration order, one key each.

ItemItemExchange::ItemItemExchange(ConfigRowReader& row)
    : id(row.plain("id")), num(row.plain("num")) {}

Gamestat_effect::Gamestat_effect(ConfigRowReader& row)
    : effect_file(row.plain("effect_file")),
      key(row.plain("key")),
      key_value(row.plain("key_value")),
      text_key(row.plain("text_key")),
      effect_sign(row.plain("effect_sign")),
      replace_file(row.plain("replace_file")) {}

Chest_reward::Chest_reward(ConfigRowReader& row)
    : rewardid(row.plain("rewardid")),
      weight(row.plain("weight")),
      mincount(row.plain("mincount")),
      maxcount(row.plain("maxcount")) {}

Gamegame_wave::Gamegame_wave(ConfigRowReader& row)
    : wave_index(row.plain("wave_index")),
      wave_duration(row.plain("wave_duration")),
      max_enemies(row.plain("max_enemies")),
      groups(row.plain("groups")) {}

Gamezone_reward::Gamezone_reward(ConfigRowReader& row)
    : total_index(row.plain("total_index")),
      index(row.plain("index")),
      is_last_wave(row.plain("is_last_wave")),
      wave(row.plain("wave")),
      rewards(row.list<ItemItemExchange>("rewards")) {}

ItemItem::ItemItem(ConfigRowReader& row)
    : id(row.plain("id")),
      name(row.plain("name")),
      desc(row.plain("desc")),
      price(row.plain("price")),
      upgrade_to_item_id(row.plain("upgrade_to_item_id")),
      expire_time(row.optional("expire_time")),
      batch_useable(row.plain("batch_useable")),
      quality(row.plain("quality")),
      exchange_stream(row.nested<ItemItemExchange>("exchange_stream")),
      exchange_list(row.list<ItemItemExchange>("exchange_list")),
      exchange_column(row.nested<ItemItemExchange>("exchange_column")) {}

ItemMasteryItem::ItemMasteryItem(ConfigRowReader& row)
    : id(row.plain("id")),
      in_game(row.plain("in_game")),
      mastery_name_key(row.plain("mastery_name_key")),
      mastery_icon_key(row.plain("mastery_icon_key")),
      mastery_desc_key(row.plain("mastery_desc_key")),
      mastery_type(row.plain("mastery_type")) {}

ItemRewardItem::ItemRewardItem(ConfigRowReader& row)
    : id(row.plain("id")),
      name(row.plain("name")),
      icon_key(row.plain("icon_key")),
      quality(row.plain("quality")),
      param(row.plain("param")) {}

ItemConditionItem::ItemConditionItem(ConfigRowReader& row)
    : id(row.plain("id")),
      key(row.plain("key")),
      name(row.plain("name")),
      desc(row.plain("desc")),
      extra(row.plain("extra")) {}

GameDRDaily::GameDRDaily(ConfigRowReader& row)
    : id(row.plain("id")),
      dayNo(row.plain("dayNo")),
      novice(row.plain("novice")),
      gain_amount(row.plain("gain_amount")),
      double_reward(row.plain("double_reward")),
      exchange(row.list<ItemItemExchange>("exchange")) {}

GameDRDailyReward::GameDRDailyReward(ConfigRowReader& row)
    : id(row.plain("id")),
      page(row.plain("page")),
      gain_amount(row.plain("gain_amount")),
      double_reward(row.plain("double_reward")),
      exchange(row.list<ItemItemExchange>("exchange")) {}

GameDRIap::GameDRIap(ConfigRowReader& row)
    : id(row.plain("id")),
      iap_type(row.plain("iap_type")),
      price(row.plain("price")),
      extral(row.plain("extral")),
      items(row.list<ItemItemExchange>("items")),
      diamond(row.plain("diamond")),
      gold(row.plain("gold")),
      pieces(row.plain("pieces")),
      buyType(row.plain("buyType")),
      usetype(row.plain("usetype")) {}

GameDRPartrol::GameDRPartrol(ConfigRowReader& row)
    : id(row.plain("id")),
      gold(row.plain("gold")),
      exper(row.plain("exper")),
      piece(row.plain("piece")),
      diamond(row.plain("diamond")) {}

GlobalDRGlobal::GlobalDRGlobal(ConfigRowReader& row)
    : TestMode(row.plain("TestMode")), DefaultDiamond(row.plain("DefaultDiamond")) {}

GameDRMastery::GameDRMastery(ConfigRowReader& row)
    : id(row.plain("id")),
      unlockLevel(row.plain("unlockLevel")),
      quality(row.plain("quality")),
      consume(row.list<ItemItemExchange>("consume")),
      exchange(row.list<ItemItemExchange>("exchange")) {}

GameDRCharacter::GameDRCharacter(ConfigRowReader& row)
    : id(row.plain("id")),
      key(row.plain("key")),
      piece_id(row.plain("piece_id")),
      character_item_id(row.plain("character_item_id")),
      enemy_strength(row.plain("enemy_strength")),
      active(row.plain("active")),
      name(row.plain("name")),
      role_tag(row.plain("role_tag")),
      role_quality(row.plain("role_quality")),
      unlock_type(row.plain("unlock_type")),
      default_(row.plain("default")),
      piece_weight(row.plain("piece_weight")),
      gain_path(row.plain("gain_path")),
      quality_pieces(row.plain("quality_pieces")),
      quality_diamond(row.plain("quality_diamond")) {}

GameDRCharacterLevel::GameDRCharacterLevel(ConfigRowReader& row)
    : id(row.plain("id")), effects(row.list<Gamestat_effect>("effects")) {}

GameDRCharacterLevelCost::GameDRCharacterLevelCost(ConfigRowReader& row)
    : id(row.plain("id")), gold(row.plain("gold")) {}

GameDRGift::GameDRGift(ConfigRowReader& row)
    : id(row.plain("id")),
      name(row.plain("name")),
      rewardinfos(row.list<ItemItemExchange>("rewardinfos")) {}

GameDRQuality::GameDRQuality(ConfigRowReader& row)
    : id(row.plain("id")), effects(row.list<Gamestat_effect>("effects")) {}

GameDRChallenge::GameDRChallenge(ConfigRowReader& row)
    : id(row.plain("id")),
      condition(row.nested<ItemItemExchange>("condition")),
      exchange(row.nested<ItemItemExchange>("exchange")),
      navi(row.plain("navi")) {}

GameDRTaskDaily::GameDRTaskDaily(ConfigRowReader& row)
    : id(row.plain("id")),
      condition(row.nested<ItemItemExchange>("condition")),
      exchange(row.nested<ItemItemExchange>("exchange")),
      point(row.plain("point")),
      special(row.plain("special")),
      navi(row.plain("navi")) {}

GameDRTaskDailyReward::GameDRTaskDailyReward(ConfigRowReader& row)
    : id(row.plain("id")),
      point(row.plain("point")),
      double_reward(row.plain("double_reward")),
      exchange(row.list<ItemItemExchange>("exchange")) {}

GameDRShopChest::GameDRShopChest(ConfigRowReader& row)
    : id(row.plain("id")),
      reward_infos(row.list<Chest_reward>("reward_infos")),
      open_times(row.plain("open_times")),
      cost_currency(row.plain("cost_currency")),
      price(row.plain("price")) {}

GameDRDifficulty::GameDRDifficulty(ConfigRowReader& row)
    : id(row.plain("id")),
      difficulty(row.plain("difficulty")),
      exchange(row.list<ItemItemExchange>("exchange")) {}

GameDRGoldIap::GameDRGoldIap(ConfigRowReader& row)
    : id(row.plain("id")),
      price(row.plain("price")),
      gold(row.plain("gold")),
      buyType(row.plain("buyType")) {}

GameDRRoleIap::GameDRRoleIap(ConfigRowReader& row)
    : id(row.plain("id")),
      price(row.plain("price")),
      roleid(row.plain("roleid")),
      rewardid(row.plain("rewardid")),
      num(row.plain("num")),
      buyType(row.plain("buyType")) {}

GameDRDiamondGainRolePercent::GameDRDiamondGainRolePercent(ConfigRowReader& row)
    : id(row.plain("id")), percent(row.plain("percent")) {}

GameDRRedPoint::GameDRRedPoint(ConfigRowReader& row)
    : id(row.plain("id")), key_map(row.plain("key_map")) {}

GameDRFund::GameDRFund(ConfigRowReader& row)
    : id(row.plain("id")),
      level(row.plain("level")),
      free(row.list<ItemItemExchange>("free")),
      fund_1(row.list<ItemItemExchange>("fund_1")),
      fund_2(row.list<ItemItemExchange>("fund_2")) {}

GameDRGameZone::GameDRGameZone(ConfigRowReader& row)
    : id(row.plain("id")),
      type(row.plain("type")),
      drop_rate(row.plain("drop_rate")),
      map_enemies(row.plain("map_enemies")),
      map_name(row.plain("map_name")),
      waves(row.list<Gamegame_wave>("waves")) {}

GameDRWaveGroup::GameDRWaveGroup(ConfigRowReader& row)
    : id(row.plain("id")),
      spawn_chance(row.plain("spawn_chance")),
      spawn_timing(row.plain("spawn_timing")),
      repeating(row.plain("repeating")),
      repeating_interval(row.plain("repeating_interval")),
      reduce_repeating_interval(row.plain("reduce_repeating_interval")),
      min_repeating_interval(row.plain("min_repeating_interval")),
      area(row.plain("area")),
      spawn_edge_of_map(row.plain("spawn_edge_of_map")),
      spawn_dist_away_from_edges(row.plain("spawn_dist_away_from_edges")),
      wave_units_data(row.plain("wave_units_data")),
      is_boss(row.plain("is_boss")),
      is_elite(row.plain("is_elite")),
      is_neutral(row.plain("is_neutral")),
      min_difficulty(row.plain("min_difficulty")) {}

GameDRWaveUnit::GameDRWaveUnit(ConfigRowReader& row)
    : id(row.plain("id")),
      type(row.plain("type")),
      unit_space(row.plain("unit_space")),
      min_number(row.plain("min_number")),
      max_number(row.plain("max_number")),
      space_chance(row.plain("space_chance")),
      health(row.plain("health")),
      health_increase_each_wave(row.plain("health_increase_each_wave")),
      speed(row.plain("speed")),
      speed_randomization(row.plain("speed_randomization")),
      damage(row.plain("damage")),
      damage_increase_each_wave(row.plain("damage_increase_each_wave")),
      attack_cd(row.plain("attack_cd")),
      value(row.plain("value")),
      gold_spread(row.plain("gold_spread")),
      can_drop_consumables(row.plain("can_drop_consumables")),
      base_drop_chance(row.plain("base_drop_chance")),
      item_drop_chance(row.plain("item_drop_chance")),
      armor(row.plain("armor")),
      armor_increase_each_wave(row.plain("armor_increase_each_wave")) {}

GameDRSevenDay::GameDRSevenDay(ConfigRowReader& row)
    : id(row.plain("id")),
      day(row.plain("day")),
      condition(row.nested<ItemItemExchange>("condition")),
      point(row.plain("point")),
      exchange(row.nested<ItemItemExchange>("exchange")),
      navi(row.plain("navi")) {}

GameDRSevenDayReward::GameDRSevenDayReward(ConfigRowReader& row)
    : id(row.plain("id")),
      point(row.plain("point")),
      exchange(row.list<ItemItemExchange>("exchange")) {}

GameDRGameZoneReward::GameDRGameZoneReward(ConfigRowReader& row)
    : id(row.plain("id")), rewards(row.list<Gamezone_reward>("rewards")) {}

GameDRChallengeTier::GameDRChallengeTier(ConfigRowReader& row)
    : id(row.plain("id")), weights(row.plain("weights")) {}

}  // namespace game
