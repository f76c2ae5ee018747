// The player record, its growth records and the power record: their stored form and how a
// stored dictionary merges back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/io/json.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/data/power_info.h"
#include "support/game_fixture.h"

namespace {

// Turns JSON text into the dictionary that deserialize_and_merge takes. A failed parse is reported
// together with the text but doesn't end the test: gtest's ASSERT macros return without a value,
// so a helper that returns one has to use EXPECT.
engine::Dictionary parse_object(const std::string& text) {
    engine::Variant v;
    EXPECT_EQ(engine::json::parse(text, v), engine::Error::OK) << text;
    return v.as_dict();
}

// Only some fields are set, so the stored form is checked with both chosen values and defaults in
// it.
TEST(PlayerRecord, WritesEveryFieldInOrderAndReadsBackTheSame) {
    game::PlayerInfo p;
    p.exper = 7;
    p.level = 2;
    p.gold = 1500;
    p.diamond = 80;
    p.data_refresh_time = 1700000000;
    p.character_id = 10001;
    p.gold_challenge_unlocked = true;
    p.character_gold_upgrade_count = 4;
    p.characterGrows.get_or_add("10001")->level = 5;
    p.characterGrows.get_or_add("10003")->pieces = 12;
    p.granted_transactions = {"desktop-1-1", "desktop-1-2"};

    const engine::Dictionary stored = p.serialize();
    // The keys are compared as a vector, so their order counts as well as their presence. The
    // spellings belong to the stored form: a key renamed here and in serialize would no longer
    // match old saves, and a key that isn't found is skipped silently on reading.
    EXPECT_EQ(stored.keys(), (std::vector<std::string>{"exper",
                                                       "level",
                                                       "gold",
                                                       "talent",
                                                       "diamond",
                                                       "quick_partrol_count",
                                                       "quick_partrol_ad_count",
                                                       "partrol_start_time",
                                                       "data_refresh_time",
                                                       "gold_challenge",
                                                       "gold_challenge_ad_count",
                                                       "gold_challenge_unlocked",
                                                       "character_id",
                                                       "ad_diamond_count",
                                                       "ad_gold_count",
                                                       "play_count",
                                                       "game_end_count",
                                                       "challenge_reward_count",
                                                       "character_gold_upgrade_count",
                                                       "characterGrows",
                                                       "granted_transactions"}));
    // Each growth record sits under its id as a string and writes all five fields, though only one
    // was set on each.
    EXPECT_EQ(engine::json::stringify(stored.get("characterGrows")),
              R"({"10001":{"exper":0,"level":5,"quality":0,"pieces":0,"unlock_nums":0},)"
              R"("10003":{"exper":0,"level":0,"quality":0,"pieces":12,"unlock_nums":0}})");

    // Through the file's text, where every number comes back as a real.
    game::PlayerInfo read;
    read.deserialize_and_merge(parse_object(engine::json::stringify(stored)));
    // Comparing the whole dictionaries also covers the fields that aren't checked by name below.
    EXPECT_EQ(read.serialize(), stored);
    EXPECT_EQ(read.gold, 1500);
    EXPECT_TRUE(read.gold_challenge_unlocked);
    EXPECT_EQ(read.granted_transactions, p.granted_transactions);
}

// A merge works at two depths: plain fields are overwritten one by one when their key is present,
// while the growth map is swapped as a whole.
TEST(PlayerRecord, MissingKeysKeepTheirValuesAndGrowthRecordsAreReplaced) {
    game::PlayerInfo p;
    p.play_count = 9;
    p.gold = 3;
    auto old_grow = p.characterGrows.get_or_add("10005");
    p.deserialize_and_merge(parse_object(
        R"({"exper":null,"level":4,"gold":20,"diamond":1,)"
        R"("characterGrows":{"10001":{"exper":0,"level":3,"quality":2,"pieces":15,"unlock_nums":0}}})"));
    EXPECT_EQ(p.play_count, 9);
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.gold, 20);
    // "10005" is gone because the stored map doesn't hold it; merging per id would have left two
    // records.
    ASSERT_EQ(p.characterGrows.size(), 1u);
    auto grow = p.characterGrows.find("10001");
    ASSERT_TRUE(grow);
    EXPECT_EQ(grow->level, 3);
    EXPECT_EQ(grow->quality, 2);
    EXPECT_EQ(grow->pieces, 15);
    EXPECT_EQ(old_grow->level, 0);  // a holder keeps its old record

    // Without "characterGrows" the records stay; a growth record without "unlock_nums" keeps 0.
    p.deserialize_and_merge(parse_object(R"({"gold":21})"));
    EXPECT_EQ(p.characterGrows.size(), 1u);
    // The same record takes both merges below, so the second, which names only "pieces", changes 3
    // to 7 and needs none of the other keys.
    game::CharacterGrow g;
    g.deserialize_and_merge(parse_object(R"({"exper":1,"level":2,"quality":1,"pieces":3})"));
    EXPECT_EQ(g.unlock_nums, 0);
    EXPECT_EQ(g.pieces, 3);
    // Stored reals are cut toward zero.
    g.deserialize_and_merge(parse_object(R"({"pieces":7.9})"));
    // 7.9 gives 7, where rounding to the nearest would give 8.
    EXPECT_EQ(g.pieces, 7);
}

// The round trip goes through JSON text, not just the dictionary, so number conversion is covered
// too.
TEST(PlayerRecord, PowerRecordReadsBackTheSame) {
    game::PowerInfo power;
    power.power = 25;
    power.power_recover_timestamp = 1700000123;
    power.diamond_buy_count = 2;
    power.inited = true;
    game::PowerInfo read;
    read.deserialize_and_merge(parse_object(engine::json::stringify(power.serialize())));
    EXPECT_EQ(read.serialize(), power.serialize());
    // A fresh record still writes all six keys, so defaults are stored rather than left out.
    EXPECT_EQ(engine::json::stringify(game::PowerInfo().serialize()),
              R"({"power":0,"power_recover_timestamp":0,"ad_recover_count":0,)"
              R"("diamond_buy_count":0,"last_ad_diamond_timestamp":0,"inited":false})");
}

// Only the lookup and saving test needs the running game; the tests above work on bare records.
class PlayerDataTest : public test_support::GameTest {};

TEST_F(PlayerDataTest, GrowthRecordsAreMadeOnLookupAndSavedThroughTheSaveFile) {
    auto& players = get<game::PlayerData>();
    auto first = players.getCharacterGrow(10002);
    EXPECT_EQ(players.getCharacterGrow(10002), first);
    // `first` is still held here, so the new record can't reuse its address and the inequality
    // does prove a replacement.
    EXPECT_NE(players.getCharacterGrow(10002, true), first);  // `create` replaces it
    // The lookup takes the id as a number, but the map is keyed by its text.
    EXPECT_TRUE(players.getPlayer().characterGrows.has("10002"));

    players.getPlayer().gold = 64;
    players.save();
    std::ifstream in(user_dir() / "user" / "save.json");
    std::string line;
    // The save file is read by line, and the loop leaves the twelfth line in `line`. A record
    // written ahead of the player's would move it, and this count would have to follow.
    for (int n = 0; n < 12; ++n) std::getline(in, line);
    const engine::Dictionary stored = parse_object(line);
    // The parsed number is a real, so this relies on Variant comparing it with an integer by
    // value.
    EXPECT_EQ(stored.get("gold"), engine::Variant(64));
    EXPECT_TRUE(stored.get("characterGrows").has("10002"));
}

}  // namespace
