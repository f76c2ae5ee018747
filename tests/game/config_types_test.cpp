// The configuration record module: construction order, ids, typed values, nested records and
// the line that names a broken table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/scripts/gen/types.h"
#include "support/config_table_names.h"
#include "support/fake_config_loader.h"

namespace {

using FakeLoader = test_support::FakeConfigLoader;

// Whether a table can be asked for a row by a key of that type.
template <class Table, class Key>
concept finds_by = requires(const Table& table, Key key) {
    // Only checks that the call compiles. Because Table and Key are template parameters, an
    // unsupported key type makes the concept false instead of stopping the build.
    table.get(key);
};

// %ID% stands outside quotes, so whatever replaces it is read as raw JSON. The piece and item ids
// are the same in each row made from this text, and the ConfigIds fixture holds reward rows for
// both.
constexpr const char* CHARACTER_ROW =
    R"({"id": %ID%, "key": "character_tinker", "piece_id": 31000, "character_item_id": 41000,
        "enemy_strength": 0, "active": true, "name": "CHARACTER_TINKER", "role_tag": "Starter",
        "role_quality": 1, "unlock_type": 0, "default": true, "piece_weight": 10,
        "gain_path": "", "quality_pieces": [1, 2, 3, 4, 5], "quality_diamond": [0, 0, 0, 0, 0]})";

std::string character_row(const std::string& id) {
    std::string row = CHARACTER_ROW;
    // 4 is the length of "%ID%". Only the first occurrence is replaced, so the row text must
    // contain exactly one.
    row.replace(row.find("%ID%"), 4, id);
    return row;
}

// A JSON array of the given row texts.
std::string array_of(const std::vector<std::string>& rows) {
    std::string out = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        // The separator goes before each row except the first, so one row gives "[row]", two give
        // "[row, row]" and an empty vector gives "[]", which is still a valid table.
        if (i) out.append(", ");
        out.append(rows[i]);
    }
    return out.append("]");
}

// No table is set, so the fake loader's own default texts must all load. A default that failed
// would stop the build early and leave the list of asked names short.
TEST(ConfigTypes, AsksForEveryTableOnceInTheModulesOrder) {
    FakeLoader loader;
    game::Types types(loader);
    EXPECT_FALSE(types.error());
    // Comparing the whole sequences catches a missing table, a table asked for twice and a changed
    // order alike.
    EXPECT_EQ(loader.asked, test_support::config_table_names());
}

// Id 4 stands in rows 1 and 3. The list keeps all three rows in file order, while the map has two
// entries, 4 and 5, with 4 leading to the third row.
TEST(ConfigTypes, KeepsBothRowsOfOneIdInTheListAndTheLaterInTheMap) {
    FakeLoader loader;
    loader.set("game_dtredpoint", R"([{"id": 4, "key_map": "main,shop"},
                                      {"id": 5, "key_map": "main,fund"},
                                      {"id": 4, "key_map": "main,talent"}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    const auto& list = types.DTRedPoint.get_data_list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].key_map, "main,shop");
    EXPECT_EQ(list[2].key_map, "main,talent");
    EXPECT_EQ(types.DTRedPoint.get_data_map().size(), 2u);
    // Addresses are compared, not contents: lookups hand out pointers into the list itself. Moving
    // the list's storage after the map has been filled would therefore leave those pointers
    // dangling.
    EXPECT_EQ(types.DTRedPoint.get(4), &list[2]);
    EXPECT_EQ(types.DTRedPoint.get_data_map().at(4), &list[2]);
}

// Ids are whole numbers, looked up as such: neither a real nor a text can be asked for.
static_assert(finds_by<game::GameDTCharacter, int64_t>);
// A double converts implicitly to int64_t, so a plain get(int64_t) would accept one and cut off
// its fraction. This holds only while the table rejects other arithmetic key types explicitly.
static_assert(!finds_by<game::GameDTCharacter, double>);
static_assert(!finds_by<game::GameDTCharacter, std::string>);
static_assert(finds_by<game::GameDTIap, std::string>);
// The store table works the other way round: its ids are texts, and a number cannot be used to ask
// for a row.
static_assert(!finds_by<game::GameDTIap, int64_t>);

TEST(ConfigTypes, NumericIdsAreWholeNumbersWrittenWithOrWithoutAFraction) {
    FakeLoader loader;
    // The second id is written into the JSON as 10002.0. Its fraction is zero, so it is stored as
    // the integer 10002; an id such as 4.25 is refused, as the broken table cases show.
    loader.set("game_dtcharacter", array_of({character_row("10001"), character_row("10002.0")}));
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    const game::GameDRCharacter* tinker = types.DTCharacter.get(10001);
    ASSERT_NE(tinker, nullptr);
    EXPECT_EQ(tinker->id, 10001);
    EXPECT_EQ(tinker->piece_weight, 10);
    EXPECT_EQ(tinker->quality_pieces, (std::vector<int64_t>{1, 2, 3, 4, 5}));
    ASSERT_NE(types.DTCharacter.get(10002), nullptr);
    EXPECT_EQ(types.DTCharacter.get(10002)->id, 10002);
    // An id without a row gives a null pointer and not an error, so callers must test the result
    // before using it.
    EXPECT_EQ(types.DTCharacter.get(10003), nullptr);
}

TEST(ConfigTypes, StoreTableIsKeyedByProductIdentifier) {
    FakeLoader loader;
    // The id column is a text here, and the row also holds an iap_type of 2, which the last check
    // of this test relies on.
    loader.set("game_dtiap", R"([{"id": "com.morquell.games.kelb.dailypack", "iap_type": 2,
        "price": "$0.99", "extral": "", "items": [{"id": 11000, "num": 60}], "diamond": 60,
        "gold": 5000, "pieces": 5, "buyType": 1, "usetype": 1}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    const game::GameDRIap* pack = types.DTIap.get("com.morquell.games.kelb.dailypack");
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->items.size(), 1u);
    EXPECT_EQ(pack->items[0].id, 11000);
    EXPECT_EQ(pack->items[0].num, 60);
    EXPECT_EQ(pack->price, "$0.99");
    // 2 is the row's iap_type. Finding nothing shows that the id column alone is the key.
    EXPECT_EQ(types.DTIap.get("2"), nullptr);
}

TEST(ConfigTypes, MembersHoldTheirColumnsValues) {
    FakeLoader loader;
    loader.set("game_dtroleiap", R"([
        {"id": 6, "price": [40, 75], "roleid": 10002, "rewardid": 31001,
         "num": [5, 10], "buyType": 0},
        {"id": 7, "price": [40], "roleid": 10003, "rewardid": 31002, "num": [5], "buyType": 2}])");
    // The extra column is written as a text in the first row and as a bare number in the second;
    // both forms have to load into the same integer member.
    loader.set("item_tbconditionitem", R"([{"id": 72003, "key": "CHARACTER3_UNLOCKED",
        "name": "COND_CHARACTER_UNLOCK", "desc": "unlock", "extra": "10003"}, {"id": 1,
        "key": "LOGIN_COUNT", "name": "COND_LOGIN", "desc": "days", "extra": 0}])");
    loader.set("game_dtgamezone", R"([{"id": 4, "type": 0, "drop_rate": 0.85,
        "map_enemies": "scrap_yard", "map_name": "scrap_yard", "waves": [
          {"wave_index": 1, "wave_duration": 20.5, "max_enemies": 50, "groups": [11, 12]}]}])");
    game::Types types(loader);
    // The streamed message is evaluated only when the assertion fails, so error() is dereferenced
    // only when it holds something.
    ASSERT_FALSE(types.error()) << types.error()->line();
    const game::GameDRRoleIap* offer = types.DTRoleIap.get(6);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->buyType, 0);
    EXPECT_EQ(offer->roleid, 10002);
    EXPECT_EQ(offer->price, (std::vector<int64_t>{40, 75}));
    EXPECT_EQ(offer->num, (std::vector<int64_t>{5, 10}));
    // The second offer has one price and one count where the first has two of each: list lengths
    // may differ from row to row.
    EXPECT_NE(types.DTRoleIap.get(7), nullptr);
    // A character goal names its robot in a text; the number is read out of it.
    const game::ItemConditionItem* goal = types.TbConditionItem.get(72003);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->extra, 10003);
    EXPECT_EQ(goal->key, "CHARACTER3_UNLOCKED");
    // This goal's extra was written as the number 0, not as a text. A text that is not a whole
    // number, such as "robot", breaks the table instead.
    EXPECT_EQ(types.TbConditionItem.get(1)->extra, 0);
    // Reals keep their fractions.
    const game::GameDRGameZone* zone = types.DTGameZone.get(4);
    ASSERT_NE(zone, nullptr);
    // 0.85 has no exact binary form, so the comparison allows the few units of rounding that
    // EXPECT_DOUBLE_EQ permits.
    EXPECT_DOUBLE_EQ(zone->drop_rate, 0.85);
    ASSERT_EQ(zone->waves.size(), 1u);
    EXPECT_DOUBLE_EQ(zone->waves[0].wave_duration, 20.5);
    EXPECT_EQ(zone->waves[0].groups, (std::vector<int64_t>{11, 12}));
}

// A negative stat of a wave unit (the tables write -1) sets nothing, so that the unit keeps its
// own; 0 is a value like any other.
TEST(ConfigTypes, NegativeUnitStatsAreLeftUnset) {
    FakeLoader loader;
    // The four negative values differ on purpose: -1 for health and attack_cd, -3 for gold_spread
    // and -0.5 for base_drop_chance. A loader that looked only for -1 would pass the first two and
    // fail the others.
    loader.set("game_dtwaveunit", R"([{"id": 10010, "type": 1, "unit_space": "1",
        "min_number": 1, "max_number": 2, "space_chance": 1, "health": -1,
        "health_increase_each_wave": 2.5, "speed": 0, "speed_randomization": 30, "damage": 1,
        "damage_increase_each_wave": 0.6, "attack_cd": -1, "value": 1, "gold_spread": -3,
        "can_drop_consumables": 0, "base_drop_chance": -0.5, "item_drop_chance": 0.01,
        "armor": 0, "armor_increase_each_wave": 0}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error()) << types.error()->line();
    const game::GameDRWaveUnit* unit = types.DTWaveUnit.get(10010);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->health, std::nullopt);
    EXPECT_EQ(unit->attack_cd, std::nullopt);
    EXPECT_EQ(unit->gold_spread, std::nullopt);
    EXPECT_EQ(unit->base_drop_chance, std::nullopt);
    // An empty optional does not compare equal to a number, so these three checks would fail if 0
    // were treated as unset.
    EXPECT_EQ(unit->speed, 0);
    EXPECT_EQ(unit->can_drop_consumables, 0);
    EXPECT_EQ(unit->armor, 0);
    EXPECT_EQ(unit->health_increase_each_wave, 2.5);
    EXPECT_EQ(unit->item_drop_chance, 0.01);
}

TEST(ConfigTypes, ExpireTimeMayBeAbsentOrNull) {
    FakeLoader loader;
    // This is the tail shared by three rows. It closes the object with its own brace, so each
    // prefix below has to open the object and end in a comma.
    const std::string rest = R"("name": "ITEM", "desc": "", "price": 0, "upgrade_to_item_id": 0,
        "batch_useable": true, "quality": 1, "exchange_stream": {"id": 15000, "num": 1},
        "exchange_list": [], "exchange_column": {"id": 15000, "num": 2}})";
    loader.set("item_tbitem",
               array_of({R"({"id": 1, )" + rest, R"({"id": 2, "expire_time": null, )" + rest,
                         R"({"id": 3, "expire_time": 86400, )" + rest}));
    game::Types types(loader);
    ASSERT_FALSE(types.error()) << types.error()->line();
    // A missing key and an explicit null both leave the member empty, whereas a text such as
    // "soon" or a fraction such as 0.5 breaks the table.
    EXPECT_EQ(types.TbItem.get(1)->expire_time, std::nullopt);
    EXPECT_EQ(types.TbItem.get(2)->expire_time, std::nullopt);
    EXPECT_EQ(types.TbItem.get(3)->expire_time, 86400);
    EXPECT_TRUE(types.TbItem.get(1)->exchange_list.empty());
    EXPECT_EQ(types.TbItem.get(1)->exchange_column.num, 2);
}

// Covers emptiness at two levels: a table with no rows at all, and a row whose nested list has no
// entries. Neither counts as an error.
TEST(ConfigTypes, EmptyTablesAndEmptyNestedListsLoad) {
    FakeLoader loader;
    loader.set("game_dtshopchest", R"([{"id": 110, "reward_infos": [], "open_times": 10,
        "cost_currency": 10000, "price": 54000}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    EXPECT_TRUE(types.DTWaveUnit.get_data_list().empty());
    EXPECT_TRUE(types.DTWaveUnit.get_data_map().empty());
    // A lookup in a table without rows gives null, just as an unknown id does in a filled one.
    EXPECT_EQ(types.DTWaveUnit.get(1), nullptr);
    const game::GameDRShopChest* chest = types.DTShopChest.get(110);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->reward_infos.empty());
    EXPECT_EQ(chest->open_times, 10);
}

TEST(ConfigTypes, NestedRecordsAndListsAreBuiltInOrder) {
    FakeLoader loader;
    // The waves are given with wave_index 9 before 1, and the first wave names group 11 twice. A
    // loader that sorted the waves or dropped repeated groups would fail the checks below.
    loader.set("game_dtgamezone", R"([{"id": 4, "type": 0, "drop_rate": 0.5,
        "map_enemies": "scrap_yard", "map_name": "scrap_yard", "waves": [
          {"wave_index": 9, "wave_duration": 20, "max_enemies": 50, "groups": [11, 11, 12]},
          {"wave_index": 1, "wave_duration": 90, "max_enemies": 80, "groups": [13]}]}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    const game::GameDRGameZone* zone = types.DTGameZone.get(4);
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(zone->waves.size(), 2u);
    EXPECT_EQ(zone->waves[0].groups.size(), 3u);
    EXPECT_EQ(zone->waves[0].groups, (std::vector<int64_t>{11, 11, 12}));
    // wave_duration is written as the whole number 90 and read as a real: a real column accepts
    // numbers without a fraction, though a whole-number column refuses one with a fraction.
    EXPECT_EQ(zone->waves[1].wave_duration, 90.0);
}

TEST(ConfigTypes, GlobalTableGivesItsOneRow) {
    FakeLoader loader;
    // Both values are chosen for this test and read through accessors on the table itself; there
    // is no id to look up.
    loader.set("global_dtglobal", R"([{"TestMode": true, "DefaultDiamond": 300}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    EXPECT_TRUE(types.DTGlobal.TestMode());
    EXPECT_EQ(types.DTGlobal.DefaultDiamond(), 300);
    // The 2 counts the columns of the single row, TestMode and DefaultDiamond, not rows.
    EXPECT_EQ(types.DTGlobal.get_data().size(), 2u);
}

// What the line says for each way a table can be broken, and that the build stops there.
TEST(ConfigTypes, BrokenTablesAreNamedByFileRowAndKey) {
    // json replaces the full text of the table, and line is the complete message expected,
    // compared for equality.
    struct Case {
        const char* table;
        std::string json;
        std::string line;
    };
    // Rows count from 1 but entries of nested lists from 0, so "waves[1].groups" in row 2 is the
    // second wave of the second row. The id in brackets is left out when the row has none. Keys
    // are case-sensitive: unlocklevel does not stand for unlockLevel. An offending value is shown
    // as compact JSON and cut when long: the five gold amounts take 41 characters, of which 37 are
    // kept and followed by three dots, 40 in all.
    const std::vector<Case> cases = {
        {"global_dtglobal", R"([{"TestMode": false, "DefaultDiamond": 1},
                                {"TestMode": true, "DefaultDiamond": 2}])",
         "config: global_dtglobal.json: table mode=one, but size != 1"},
        {"global_dtglobal", "[]", "config: global_dtglobal.json: table mode=one, but size != 1"},
        {"global_dtglobal", R"([{"TestMode": false}])",
         "config: global_dtglobal.json row 1: key \"DefaultDiamond\" is missing"},
        {"game_dtmastery", R"([{"id": 3, "unlocklevel": 1, "quality": 1, "consume": [],
                               "exchange": []}])",
         "config: game_dtmastery.json row 1 (id 3): key \"unlockLevel\" is missing"},
        {"game_dtgamezone", R"([{"id": 1, "type": 0, "drop_rate": 1, "map_enemies": "a",
            "map_name": "a", "waves": []}, {"id": 2, "type": 0, "drop_rate": 1,
            "map_enemies": "a", "map_name": "a", "waves": [
              {"wave_index": 1, "wave_duration": 20, "max_enemies": 50, "groups": [1]},
              {"wave_index": 2, "wave_duration": 20, "max_enemies": 50}]}])",
         "config: game_dtgamezone.json row 2 (id 2): key \"waves[1].groups\" is missing"},
        {"game_dtgamezonereward", R"([{"id": 1, "rewards": [{"total_index": 1, "index": 1,
            "is_last_wave": true, "wave": 20, "rewards": [{"id": 11000}]}]}])",
         "config: game_dtgamezonereward.json row 1 (id 1): key \"rewards[0].rewards[0].num\" "
         "is missing"},
        {"game_dtchallenge", R"([{"id": 5, "condition": 5, "exchange": {"id": 1, "num": 1},
                                  "navi": ""}])",
         "config: game_dtchallenge.json row 1 (id 5): key \"condition\" is not an object"},
        {"game_dtgift", R"([{"id": 1001, "name": "", "rewardinfos": {}}])",
         "config: game_dtgift.json row 1 (id 1001): key \"rewardinfos\" is not a list"},
        {"game_dtfund", R"([{"id": 1, "level": 3, "free": [3], "fund_1": [], "fund_2": []}])",
         "config: game_dtfund.json row 1 (id 1): key \"free[0]\" is not an object"},
        {"game_dtredpoint", R"([{"key_map": "main,shop"}])",
         "config: game_dtredpoint.json row 1: key \"id\" is missing"},
        {"item_tbrewarditem", "[1]", "config: item_tbrewarditem.json row 1: is not an object"},
        {"game_dtpartrol", "{}", "config: game_dtpartrol.json: holds no array of rows"},
        // Values of the wrong type: plain keys, then keys of nested records and lists.
        {"game_dtdifficulty", R"([{"id": 1, "difficulty": "one", "exchange": []}])",
         "config: game_dtdifficulty.json row 1 (id 1): key \"difficulty\" is not a number: "
         "\"one\""},
        {"game_dtredpoint", R"([{"id": 1, "key_map": "main"}, {"id": 2, "key_map": 7}])",
         "config: game_dtredpoint.json row 2 (id 2): key \"key_map\" is not a text: 7"},
        {"game_dttaskdailyreward", R"([{"id": 1, "point": 20, "double_reward": 1,
                                        "exchange": []}])",
         "config: game_dttaskdailyreward.json row 1 (id 1): key \"double_reward\" is not true or "
         "false: 1"},
        {"game_dtroleiap", R"([{"id": [1], "price": [], "roleid": 1, "rewardid": 1, "num": [],
                                "buyType": 2}])",
         "config: game_dtroleiap.json row 1 (id [1]): key \"id\" is not a number: [1]"},
        {"game_dtroleiap", R"([{"id": "offer_a", "price": [], "roleid": 1, "rewardid": 1,
                                "num": [], "buyType": 2}])",
         "config: game_dtroleiap.json row 1 (id offer_a): key \"id\" is not a number: "
         "\"offer_a\""},
        {"item_tbconditionitem", R"([{"id": 72003, "key": "K", "name": "", "desc": "",
                                      "extra": "robot"}])",
         "config: item_tbconditionitem.json row 1 (id 72003): key \"extra\" is not a whole number "
         "or a text of one: \"robot\""},
        {"game_dtgoldiap", R"([{"id": 1, "price": 10, "gold": {"amount": 1000}, "buyType": 0}])",
         "config: game_dtgoldiap.json row 1 (id 1): key \"gold\" is not a number: "
         "{\"amount\":1000}"},
        {"game_dtpartrol", R"([{"id": 1, "gold": [1000000, 2000000, 3000000, 4000000, 5000000],
                               "exper": 1, "piece": 1, "diamond": 1}])",
         "config: game_dtpartrol.json row 1 (id 1): key \"gold\" is not a number: "
         "[1000000,2000000,3000000,4000000,5000..."},
        {"global_dtglobal", R"([{"TestMode": false, "DefaultDiamond": "many"}])",
         "config: global_dtglobal.json row 1: key \"DefaultDiamond\" is not a number: \"many\""},
        {"item_tbitem", R"([{"id": 1, "name": "", "desc": "", "price": 0, "upgrade_to_item_id": 0,
            "expire_time": "soon", "batch_useable": true, "quality": 1,
            "exchange_stream": {"id": 1, "num": 1}, "exchange_list": [],
            "exchange_column": {"id": 1, "num": 1}}])",
         "config: item_tbitem.json row 1 (id 1): key \"expire_time\" is not a number: \"soon\""},
        {"game_dtchallenge", R"([{"id": 5, "condition": {"id": 5, "num": "lots"},
                                  "exchange": {"id": 1, "num": 1}, "navi": ""}])",
         "config: game_dtchallenge.json row 1 (id 5): key \"condition.num\" is not a number: "
         "\"lots\""},
        {"game_dtgift", R"([{"id": 1001, "name": "", "rewardinfos": [{"id": 11000, "num": 1},
                                                                     {"id": "gold", "num": 1}]}])",
         "config: game_dtgift.json row 1 (id 1001): key \"rewardinfos[1].id\" is not a number: "
         "\"gold\""},
        {"game_dtgamezonereward", R"([{"id": 1, "rewards": [{"total_index": 1, "index": 1,
            "is_last_wave": "no", "wave": 20, "rewards": []}]}])",
         "config: game_dtgamezonereward.json row 1 (id 1): key \"rewards[0].is_last_wave\" is not "
         "true or false: \"no\""},
        {"game_dtroleiap", R"([{"id": 1, "price": [40, "75"], "roleid": 1, "rewardid": 1,
                                "num": [], "buyType": 2}])",
         "config: game_dtroleiap.json row 1 (id 1): key \"price[1]\" is not a number: \"75\""},
        // A fraction where the game counts in whole numbers: a count, an id, a list entry.
        {"game_dtdifficulty", R"([{"id": 1, "difficulty": 1.5, "exchange": []}])",
         "config: game_dtdifficulty.json row 1 (id 1): key \"difficulty\" is not a whole "
         "number: 1.5"},
        {"game_dtredpoint", R"([{"id": 4.25, "key_map": "main"}])",
         "config: game_dtredpoint.json row 1 (id 4.25): key \"id\" is not a whole number: 4.25"},
        {"game_dtgift", R"([{"id": 1001, "name": "", "rewardinfos": [{"id": 11000.5, "num": 1}]}])",
         "config: game_dtgift.json row 1 (id 1001): key \"rewardinfos[0].id\" is not a whole "
         "number: 11000.5"},
        {"game_dtroleiap", R"([{"id": 1, "price": [40, 7.5], "roleid": 1, "rewardid": 1,
                                "num": [], "buyType": 2}])",
         "config: game_dtroleiap.json row 1 (id 1): key \"price[1]\" is not a whole number: 7.5"},
        {"item_tbitem", R"([{"id": 1, "name": "", "desc": "", "price": 0, "upgrade_to_item_id": 0,
            "expire_time": 0.5, "batch_useable": true, "quality": 1,
            "exchange_stream": {"id": 1, "num": 1}, "exchange_list": [],
            "exchange_column": {"id": 1, "num": 1}}])",
         "config: item_tbitem.json row 1 (id 1): key \"expire_time\" is not a whole number: 0.5"},
        {"game_dtgamezone", R"([{"id": 1, "type": 0, "drop_rate": 1, "map_enemies": "a",
            "map_name": "a", "waves": [{"wave_index": 1, "wave_duration": 20, "max_enemies": 50,
                                        "groups": 100101}]}])",
         "config: game_dtgamezone.json row 1 (id 1): key \"waves[0].groups\" is not a list"},
        {"game_dtquality", R"([{"id": 1000101, "effects": [{"effect_file": "", "key": "stat_luck",
            "key_value": null, "text_key": "", "effect_sign": 3, "replace_file": ""}]}])",
         "config: game_dtquality.json row 1 (id 1000101): key \"effects[0].key_value\" is not a "
         "number: null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // A fresh loader for each case keeps the previous case's broken text out and starts the
        // record of asked tables empty, which the last check of the loop needs.
        FakeLoader loader;
        loader.set(c.table, c.json);
        game::Types types(loader);
        // Guards the dereference on the next line. A failure here leaves the whole test, so the
        // remaining cases do not run.
        ASSERT_TRUE(types.error());
        EXPECT_EQ(types.error()->line(), c.line);
        // No case breaks this table itself, so its not being asked for shows that the build
        // stopped earlier. The check means this only while the table stays last in the module's
        // order.
        EXPECT_FALSE(loader.was_asked("game_dtchallengetier"));  // the last table
    }
}

// A small consistent set of tables: every id a row names has its row. Each case breaks one id.
class ConfigIds : public ::testing::Test {
protected:
    // The tables depend on each other, so changing an id in one means changing it wherever it is
    // named. The AnIdNamingNoRow cases also start from this set and replace one table each.
    ConfigIds() {
        // The param of the pieces and robot rows names character 10001. The gold row's param of 0
        // names no character and must not be reported.
        loader_.set("item_tbrewarditem", R"([
            {"id": 10000, "name": "REWARD_GOLD", "icon_key": "", "quality": 1, "param": 0},
            {"id": 31000, "name": "PIECES", "icon_key": "", "quality": 2, "param": 10001},
            {"id": 41000, "name": "ROBOT", "icon_key": "", "quality": 2, "param": 10001}])");
        // Goal 5 has no counterpart among the reward items, which lets a case below use 5 as an id
        // that is right for a condition and wrong for an exchange.
        loader_.set("item_tbconditionitem", R"([
            {"id": 5, "key": "ENEMY", "name": "COND", "desc": "", "extra": 0}])");
        loader_.set("item_tbmasteryitem", R"([{"id": 1, "in_game": true, "mastery_name_key": "",
            "mastery_icon_key": "", "mastery_desc_key": "", "mastery_type": "stat_max_hp"}])");
        loader_.set("game_dtcharacter", array_of({character_row("10001")}));
        // One row points into two tables: consume ids are reward items and exchange ids are
        // mastery items, although both lists have entries of the same shape.
        loader_.set("game_dtmastery", R"([{"id": 1, "unlockLevel": 1, "quality": 1,
            "consume": [{"id": 10000, "num": 300}], "exchange": [{"id": 1, "num": 1}]}])");
        loader_.set("game_dtchallenge", R"([{"id": 1, "condition": {"id": 5, "num": 100},
            "exchange": {"id": 10000, "num": 10}, "navi": ""}])");
        loader_.set("game_dtroleiap", R"([{"id": 1, "price": [40], "roleid": 10001,
            "rewardid": 31000, "num": [5], "buyType": 2}])");
        // Starts a chain of references: zone 1 names group 100101, the group names unit 10010, and
        // the two tables set next hold those rows.
        loader_.set("game_dtgamezone", zone({100101}));
        loader_.set("game_dtwavegroup", R"([{"id": 100101, "spawn_chance": 1, "spawn_timing": 0,
            "repeating": 0, "repeating_interval": 3, "reduce_repeating_interval": 0,
            "min_repeating_interval": 1, "area": -1, "spawn_edge_of_map": false,
            "spawn_dist_away_from_edges": 0, "wave_units_data": [10010], "is_boss": false,
            "is_elite": false, "is_neutral": false, "min_difficulty": 0}])");
        loader_.set("game_dtwaveunit", R"([{"id": 10010, "type": 1, "unit_space": "1",
            "min_number": 1, "max_number": 2, "space_chance": 1, "health": 4,
            "health_increase_each_wave": 2, "speed": 240, "speed_randomization": 30, "damage": 1,
            "damage_increase_each_wave": 0.6, "attack_cd": -1, "value": 1, "gold_spread": 0,
            "can_drop_consumables": 1, "base_drop_chance": 0.01, "item_drop_chance": 0.01,
            "armor": 0, "armor_increase_each_wave": 0}])");
        // The row's own id is a reference as well: reward row 1 belongs to zone 1, so a reward row
        // whose id has no zone is reported.
        loader_.set("game_dtgamezonereward", R"([{"id": 1, "rewards": [{"total_index": 1,
            "index": 1, "is_last_wave": false, "wave": 5,
            "rewards": [{"id": 10000, "num": 800}]}]}])");
    }
    // Builds a one-zone, one-wave table with the given group ids, so that {100101, 100177} becomes
    // "groups": [100101, 100177]. It is static because it needs nothing from the fixture.
    static std::string zone(const std::vector<int>& groups) {
        std::string ids;
        for (int id : groups) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        return R"([{"id": 1, "type": 0, "drop_rate": 1, "map_enemies": "a", "map_name": "a",
                    "waves": [{"wave_index": 1, "wave_duration": 20, "max_enemies": 50,
                               "groups": [)" +
               ids + "]}]}]";
    }

    FakeLoader loader_;
};

TEST_F(ConfigIds, EveryNamedRowExists) {
    game::Types types(loader_);
    // Two separate results are checked: error() for a table whose text or values cannot be used,
    // unknown_id() for a well-formed table that names a row nobody has.
    EXPECT_FALSE(types.error());
    EXPECT_FALSE(types.unknown_id()) << types.unknown_id()->line();
}

// An id that names no row gives one line naming the row and key that hold it, in whichever table
// the key's rows are (a mastery row's exchange names talents, a challenge's condition names
// goals). The tables are all built all the same.
TEST_F(ConfigIds, AnIdNamingNoRowIsNamedByFileRowAndKey) {
    struct Case {
        const char* table;
        std::string json;
        std::string line;
    };
    // Some ids exist, but in the wrong table: 5 is a goal and not a reward item, 10000 is a reward
    // item and not a talent. The case that replaces item_tbrewarditem also drops rows 10000 and
    // 41000, which leaves ids in other tables without a row; its expected line holds only while
    // the param is reported ahead of those.
    const std::vector<Case> cases = {
        {"game_dtroleiap", R"([{"id": 1, "price": [40], "roleid": 10001, "rewardid": 31000,
            "num": [5], "buyType": 2}, {"id": 2, "price": [40], "roleid": 10099,
            "rewardid": 31000, "num": [5], "buyType": 2}])",
         "config: game_dtroleiap.json row 2 (id 2): key \"roleid\" is 10099, which names no row "
         "of game_dtcharacter.json"},
        {"item_tbrewarditem", R"([{"id": 31000, "name": "", "icon_key": "", "quality": 2,
            "param": 10002}])",
         "config: item_tbrewarditem.json row 1 (id 31000): key \"param\" is 10002, which names no "
         "row of game_dtcharacter.json"},
        {"game_dtchallenge", R"([{"id": 1, "condition": {"id": 6, "num": 100},
            "exchange": {"id": 10000, "num": 10}, "navi": ""}])",
         "config: game_dtchallenge.json row 1 (id 1): key \"condition.id\" is 6, which names no "
         "row of item_tbconditionitem.json"},
        {"game_dtchallenge", R"([{"id": 1, "condition": {"id": 5, "num": 100},
            "exchange": {"id": 5, "num": 10}, "navi": ""}])",
         "config: game_dtchallenge.json row 1 (id 1): key \"exchange.id\" is 5, which names no "
         "row of item_tbrewarditem.json"},
        {"game_dtmastery", R"([{"id": 1, "unlockLevel": 1, "quality": 1,
            "consume": [{"id": 10000, "num": 300}, {"id": 99999, "num": 400}],
            "exchange": [{"id": 1, "num": 1}]}])",
         "config: game_dtmastery.json row 1 (id 1): key \"consume[1].id\" is 99999, which names "
         "no row of item_tbrewarditem.json"},
        {"game_dtmastery", R"([{"id": 1, "unlockLevel": 1, "quality": 1,
            "consume": [{"id": 10000, "num": 300}], "exchange": [{"id": 10000, "num": 1}]}])",
         "config: game_dtmastery.json row 1 (id 1): key \"exchange[0].id\" is 10000, which names "
         "no row of item_tbmasteryitem.json"},
        {"game_dtgamezone", zone({100101, 100177}),
         "config: game_dtgamezone.json row 1 (id 1): key \"waves[0].groups[1]\" is 100177, which "
         "names no row of game_dtwavegroup.json"},
        {"game_dtgamezonereward", R"([{"id": 1, "rewards": [{"total_index": 1, "index": 1,
            "is_last_wave": false, "wave": 5, "rewards": [{"id": 10000, "num": 800},
                                                          {"id": 11000, "num": 30}]}]}])",
         "config: game_dtgamezonereward.json row 1 (id 1): key \"rewards[0].rewards[1].id\" is "
         "11000, which names no row of item_tbrewarditem.json"},
        {"game_dtgamezonereward", R"([{"id": 2, "rewards": []}])",
         "config: game_dtgamezonereward.json row 1 (id 2): key \"id\" is 2, which names no row of "
         "game_dtgamezone.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The copy keeps the consistent set in loader_ unchanged, so each case differs from it in
        // exactly one table.
        FakeLoader loader = loader_;
        loader.set(c.table, c.json);
        game::Types types(loader);
        // An id without a row must not count as a broken table, because a broken table stops the
        // build.
        EXPECT_FALSE(types.error());
        ASSERT_TRUE(types.unknown_id());
        EXPECT_EQ(types.unknown_id()->line(), c.line);
        // Each case leaves this table at least one row, so an empty list would mean that the build
        // had been cut short by the unknown id.
        EXPECT_NE(types.DTGameZoneReward.get_data_list().size(), 0u);
    }
}

TEST(ConfigTypes, FirstBrokenTableIsTheOneReportedAndStaysEmpty) {
    FakeLoader loader;
    // The first row is complete and the second has only its id, so the first column found missing
    // after id is "key".
    loader.set("game_dtcharacter", array_of({character_row("10001"), R"({"id": 10002})"}));
    // This table is broken too, but it comes later in the order and so must not be the one
    // reported.
    loader.set("game_dtwaveunit", "[1]");
    game::Types types(loader);
    ASSERT_TRUE(types.error());
    EXPECT_EQ(types.error()->file, "game_dtcharacter");
    // Rows are counted from 1 in the error's field as well, not just in the printed line.
    EXPECT_EQ(types.error()->row, 2);
    EXPECT_EQ(types.error()->key, "key");
    // The valid row 10001 is dropped along with the bad one: a table is filled completely or left
    // empty, so no caller can find half of it.
    EXPECT_TRUE(types.DTCharacter.get_data_list().empty());
    EXPECT_EQ(types.DTCharacter.get(10001), nullptr);
    // Holds because the build stops at the first broken table, and needs the character table to
    // stay ahead of this one in the module's order.
    EXPECT_FALSE(loader.was_asked("game_dtwaveunit"));
}

}  // namespace
