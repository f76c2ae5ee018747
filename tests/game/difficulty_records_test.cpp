// The difficulty records: which result beats a stored best, the records per character and zone
// with their merge from the save file, and the run counts per difficulty.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/singletons/data/character_difficulty_info.h"
#include "game/singletons/data/difficulty_score.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "support/file_lines.h"
#include "support/game_fixture.h"

namespace {

using test_support::parse;

using game::DifficultyScore;

constexpr int64_t WAVE = 0;        // EndlessScoreStoring::HIGHEST_WAVE
constexpr int64_t DIFFICULTY = 1;  // EndlessScoreStoring::HIGHEST_DIFFICULTY

TEST(DifficultyScore, AResultIsAboveByDifficultyThenAccessibilityThenTheSetting) {
    const DifficultyScore none;
    const DifficultyScore stored{0, 10, 1.0, 1.0, 1.0};
    struct Case {
        const char* name = "";
        DifficultyScore record;
        DifficultyScore result;
        bool endless = false;
        int64_t storing = 0;
        bool above = false;
    };
    const Case cases[] = {
        {"anything beats no record, endless by wave", none, {0, 3, 1, 1, 1}, true, WAVE, true},
        {"anything beats no record, endless by difficulty",
         none,
         {0, 3, 1, 1, 1},
         true,
         DIFFICULTY,
         true},
        {"anything beats no record, normal", none, {0, 3, 1, 1, 1}, false, WAVE, true},
        {"a harder enemy mix at an earlier wave, by difficulty",
         stored,
         {0, 9, 1, 1, 1.5},
         true,
         DIFFICULTY,
         true},
        {"a harder enemy mix at an earlier wave, by wave",
         stored,
         {0, 9, 1, 1, 1.5},
         true,
         WAVE,
         false},
        {"a later wave, by wave", stored, {0, 11, 0.5, 0.5, 0.5}, true, WAVE, true},
        {"a later wave at equal rank, by difficulty",
         stored,
         {0, 11, 1, 1, 1},
         true,
         DIFFICULTY,
         true},
        {"a later wave at a lower rank, by difficulty",
         stored,
         {0, 11, 1, 1, 0.9},
         true,
         DIFFICULTY,
         false},
        {"the same wave ranking higher, by wave", stored, {1, 10, 1, 1, 1}, true, WAVE, true},
        {"a later wave does not make a normal result higher",
         stored,
         {0, 11, 1, 1, 1},
         false,
         WAVE,
         false},
        {"a higher difficulty, normal", stored, {1, 1, 0.5, 0.5, 0.5}, false, WAVE, true},
        {"an equal result", stored, {0, 10, 1, 1, 1}, true, DIFFICULTY, false},
        {"an unknown setting beats nothing", none, {5, 30, 2, 2, 2}, true, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.record.is_difficulty_above(c.result, c.endless, c.storing), c.above) << c.name;
    }
}

TEST(DifficultyScore, AccessibilityCutsTheFraction) {
    EXPECT_EQ((DifficultyScore{0, 0, 1.1, 1.1, 1.1}).accessibility(), 330);
    EXPECT_EQ((DifficultyScore{0, 0, 1.1, 1.1, 1.105}).accessibility(), 330);
    EXPECT_EQ((DifficultyScore{0, 0, 0.667, 0.667, 1.0}).accessibility(), 233);
}

TEST(DifficultyScore, SetInfoReplacesOnlyABetterResultUnlessTold) {
    DifficultyScore score{2, 10, 1, 1, 1};
    EXPECT_FALSE(score.set_info({1, 20, 1, 1, 1}, false, true, {}));
    EXPECT_EQ(score.wave_number, 10);
    EXPECT_TRUE(score.set_info({1, 20, 1, 1, 1}, false, false, {}));
    EXPECT_EQ(score.difficulty_value, 1);
    EXPECT_EQ(score.wave_number, 20);

    DifficultyScore read;
    read.deserialize_and_merge(parse(engine::json::stringify(score.serialize())).as_dict());
    EXPECT_EQ(read.serialize(), score.serialize());
    EXPECT_EQ(score.serialize().keys(),
              (std::vector<std::string>{"difficulty_value", "wave_number", "enemy_health",
                                        "enemy_damage", "enemy_speed"}));
}

TEST(DifficultyRecords, StoredRecordsMergeIntoTheDefaultsOnly) {
    game::DifficultyRecords records =
        game::build_difficulty_records({"character_a", "character_b"}, {1, 2});
    auto zone_a1 = records[0]->find_zone(1);
    const engine::Variant stored = parse(R"([
        {"character_id":"character_a","zones_difficulty_info":[
            {"zone_id":1.0,"difficulty_selected_value":2,"max_selectable_difficulty":3,
             "max_difficulty_beaten":{"difficulty_value":2,"wave_number":20,"enemy_health":1,
                                      "enemy_damage":1,"enemy_speed":1},
             "max_endless_wave_beaten":{"difficulty_value":0,"wave_number":31,"enemy_health":1,
                                        "enemy_damage":1.5,"enemy_speed":1}},
            {"zone_id":9,"difficulty_selected_value":4}]},
        {"character_id":"character_gone","zones_difficulty_info":[{"zone_id":1,"difficulty_selected_value":5}]}
    ])");
    game::merge_difficulty_records(records, stored.as_array());

    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->find_zone(1), zone_a1);  // merged in place
    EXPECT_EQ(zone_a1->difficulty_selected_value, 2);
    EXPECT_EQ(zone_a1->max_selectable_difficulty, 3);
    EXPECT_EQ(zone_a1->max_difficulty_beaten.wave_number, 20);
    EXPECT_EQ(zone_a1->max_endless_wave_beaten.enemy_damage, 1.5);
    EXPECT_EQ(records[0]->zones_difficulty_info.size(), 2u);  // zone 9 has no record
    EXPECT_EQ(records[0]->find_zone(2)->difficulty_selected_value, 0);
    EXPECT_EQ(records[1]->find_zone(1)->difficulty_selected_value, 0);
    const engine::Variant written = parse(engine::json::stringify(records[0]->serialize()));
    EXPECT_EQ(written.get("character_id"), engine::Variant("character_a"));
    EXPECT_EQ(written.get("zones_difficulty_info").at(0).as_dict().keys(),
              (std::vector<std::string>{"zone_id", "difficulty_selected_value",
                                        "max_selectable_difficulty", "max_difficulty_beaten",
                                        "max_endless_wave_beaten"}));

    const auto unlocked = game::build_difficulty_records({"character_a"}, {1, 2}, 5);
    EXPECT_EQ(unlocked[0]->find_zone(2)->max_selectable_difficulty, 5);
}

class DifficultyServiceTest : public test_support::GameTest {
protected:
    game::ProgressData& progress() { return get<game::ProgressData>(); }
};

TEST_F(DifficultyServiceTest, EveryCharacterHasARecordAndLookupsOfMissingOnesGiveNone) {
    const auto& characters = get<game::ItemService>().characters;
    ASSERT_EQ(progress().difficulties_unlocked.size(), characters.size());
    EXPECT_EQ(progress().difficulties_unlocked[0]->character_id, characters[0]->my_id);
    EXPECT_EQ(progress().get_character_difficulty_info(characters[0]->my_id, 999), nullptr);
    EXPECT_EQ(progress().get_character_difficulty_info("character_nobody", 1), nullptr);
    // Only the zones open from the start have default records.
    EXPECT_EQ(progress().get_character_difficulty_info(characters[0]->my_id, 2), nullptr);

    // The record of the current character and zone, as the run reports an endless wave.
    const auto& zones = progress().difficulties_unlocked[0]->zones_difficulty_info;
    ASSERT_EQ(zones.size(), 1u);
    auto record = progress().get_character_difficulty_info(characters[0]->my_id, 1);
    ASSERT_EQ(record, zones.front());
    run().current_wave = 7;
    progress().settings.set("endless_score_storing", 1.0);
    EXPECT_TRUE(record->max_endless_wave_beaten.set_info({0, 7, 1, 1, 1}, true, true,
                                                         progress().score_rules()));
    EXPECT_EQ(run().max_endless_wave_record_beaten, 7);
    EXPECT_EQ(record->max_endless_wave_beaten.wave_number, 7);
}

TEST_F(DifficultyServiceTest, EndedRunsAreCountedPerDifficultyOnTheLastLine) {
    auto last_line = [this] {
        std::ifstream in(user_dir() / "user" / "save.json");
        std::string line;
        for (int n = 0; n < 15; ++n) std::getline(in, line);
        return line;
    };
    EXPECT_EQ(last_line(), "");
    progress().add_end_game_times(0);
    progress().add_end_game_times(0);
    EXPECT_EQ(last_line(), R"({"0":"{\"lifetime\":0,\"end_game_times\":2}"})");
    progress().try_set_game_lifetime(0, 90);
    progress().try_set_game_lifetime(0, 40);
    EXPECT_EQ(progress().try_get_game_lifetime(0), 90);
    EXPECT_EQ(progress().get_diffcult_info(1).end_game_times, 0);  // made, not saved
    EXPECT_EQ(parse(last_line()).as_dict().keys(), std::vector<std::string>{"0"});
}

}  // namespace
