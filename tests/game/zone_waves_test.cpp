// Every zone's waves, played headless: each group's units of each wave come as the spawner
// makes them, with their rows' numbers and flags, fight for a while and are cleaned up, without
// a single error line; the last wave brings its bosses; every kind a zone sends wears its skin.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/log.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit_scenes.h"
#include "game/global/entity_spawner.h"
#include "game/singletons/app.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/zone_service.h"
#include "game/zones/wave_group_data.h"
#include "game/zones/wave_unit_data.h"
#include "support/game_fixture.h"

namespace {

using engine::Vector2;

// The gold rush's 999 is played like the numbered zones, although the carousel has no card for it.
constexpr int64_t ZONES[] = {1, 2, 3, 4, 5, 999};
constexpr int FIGHT_FRAMES = 45;
// Both sides come out at 64 units a tile: 32 x 64 = 2048 and 35 x 64 = 2240.
constexpr Vector2 ARENA{2048, 2240};  // a zone's arena, 32 by 35 tiles

class ZoneWavesTest : public test_support::GameTest {
protected:
    // One wave: a fresh spawner, one unit of every entry of every group, a short fight.
    // Returns how many bosses it brought.
    size_t play_wave(const std::shared_ptr<game::WaveData>& wave, Vector2 arena) {
        // The tree owns these nodes and the pointers here only borrow them. They are good until
        // the scene is freed at the end of the wave.
        auto* scene = root()->add_child(std::make_unique<engine::Node2D>("Main"));
        auto* entities = scene->add_new<engine::Node2D>("Entities");
        auto* births = scene->add_new<engine::Node2D>("Births");
        auto* spawner = scene->add_new<game::EntitySpawner>();
        spawner->player_scene = eng().scenes().load(game::Player::SCENE);
        spawner->init(entities, births, {0, 0}, arena, wave, nullptr);
        engine::RandomNumberGenerator& rng = eng().rng();
        for (const auto& group : wave->groups_data) {
            for (const auto& unit : group->wave_units_data) {
                // An ASSERT macro cannot be used in a function that returns a value, so a missing
                // scene is recorded as a failure and its unit skipped.
                EXPECT_NE(unit->unit_scene, nullptr) << unit->wave_unit_id;
                if (!unit->unit_scene) continue;
                // Units keep 100 away from the edges: in this arena x lies between 100 and 1948
                // and y between 100 and 2140.
                const Vector2 at{rng.randf_range(100, arena.x - 100),
                                 rng.randf_range(100, arena.y - 100)};
                // The birth handler is called directly, so the whole wave arrives at once instead
                // of waiting for its births.
                spawner->on_entity_birth_timeout(nullptr, unit->type, unit->unit_scene, at, nullptr,
                                                 unit->wave_unit_id, group->wave_groupt_id);
            }
        }
        // Counted before the fight and the clean-up, so that a boss lost in either still counts.
        const size_t bosses = spawner->bosses.size();
        step(FIGHT_FRAMES);
        spawner->clean_up_room();
        step(20);
        // The scene goes only after the clean-up has had its steps, and one more step follows so
        // that the next wave starts without the old nodes.
        scene->queue_free();
        step();
        return bosses;
    }
};

TEST_F(ZoneWavesTest, EveryZonesWavesComeAndFightWithoutAnErrorLine) {
    auto& app = get<game::App>();
    auto& zones = get<game::ZoneService>();
    for (const int64_t id : ZONES) {
        SCOPED_TRACE(testing::Message() << "zone " << id);
        zones.current_zone = app.create_game_zone(id);
        ASSERT_NE(zones.current_zone, nullptr);
        const auto& waves = zones.current_zone->waves_data;
        ASSERT_FALSE(waves.empty());
        const Vector2 arena = ARENA;
        zones.current_zone_max_position = arena;
        for (size_t w = 0; w < waves.size(); ++w) {
            SCOPED_TRACE(testing::Message() << "wave " << w + 1);
            // Waves count from 1 here while the index counts from 0. It is set before the units
            // are made, so they come into the wave they belong to.
            run().current_wave = static_cast<int64_t>(w + 1);
            const size_t bosses = play_wave(waves[w], arena);
            if (w + 1 == waves.size()) {
                EXPECT_GE(bosses, 1u);
            }
        }
    }
    // The log is read once at the end, so an error line from any zone or wave fails the test with
    // its text.
    for (const engine::Log::Line& line : eng().log().lines())
        EXPECT_NE(line.level, engine::LogLevel::ERROR) << line.text;
}

TEST_F(ZoneWavesTest, EveryKindAZoneSendsWearsThatZonesSkin) {
    auto& app = get<game::App>();
    auto& pictures = get<game::ResourceManager>();
    for (const int64_t id : ZONES) {
        const game::GameDRGameZone* row = app.config()->DTGameZone.get(id);
        ASSERT_NE(row, nullptr);
        const std::shared_ptr<game::ZoneData> zone = app.create_game_zone(id);
        for (const auto& wave : zone->waves_data) {
            for (const auto& group : wave->groups_data) {
                for (const auto& unit : group->wave_units_data) {
                    const std::string& path = unit->unit_scene->path();
                    // The kind is the file name with its ending: "a/b/c.x" gives "c.x". Without a
                    // slash, rfind returns npos, adding 1 wraps it to 0 and the whole path is
                    // kept.
                    const std::string kind = path.substr(path.rfind('/') + 1);
                    // The picture is looked up by the zone's own enemy set and the kind together,
                    // so a kind that has a skin only in another zone's set fails here.
                    EXPECT_NE(pictures.get_enemy_image(row->map_enemies, kind), nullptr)
                        << row->map_enemies << " " << kind;
                }
            }
        }
    }
}

}  // namespace
