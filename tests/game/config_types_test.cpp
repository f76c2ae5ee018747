// The configuration record module: construction order, ids, plain values, nested records and
// the line that names a broken table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/scripts/gen/types.h"
#include "support/fake_config_loader.h"

namespace {

using engine::Variant;

using FakeLoader = test_support::FakeConfigLoader;

constexpr const char* kCharacterRow =
    R"({"id": %ID%, "key": "character_tinker", "piece_id": 31000, "character_item_id": 41000,
        "enemy_strength": 0, "active": true, "name": "CHARACTER_TINKER", "role_tag": "Starter",
        "role_quality": 1, "unlock_type": 0, "default": true, "piece_weight": 10,
        "gain_path": "", "quality_pieces": [1, 2, 3, 4, 5], "quality_diamond": [0, 0, 0, 0, 0]})";

std::string character_row(const std::string& id) {
    std::string row = kCharacterRow;
    row.replace(row.find("%ID%"), 4, id);
    return row;
}

// A JSON array of the given row texts.
std::string array_of(const std::vector<std::string>& rows) {
    std::string out = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) out.append(", ");
        out.append(rows[i]);
    }
    return out.append("]");
}

TEST(ConfigTypes, AsksForEveryTableOnceInTheModulesOrder) {
    FakeLoader loader;
    game::Types types(loader);
    EXPECT_FALSE(types.error());
    const std::vector<std::string> expected = {"item_tbitem",
                                               "item_tbmasteryitem",
                                               "item_tbrewarditem",
                                               "item_tbconditionitem",
                                               "game_dtdaily",
                                               "game_dtdailyreward",
                                               "game_dtiap",
                                               "game_dtpartrol",
                                               "global_dtglobal",
                                               "game_dtmastery",
                                               "game_dtcharacter",
                                               "game_dtcharacterlevel",
                                               "game_dtcharacterlevelcost",
                                               "game_dtgift",
                                               "game_dtquality",
                                               "game_dtchallenge",
                                               "game_dttaskdaily",
                                               "game_dttaskdailyreward",
                                               "game_dtshopchest",
                                               "game_dtdifficulty",
                                               "game_dtgoldiap",
                                               "game_dtroleiap",
                                               "game_dtdiamondgainrolepercent",
                                               "game_dtredpoint",
                                               "game_dtfund",
                                               "game_dtgamezone",
                                               "game_dtwavegroup",
                                               "game_dtwaveunit",
                                               "game_dtsevenday",
                                               "game_dtsevendayreward",
                                               "game_dtgamezonereward",
                                               "game_dtchallengetier"};
    EXPECT_EQ(loader.asked, expected);
}

TEST(ConfigTypes, KeepsBothRowsOfOneIdInTheListAndTheLaterInTheMap) {
    FakeLoader loader;
    loader.set("game_dtredpoint", R"([{"id": 4, "key_map": "main,shop"},
                                      {"id": 5, "key_map": "main,fund"},
                                      {"id": 4, "key_map": "main,talent"}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    const auto& list = types.DTRedPoint.get_data_list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].key_map, Variant("main,shop"));
    EXPECT_EQ(list[2].key_map, Variant("main,talent"));
    EXPECT_EQ(types.DTRedPoint.get_data_map().size(), 2u);
    EXPECT_EQ(types.DTRedPoint.get(4.0), &list[2]);
    EXPECT_EQ(types.DTRedPoint.get_data_map().at(Variant(4.0)), &list[2]);
}

TEST(ConfigTypes, NumericIdsAreRealsFoundByNumberNeverByText) {
    FakeLoader loader;
    loader.set("game_dtcharacter", array_of({character_row("10001")}));
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    const game::GameDRCharacter* tinker = types.DTCharacter.get(10001.0);
    ASSERT_NE(tinker, nullptr);
    EXPECT_TRUE(tinker->id.is_real());
    EXPECT_TRUE(tinker->piece_weight.is_real());
    EXPECT_EQ(types.DTCharacter.get(10001), tinker);  // a whole number finds the real id too
    EXPECT_EQ(types.DTCharacter.get("10001"), nullptr);
    EXPECT_EQ(types.DTCharacter.get(10002.0), nullptr);
}

TEST(ConfigTypes, StoreTableIsKeyedByProductIdentifier) {
    FakeLoader loader;
    loader.set("game_dtiap", R"([{"id": "com.morquell.games.kelb.dailypack", "iap_type": 2,
        "price": "$0.99", "extral": "", "items": [{"id": 11000, "num": 60}], "diamond": 60,
        "gold": 5000, "pieces": 5, "buyType": 1, "usetype": 1}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    const game::GameDRIap* pack = types.DTIap.get("com.morquell.games.kelb.dailypack");
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->items.size(), 1u);
    EXPECT_EQ(pack->items[0].num, Variant(60.0));
    EXPECT_EQ(types.DTIap.get(0), nullptr);
    EXPECT_EQ(types.DTIap.get(2.0), nullptr);
}

TEST(ConfigTypes, PlainMembersKeepTheValueAsParsed) {
    FakeLoader loader;
    loader.set("game_dtroleiap", R"([
        {"id": "offer_a", "price": [40, 75], "roleid": 10002, "rewardid": 31001,
         "num": [5, 10], "buyType": null},
        {"id": 7, "price": [40], "roleid": 10003, "rewardid": 31002, "num": [5], "buyType": 2}])");
    loader.set("item_tbconditionitem", R"([{"id": 72003, "key": "CHARACTER3_UNLOCKED",
        "name": {"any": "thing"}, "desc": "unlock", "extra": "10003"}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    const game::GameDRRoleIap* text_id = types.DTRoleIap.get("offer_a");
    ASSERT_NE(text_id, nullptr);
    EXPECT_TRUE(text_id->buyType.is_nil());
    ASSERT_TRUE(text_id->price.is_array());
    EXPECT_EQ(text_id->price.at(1), Variant(75.0));
    EXPECT_NE(types.DTRoleIap.get(7), nullptr);
    const game::ItemConditionItem* goal = types.TbConditionItem.get(72003);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->extra, Variant("10003"));  // a numeric text stays a text
    EXPECT_TRUE(goal->name.is_dictionary());
}

TEST(ConfigTypes, ExpireTimeMayBeAbsentOrNull) {
    FakeLoader loader;
    const std::string rest = R"("name": "ITEM", "desc": "", "price": 0, "upgrade_to_item_id": 0,
        "batch_useable": true, "quality": 1, "exchange_stream": {"id": 15000, "num": 1},
        "exchange_list": [], "exchange_column": {"id": 15000, "num": 2}})";
    loader.set("item_tbitem",
               array_of({R"({"id": 1, )" + rest, R"({"id": 2, "expire_time": null, )" + rest,
                         R"({"id": 3, "expire_time": 86400, )" + rest}));
    game::Types types(loader);
    ASSERT_FALSE(types.error()) << types.error()->line();
    EXPECT_TRUE(types.TbItem.get(1)->expire_time.is_nil());
    EXPECT_TRUE(types.TbItem.get(2)->expire_time.is_nil());
    EXPECT_EQ(types.TbItem.get(3)->expire_time, Variant(86400.0));
    EXPECT_TRUE(types.TbItem.get(1)->exchange_list.empty());
    EXPECT_EQ(types.TbItem.get(1)->exchange_column.num, Variant(2.0));
}

TEST(ConfigTypes, EmptyTablesAndEmptyNestedListsLoad) {
    FakeLoader loader;
    loader.set("game_dtshopchest", R"([{"id": 110, "reward_infos": [], "open_times": 10,
        "cost_currency": 10000, "price": 54000}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    EXPECT_TRUE(types.DTWaveUnit.get_data_list().empty());
    EXPECT_TRUE(types.DTWaveUnit.get_data_map().empty());
    EXPECT_EQ(types.DTWaveUnit.get(1), nullptr);
    const game::GameDRShopChest* chest = types.DTShopChest.get(110);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->reward_infos.empty());
    EXPECT_EQ(chest->open_times, Variant(10.0));
}

TEST(ConfigTypes, NestedRecordsAndListsAreBuiltInOrder) {
    FakeLoader loader;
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
    EXPECT_EQ(zone->waves[1].wave_duration, Variant(90.0));
}

TEST(ConfigTypes, GlobalTableGivesItsOneRow) {
    FakeLoader loader;
    loader.set("global_dtglobal", R"([{"TestMode": true, "DefaultDiamond": 300}])");
    game::Types types(loader);
    ASSERT_FALSE(types.error());
    EXPECT_EQ(types.DTGlobal.TestMode(), Variant(true));
    EXPECT_EQ(types.DTGlobal.DefaultDiamond(), Variant(300.0));
    EXPECT_EQ(types.DTGlobal.get_data().size(), 2u);
}

// What the line says for each way a table can be broken, and that the build stops there.
TEST(ConfigTypes, BrokenTablesAreNamedByFileRowAndKey) {
    struct Case {
        const char* table;
        std::string json;
        std::string line;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        FakeLoader loader;
        loader.set(c.table, c.json);
        game::Types types(loader);
        ASSERT_TRUE(types.error());
        EXPECT_EQ(types.error()->line(), c.line);
        EXPECT_FALSE(loader.was_asked("game_dtchallengetier"));  // the last table
    }
}

TEST(ConfigTypes, FirstBrokenTableIsTheOneReportedAndStaysEmpty) {
    FakeLoader loader;
    loader.set("game_dtcharacter", array_of({character_row("10001"), R"({"id": 10002})"}));
    loader.set("game_dtwaveunit", "[1]");
    game::Types types(loader);
    ASSERT_TRUE(types.error());
    EXPECT_EQ(types.error()->file, "game_dtcharacter");
    EXPECT_EQ(types.error()->row, 2);
    EXPECT_EQ(types.error()->key, "key");
    EXPECT_TRUE(types.DTCharacter.get_data_list().empty());
    EXPECT_EQ(types.DTCharacter.get(10001), nullptr);
    EXPECT_FALSE(loader.was_asked("game_dtwaveunit"));
}

}  // namespace
