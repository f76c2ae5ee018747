// The zone model: zones built from the zone tables, the zone service's waves and random
// points, and the zone list that ships with the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/json.h"
#include "game/singletons/app.h"
#include "game/singletons/zone_progress.h"
#include "game/singletons/zone_service.h"
#include "game/zones/game_zone_builder.h"
#include "support/engine_fixture.h"
#include "support/fake_config_loader.h"
#include "support/game_fixture.h"

namespace {

// JSON text of one group row. The units text goes in as it stands and must be a JSON array itself.
// Most values differ on purpose from those a group without a row gets, for example 4 repeats
// against 999, so a field that was not read cannot pass by accident. Area keeps the default of -1
// unless a caller gives one.
std::string group_row(int id, const std::string& units, double area = -1) {
    return R"({"id": )" + std::to_string(id) +
           R"(, "spawn_chance": 0.5, "spawn_timing": 2.5, "repeating": 4, "repeating_interval": 1.5,
              "reduce_repeating_interval": 0.25, "min_repeating_interval": 0.5, "area": )" +
           std::to_string(area) + R"(, "spawn_edge_of_map": true, "spawn_dist_away_from_edges": 100,
              "wave_units_data": )" +
           units +
           R"(, "is_boss": false, "is_elite": true, "is_neutral": false, "min_difficulty": 2})";
}

// JSON text of one unit row. unit_space is inserted raw, so the caller passes it with its JSON
// quotes. Two columns reach the model changed: type 4 becomes BOSS, and space_chance fills the
// unit's spawn_chance.
std::string unit_row(int id, const std::string& unit_space) {
    return R"({"id": )" + std::to_string(id) + R"(, "type": 4, "unit_space": )" + unit_space +
           R"(, "min_number": 2, "max_number": 5, "space_chance": 0.75, "health": 4,
              "health_increase_each_wave": 2, "speed": 240, "speed_randomization": 30, "damage": 1,
              "damage_increase_each_wave": 0.6, "attack_cd": -1, "value": 1, "gold_spread": 0,
              "can_drop_consumables": 1, "base_drop_chance": 0.01, "item_drop_chance": 0.01,
              "armor": 0, "armor_increase_each_wave": 0})";
}

// Zone 4 with two waves, the first naming group 11 twice; unit scenes 12 and 105 registered.
class GameZoneBuilderTest : public test_support::EngineTest {
protected:
    // The order matters: the tables go into the loader before Types is built from it, and the
    // scenes are registered before a test builds a zone.
    GameZoneBuilderTest() {
        // The second wave names group 77, which has no row below; the test for missing groups
        // rests on that.
        loader_.set("game_dtgamezone", R"([{"id": 4, "type": 0, "drop_rate": 0.5,
            "map_enemies": "a", "map_name": "a", "waves": [
              {"wave_index": 1, "wave_duration": 20.5, "max_enemies": 50, "groups": [11, 11, 12]},
              {"wave_index": 2, "wave_duration": 90, "max_enemies": 80, "groups": [77]}]}])");
        loader_.set("game_dtwavegroup",
                    "[" + group_row(11, "[21, 22, 23]", 150) + ", " + group_row(12, "[21]") + "]");
        // Three spellings of unit_space: a bare number, the same number with a file ending, and
        // one that already has three digits.
        loader_.set("game_dtwaveunit", "[" + unit_row(21, R"("12")") + ", " +
                                           unit_row(22, R"("12.tscn")") + ", " +
                                           unit_row(23, R"("105")") + "]");
        types_ = std::make_unique<game::Types>(loader_);
        for (const char* scene :
             {"entities/units/enemies/012/12", "entities/units/enemies/105/105"}) {
            // Registering the scene is what lets the builder find it by path; the tests check the
            // path and whether a scene is set at all.
            eng().scenes().add(scene, [] { return std::make_unique<engine::Node>("Unit"); });
        }
    }
    // Makes a new builder on each call from whatever types_ holds at that moment, so a test that
    // replaces types_ builds from the new tables with its next call.
    game::GameZoneBuilder builder() { return {*types_, eng().scenes(), eng().log()}; }

    // Declared before types_, which is built from it, so it is destroyed after it.
    test_support::FakeConfigLoader loader_;
    // Held by pointer so that a test can change a table and build the whole set again.
    std::unique_ptr<game::Types> types_;
};

// Follows one row of each table into the model: zone 4, its first wave, the first group of that
// wave and the first unit of that group. A failed ASSERT on a size stops the test before the
// indexing that depends on it.
TEST_F(GameZoneBuilderTest, BuildsEveryWaveGroupAndUnitFromTheirRows) {
    ASSERT_FALSE(types_->error());
    auto zone = builder().create_game_zone(4);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->my_id, 4);
    EXPECT_EQ(zone->name, "zone_4");
    EXPECT_EQ(zone->width, 32);
    EXPECT_EQ(zone->height, 35);
    // The builder opens no zone by itself; which zone starts open shows in the zone list that the
    // service holds.
    EXPECT_FALSE(zone->unlocked_by_default);
    ASSERT_EQ(zone->waves_data.size(), 2u);
    const game::WaveData& first = *zone->waves_data[0];
    EXPECT_EQ(first.wave_duration, 20.5);  // a fraction of a second stays
    EXPECT_EQ(first.max_enemies, 50);
    ASSERT_EQ(first.groups_data.size(), 3u);
    // Compares pointers, not contents: the two mentions have equal values but must be separate
    // records, or a change to one group would reach the other.
    EXPECT_NE(first.groups_data[0], first.groups_data[1]);  // one record per mention of row 11

    const game::WaveGroupData& group = *first.groups_data[0];
    EXPECT_EQ(group.spawn_chance, 0.5);
    EXPECT_EQ(group.spawn_timing, 2.5);
    EXPECT_EQ(group.repeating, 4);
    EXPECT_EQ(group.repeating_interval, 1.5);
    EXPECT_EQ(group.reduce_repeating_interval, 0.25);
    EXPECT_EQ(group.min_repeating_interval, 0.5);
    EXPECT_EQ(group.area, 150);
    EXPECT_TRUE(group.spawn_edge_of_map);
    EXPECT_EQ(group.spawn_dist_away_from_edges, 100);
    EXPECT_TRUE(group.is_elite);
    EXPECT_FALSE(group.is_boss);
    EXPECT_EQ(group.min_difficulty, 2);
    EXPECT_EQ(group.wave_groupt_id, 11);
    // Row 12 was made without an area, so its -1 comes through unchanged.
    EXPECT_EQ(first.groups_data[2]->area, -1);

    ASSERT_EQ(group.wave_units_data.size(), 3u);
    const game::WaveUnitData& unit = *group.wave_units_data[0];
    EXPECT_EQ(unit.type, game::WaveUnitData::Type::BOSS);
    EXPECT_EQ(unit.min_number, 2);
    EXPECT_EQ(unit.max_number, 5);
    EXPECT_EQ(unit.spawn_chance, 0.75);
    EXPECT_EQ(unit.wave_unit_id, 21);
    // "12" and "12.tscn" name the same scene in the folder 012; "105" keeps its three digits.
    ASSERT_NE(unit.unit_scene, nullptr);
    // The number is padded to three digits for the folder but not for the scene itself: 12 gives
    // 012/12.
    EXPECT_EQ(unit.unit_scene->path(), "entities/units/enemies/012/12");
    EXPECT_EQ(group.wave_units_data[1]->unit_scene->path(), "entities/units/enemies/012/12");
    EXPECT_EQ(group.wave_units_data[2]->unit_scene->path(), "entities/units/enemies/105/105");
}

// Gaps in the tables do not stop a build. The group without a row stays in its wave as a record
// with default values and no units, and a log line names the id.
TEST_F(GameZoneBuilderTest, AGroupWithoutARowSpawnsNothingAndUnregisteredScenesStayEmpty) {
    auto zone = builder().create_game_zone(4);
    // Index 1 is the second wave. The .at(0) throws if the builder had dropped the group, where
    // plain indexing would be undefined.
    const game::WaveGroupData& missing = *zone->waves_data[1]->groups_data.at(0);
    EXPECT_TRUE(eng().log().captured("group_config is null id: 77"));
    EXPECT_TRUE(missing.wave_units_data.empty());
    EXPECT_EQ(missing.spawn_chance, 1.0);
    EXPECT_EQ(missing.spawn_timing, 1);
    EXPECT_EQ(missing.repeating, 999);
    EXPECT_EQ(missing.repeating_interval, 3);
    EXPECT_EQ(missing.min_repeating_interval, 1);
    EXPECT_EQ(missing.area, -1);
    // The record does not take over the 77 it was asked for, so -1 marks a group that came from no
    // row.
    EXPECT_EQ(missing.wave_groupt_id, -1);

    EXPECT_EQ(builder().get_enemy_res("7"), nullptr);
    // A zone without a row gives null and not an empty zone, so callers have to check the result.
    EXPECT_EQ(builder().create_game_zone(5), nullptr);
}

// Group 11 is built twice and group 12 once, which makes five unit entries of kind 9 in one build;
// they must lead to a single log line.
TEST_F(GameZoneBuilderTest, AKindWithoutASceneIsToldOnceABuildAndItsEntriesStay) {
    // Kind 9 has no scene: named as "9" and as "9.tscn" by two rows.
    loader_.set("game_dtwaveunit", "[" + unit_row(21, R"("9")") + ", " +
                                       unit_row(22, R"("9.tscn")") + ", " +
                                       unit_row(23, R"("105")") + "]");
    // The new unit table takes effect through new Types, so types_ is built again after the loader
    // has changed.
    types_ = std::make_unique<game::Types>(loader_);
    // Counts matching lines over the whole log, so the numbers add up from build to build.
    auto told = [this] {
        return std::count_if(
            eng().log().lines().begin(), eng().log().lines().end(), [](const auto& line) {
                return line.text.find("no scene for the unit kind 9") != std::string::npos;
            });
    };
    auto zone = builder().create_game_zone(4);
    EXPECT_EQ(told(), 1);
    const game::WaveGroupData& group = *zone->waves_data[0]->groups_data[0];
    ASSERT_EQ(group.wave_units_data.size(), 3u);
    // The entry is kept with a null scene, so later units keep their positions: kind 105 is still
    // at index 2. Code that spawns units must expect a null scene.
    EXPECT_EQ(group.wave_units_data[0]->unit_scene, nullptr);
    EXPECT_NE(group.wave_units_data[2]->unit_scene, nullptr);
    builder().create_game_zone(4);
    EXPECT_EQ(told(), 2);  // once more for the next build
}

// Changes one build at two depths, the list of groups and a field of a wave, and checks that the
// other build keeps its three groups and its 90 seconds.
TEST_F(GameZoneBuilderTest, TwoBuildsOfOneZoneShareNothing) {
    auto a = builder().create_game_zone(4);
    auto b = builder().create_game_zone(4);
    a->waves_data[0]->groups_data.clear();
    a->waves_data[1]->wave_duration = 1;
    EXPECT_EQ(b->waves_data[0]->groups_data.size(), 3u);
    EXPECT_EQ(b->waves_data[1]->wave_duration, 90);
    EXPECT_NE(a->waves_data[0], b->waves_data[0]);
}

// Fixture for the zone service with the game's own tables, reached through app().config(), in
// place of the small hand-written ones above.
class ZoneServiceTest : public test_support::GameTest {
protected:
    game::ZoneService& zones() { return get<game::ZoneService>(); }
    game::App& app() { return get<game::App>(); }
};

TEST_F(ZoneServiceTest, TheZoneListHoldsEveryZoneOfTheTableAndOpensTheFirst) {
    std::vector<int64_t> table_ids;
    for (const auto& row : app().config()->DTGameZone.get_data_list()) {
        // The gold challenge has a row in the same table but does not belong to the list; the
        // service keeps it apart as challenge_zone.
        if (row.type != static_cast<int64_t>(game::Gamezone_type::GOLD_CHALLENGE)) {
            table_ids.push_back(row.id);
        }
    }
    std::vector<int64_t> listed;
    for (const auto& zone : zones().zones) {
        listed.push_back(zone->my_id);
        // Compares pointers, so exactly the zone at the front of the list must be open and every
        // other one closed.
        EXPECT_EQ(zone->unlocked_by_default, zone == zones().zones.front()) << zone->my_id;
        EXPECT_EQ(zone->name, "zone_" + std::to_string(zone->my_id));
    }
    // One comparison covers missing zones, extra zones and their order.
    EXPECT_EQ(listed, table_ids);
    ASSERT_NE(zones().challenge_zone, nullptr);
    EXPECT_EQ(zones().challenge_zone->my_id, game::App::GOLD_CHALLENGE_ZONE_ID);
    EXPECT_FALSE(zones().challenge_zone->unlocked_by_default);
}

TEST_F(ZoneServiceTest, EveryShippedZoneBuildsWithItsWaves) {
    for (const auto& row : app().config()->DTGameZone.get_data_list()) {
        auto zone = app().create_game_zone(row.id);
        ASSERT_NE(zone, nullptr);
        // A wave that failed to build would make the zone shorter than its row.
        EXPECT_EQ(zone->waves_data.size(), row.waves.size()) << zone->name;
    }
    EXPECT_EQ(app().create_gold_challenge_game_zone()->my_id, 999);
    EXPECT_EQ(app().create_selected_game_zone()->my_id,
              get<game::ZoneProgress>().get_current_zone_id());
    EXPECT_FALSE(eng().log().captured("is null id"));
    ASSERT_NE(app().get_wave_group_config(100101), nullptr);
    EXPECT_EQ(app().get_wave_group_config(100101)->id, 100101);
    // An id without a row gives null, not a default record.
    EXPECT_EQ(app().get_wave_unit_config(-5), nullptr);
}

TEST_F(ZoneServiceTest, WavesAreHandedOutAsCopiesOfTheCurrentZone) {
    EXPECT_EQ(zones().get_zone_data(1), nullptr);  // before the first run
    zones().current_zone = app().create_game_zone(2);
    // The id does not select anything here: whatever number is asked for, the current zone comes
    // back.
    for (int64_t id : {0, 5, 999}) EXPECT_EQ(zones().get_zone_data(id), zones().current_zone);

    // The current zone is 2 although 7 is asked for, and waves count from 1, so wave 1 is
    // waves_data[0].
    auto first = zones().get_wave_data(7, 1);
    ASSERT_NE(first, nullptr);
    const auto& original = *zones().current_zone->waves_data[0];
    EXPECT_EQ(first->wave_duration, original.wave_duration);
    EXPECT_EQ(first->groups_data, original.groups_data);  // the same group records
    // The copy owns its list of groups but shares the group records in it. Clearing the list
    // leaves the zone as it was, while a change made to a record through the copy would reach the
    // zone.
    first->groups_data.clear();
    EXPECT_EQ(zones().get_wave_data(7, 1)->groups_data.size(), original.groups_data.size());
    // Wave 0 and a wave past the last give null, the two ends of the valid range.
    EXPECT_EQ(zones().get_wave_data(7, 0), nullptr);
    EXPECT_EQ(zones().get_wave_data(7, 21), nullptr);
}

// Each case draws many points and compares their extremes with the expected range. Staying inside
// is not enough: on the x axis the points must also come close to both ends, so a generator that
// keeps to the middle fails.
TEST_F(ZoneServiceTest, RandomPointsStayInsideTheArena) {
    struct Case {
        engine::Vector2 max;
        int64_t edge = 0;
        double x_from = 0, x_to = 0, y_from = 0, y_to = 0;
    };
    // The range runs from the edge distance to the size minus that distance: 2048 - 64 = 1984 and
    // 2240 - 600 = 1640. With a width of 100 the bounds would cross, 64 against 36, and the points
    // gather within 1 of the centre at 50.
    const Case cases[] = {
        {{2048, 2240}, 64, 64, 1984, 64, 2176},
        {{2048, 2240}, 600, 600, 1448, 600, 1640},
        {{100, 2240}, 64, 49, 51, 64, 2176},  // too narrow: near the centre line
    };
    for (const Case& c : cases) {
        zones().current_zone_max_position = c.max;
        double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
        for (int i = 0; i < 2000; ++i) {
            const engine::Vector2 p = zones().get_rand_pos(c.edge);
            min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
        }
        // A twentieth of the x range. With evenly spread points the chance that 2000 draws all
        // miss an end strip of that size is 0.95 to the power of 2000, practically zero.
        const double slack = (c.x_to - c.x_from) * 0.05;
        EXPECT_GE(min_x, c.x_from);
        EXPECT_LE(max_x, c.x_to);
        EXPECT_LE(min_x, c.x_from + slack);
        EXPECT_GE(max_x, c.x_to - slack);
        EXPECT_GE(min_y, c.y_from);
        EXPECT_LE(max_y, c.y_to);
    }
}

TEST_F(ZoneServiceTest, AreasAreMovedInsideTheArenaFirst) {
    zones().current_zone_max_position = {2048, 2240};
    for (int i = 0; i < 500; ++i) {
        // Half the side of 200 plus the margin of 64 is 164, the nearest to the corner that the
        // centre may come.
        const engine::Vector2 p = zones().get_rand_pos_in_area({0, 0}, 200);
        // The centre moves to (164, 164): points from 64 to 264 on both axes.
        EXPECT_GE(p.x, 64);
        EXPECT_LE(p.x, 264);
        EXPECT_GE(p.y, 64);
        EXPECT_LE(p.y, 264);
    }
    // An area wider than the arena allows (bounds 264 and 36): left of the lower bound takes the
    // lower bound, any other centre the upper one.
    zones().current_zone_max_position = {300, 300};
    // Half of 400 plus the margin of 64 gives the lower bound 264, and 300 - 264 gives the upper
    // bound 36, so the bounds are crossed. 150 lies left of 264 and takes 264; 280 does not and
    // takes 36.
    for (const auto& [base, centre] : {std::pair{150.0, 264.0}, std::pair{280.0, 36.0}}) {
        double low = 1e9, high = -1e9;
        for (int i = 0; i < 500; ++i) {
            const double x = zones().get_rand_pos_in_area({base, base}, 400).x;
            low = std::min(low, x), high = std::max(high, x);
        }
        // The whole side of 400 around that centre, and nothing beyond it.
        EXPECT_GE(low, centre - 200) << base;
        // The tolerance of 20 is a twentieth of the side, wide enough for 500 evenly spread draws
        // to reach it practically every time.
        EXPECT_LE(low, centre - 180) << base;
        EXPECT_LE(high, centre + 200) << base;
        EXPECT_GE(high, centre + 180) << base;
    }
}

}  // namespace
