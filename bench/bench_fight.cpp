// A fight without weapons: enemies of the first kind walking at the player across a zone-sized
// arena with their bodies, hurtboxes and contact hitboxes, sliding along its walls, the player
// standing in the middle. For each count, two lines: while the enemies walk in, and once they
// crowd the player; each gives whole frames (a physics and an idle step) a second on one core,
// and heap allocations a frame (counted by replacing operator new). The case without enemies
// shows what the game's services allocate by themselves (App's clock, once a second).
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench_options.h"
#include "counted_allocations.h"
#include "engine/engine.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit.h"
#include "game/entities/units/unit_scenes.h"
#include "game/game_root.h"
#include "game/global/entity_spawner.h"
#include "game/global/my_tile_map_limits.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_service.h"
#include "game/zones/zone_data.h"
#include "median.h"

namespace {

constexpr int ENEMY_KIND = 1;

// The arena of the first zone with its walls, the spawner's player at the centre and the
// enemies spread over the arena.
struct Fight {
    explicit Fight(int enemies) : game(eng) {
        game::ZoneData zone;
        zone.width = 32;
        zone.height = 35;
        const auto tile = static_cast<double>(game::Utils::TILE_SIZE);
        const engine::Vector2 corner{static_cast<double>(zone.width) * tile,
                                     static_cast<double>(zone.height) * tile};
        game.get<game::ZoneService>().current_zone_max_position = corner;
        auto scene = std::make_unique<engine::Node2D>("Fight");
        auto* limits = scene->add_new<game::MyTileMapLimits>();
        limits->set_position({-tile, -tile});
        limits->init(zone);
        auto* entities = scene->add_new<engine::Node2D>("Entities");
        auto* births = scene->add_new<engine::Node2D>("Births");
        spawner = scene->add_new<game::EntitySpawner>();
        eng.tree().root()->add_child(std::move(scene));
        spawner->player_scene = eng.scenes().load(game::Player::SCENE);
        spawner->init(entities, births, {}, corner, std::make_shared<game::WaveData>(), nullptr);
        const auto kind = eng.scenes().load(game::enemy_scene_path(ENEMY_KIND));
        engine::RandomNumberGenerator& rng = eng.rng();
        for (int i = 0; i < enemies; ++i) {
            const engine::Vector2 at{rng.randf_range(64, corner.x - 64),
                                     rng.randf_range(64, corner.y - 64)};
            spawner->spawn_entity(kind, at);
        }
    }

    engine::Engine eng{bench_options("kelb-bench-fight")};
    game::GameRoot game;
    game::EntitySpawner* spawner = nullptr;
};

// Frames a second and allocations a frame over the next turns of the fight.
void measure(Fight& fight, int enemies, const char* phase) {
    constexpr int TURNS = 7, FRAMES_PER_TURN = 100;
    std::vector<double> times;
    times.reserve(TURNS);
    uint64_t allocations = 0;
    for (int turn = 0; turn < TURNS; ++turn) {
        const uint64_t before = counted_allocations();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES_PER_TURN; ++i) fight.eng.step_fixed();
        const auto end = std::chrono::steady_clock::now();
        allocations += counted_allocations() - before;
        times.push_back(std::chrono::duration<double>(end - start).count());
    }
    const double frame_s = median(times) / FRAMES_PER_TURN;
    std::printf("%5d enemies, %-24s %8.0f steps/s  %6.2f allocations/step\n", enemies, phase,
                1.0 / frame_s, static_cast<double>(allocations) / (TURNS * FRAMES_PER_TURN));
}

void run(int enemies) {
    Fight fight(enemies);
    constexpr int WARM_FRAMES = 120, GATHER_FRAMES = 1200;
    for (int i = 0; i < WARM_FRAMES; ++i) fight.eng.step_fixed();
    measure(fight, enemies, "walking in:");
    for (int i = 0; i < GATHER_FRAMES; ++i) fight.eng.step_fixed();
    measure(fight, enemies, "crowding the player:");
}

}  // namespace

// With an argument, runs only the case of that many enemies.
int main(int argc, char** argv) {
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    // One core: the fight runs on the main thread only.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof(one), &one);
    for (int enemies : {0, 200, 2000}) {
        if (only == 0 || enemies == only) run(enemies);
    }
    return 0;
}
