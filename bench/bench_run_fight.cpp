// The whole fight through the real run scene, headless: the first zone's first wave loaded as the
// game loads it (its HUD, camera, effects and floating texts, screen shaker and vignette), with
// 2,000 enemies of the first kind born through the spawner (so the scene wires their feedback as
// it wires every arrival's) walking at the player, shots of a shipped ranged weapon kept flying
// in random directions from beside the player, and 500 scrap bolts lying on the ground. The
// enemies cannot die and the player cannot either, so the crowd stays; every hit goes through the
// damage pipeline into the sparks, the damage numbers and the shake. The wave clock is held off,
// the wave's own spawn groups taken away and its live-enemy cap lifted.
//
// One line per case: whole frames (a physics and an idle step) a second on one core, heap
// allocations a frame once warm (counted by replacing operator new), hits a frame and the time of
// the overlap detection with the hit signals it sends. Then where the time goes, by the same
// fight run again without one part: without the feedback (its three settings off), with the
// enemies standing, without shots. The large case (10,000 enemies, 5,000 shots) prints its line.
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>
#include <string_view>
#include <vector>

#include "bench_options.h"
#include "counted_allocations.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit.h"
#include "game/entities/units/unit_scenes.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/pickup_scenes.h"
#include "game/items/weapon_data.h"
#include "game/main/run_scene.h"
#include "game/main/wave_timer.h"
#include "game/projectiles/projectile_pool.h"
#include "game/singletons/app.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/game_root.h"
#include "game/singletons/item_service.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/weapon_service.h"
#include "game/singletons/zone_service.h"
#include "game/visual_effects/effects_manager.h"
#include "game/visual_effects/floating_text_manager.h"
#include "median.h"

namespace {

constexpr int ENEMY_KIND = 1;
constexpr int64_t OUT_OF_REACH = 1'000'000'000;
// Enough for the whole bench, and short enough that the HUD's life text ("999999 / 999999")
// stays as short as a real run's.
constexpr int64_t PLAYER_HEALTH = 999'999;
constexpr const char* WEAPON = "rivet_gun";
constexpr double SHOOTER_RING = 60.0;   // about where the player's weapons hang
constexpr double PICKUPS_AWAY = 500.0;  // the bolts lie beyond the player's reach
constexpr double HELD_OFF = 1e9;        // seconds on the wave clock

struct Case {
    int enemies = 0;
    size_t shots = 0;
    int pickups = 0;
    bool feedback = true;
    bool walking = true;
};

// Overlap detection with the enter and exit signals it sends (the hits), timed.
class TimedPhysics : public engine::PhysicsStepper {
public:
    explicit TimedPhysics(engine::PhysicsWorld& world) : world_(world) {}
    void physics_step(double delta) override {
        const auto start = std::chrono::steady_clock::now();
        world_.physics_step(delta);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double seconds = 0;

private:
    engine::PhysicsWorld& world_;
};

struct RunFight {
    explicit RunFight(const Case& c) : game(eng), fight(c), timed(eng.physics()) {
        // The silent backend's record of every sound is for tests; a device keeps none.
        eng.audio().record_played(false);
        auto& progress = game.get<game::ProgressData>();
        progress.save_tutorial(game::TutorialManager::OPER_MOVEMENT);
        if (!c.feedback) {
            for (const char* key : {"visual_effects", "damage_display", "screenshake"})
                progress.settings.set(key, false);
        }
        game.get<game::ZoneService>().current_zone =
            game.get<game::App>().create_selected_game_zone();
        static_cast<void>(eng.tree().change_scene(game::RunScene::PATH));
        eng.step_fixed();
        scene = dynamic_cast<game::RunScene*>(eng.tree().current_scene());
        if (!scene) return;
        scene->wave_timer()->start(HELD_OFF);
        // The wave's live-enemy cap would kill the crowd down to its own size, and its spawn
        // groups would add to it as the seconds pass: the crowd is the bench's own.
        if (scene->wave_data()) {
            scene->wave_data()->max_enemies = static_cast<double>(c.enemies) * 2;
            scene->wave_data()->groups_data.clear();
        }
        game::Player* player = scene->_player.get();
        if (player) {
            player->max_stats.health = PLAYER_HEALTH;
            player->current_stats.health = PLAYER_HEALTH;
        }
        game::EntitySpawner* spawner = scene->spawner();
        auto kind = eng.scenes().load(game::enemy_scene_path(ENEMY_KIND));
        engine::RandomNumberGenerator& rng = eng.rng();
        const engine::Vector2 corner =
            scene->arena() ? engine::Vector2{static_cast<double>(scene->arena()->width * 64),
                                             static_cast<double>(scene->arena()->height * 64)}
                           : engine::Vector2{2048, 2240};
        for (int i = 0; i < c.enemies; ++i) {
            const engine::Vector2 at{rng.randf_range(64, corner.x - 64),
                                     rng.randf_range(64, corner.y - 64)};
            spawner->on_entity_birth_timeout(nullptr, game::EntityType::ENEMY, kind, at, nullptr,
                                             -1, -1);
            auto* enemy = dynamic_cast<game::Unit*>(spawner->enemies.back().get());
            if (!enemy) continue;
            enemy->max_stats.health = OUT_OF_REACH;
            enemy->current_stats.health = OUT_OF_REACH;
            if (!c.walking) {
                enemy->current_stats.speed = 0;
                enemy->_speed_rand_value = 0;
            }
            enemy->took_damage.connect(enemy, [this](auto&&...) { ++hits; });
        }
        engine::Node* items = scene->get_node("Items");
        const engine::Vector2 middle = player ? player->get_global_position() : corner / 2;
        for (int i = 0; i < c.pickups && items; ++i) {
            auto gold = eng.scenes().instance(game::GOLD_SCENE);
            auto* placed = dynamic_cast<engine::Node2D*>(gold.get());
            if (!placed) break;
            const double angle = rng.randf_range(-std::numbers::pi, std::numbers::pi);
            placed->set_position(middle + engine::Vector2::from_angle(angle) *
                                              rng.randf_range(PICKUPS_AWAY, PICKUPS_AWAY * 2));
            items->add_child(std::move(gold));
        }
        for (const auto& weapon : game.get<game::ItemService>().weapons) {
            if (weapon->weapon_id != WEAPON || weapon->tier != game::Tier::COMMON) continue;
            numbers = game.get<game::WeaponService>().init_ranged_stats(
                dynamic_cast<const game::RangedWeaponStats*>(weapon->stats.get()), WEAPON);
            break;
        }
        eng.tree().set_physics_stepper(&timed);
    }

    // Shots in flight: those made less those waiting in the pool.
    size_t flying() const {
        return made - game.get<game::ProjectilePool>().idle_count(numbers->projectile_scene);
    }

    void frame() {
        game::Player* player = scene ? scene->_player.get() : nullptr;
        if (player && numbers) {
            auto& pool = game.get<game::ProjectilePool>();
            auto& weapons = game.get<game::WeaponService>();
            engine::RandomNumberGenerator& rng = eng.rng();
            for (size_t shots = flying(); shots < fight.shots; ++shots) {
                const double angle = rng.randf_range(-std::numbers::pi, std::numbers::pi);
                const engine::Vector2 from = player->get_global_position() +
                                             engine::Vector2::from_angle(angle) * SHOOTER_RING;
                if (pool.idle_count(numbers->projectile_scene) == 0) ++made;
                weapons.spawn_projectile(angle, *numbers, from,
                                         -engine::Vector2::from_angle(angle));
            }
        }
        eng.step_fixed();
    }

    engine::Engine eng{bench_options("kelb-bench-run-fight")};
    game::GameRoot game;
    Case fight;
    TimedPhysics timed;
    game::RunScene* scene = nullptr;
    std::shared_ptr<game::RangedWeaponStats> numbers;
    size_t made = 0;
    size_t hits = 0;
};

struct Figures {
    double frames_per_second = 0;
    double allocations_per_frame = 0;
    double hits_per_frame = 0;
    double overlap_share = 0;
    int live_effects = 0;
    int live_texts = 0;
};

// Turns of frames until a few seconds have passed (a slow fight measures fewer frames).
Figures measure(const Case& c) {
    constexpr int WARM_FRAMES = 300, FRAMES_PER_TURN = 20, MAX_TURNS = 10;
    constexpr double ENOUGH_SECONDS = 3.0, WARM_SECONDS = 8.0;
    RunFight fight(c);
    Figures out;
    if (!fight.scene) {
        std::printf("the run scene did not load\n");
        return out;
    }
    // Warm: five seconds of the game, long enough for the pools of shots, hit flashes and
    // floating texts to reach the sizes the fight needs (or as much of it as a slow fight
    // gets through in a few seconds).
    const auto warming = std::chrono::steady_clock::now();
    for (int i = 0; i < WARM_FRAMES; ++i) {
        fight.frame();
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - warming).count() >
            WARM_SECONDS)
            break;
    }
    std::vector<double> rates;
    uint64_t allocations = 0;
    const size_t hits_before = fight.hits;
    fight.timed.seconds = 0;
    double total = 0;
    int turns = 0;
    while (turns < MAX_TURNS && total < ENOUGH_SECONDS) {
        const uint64_t before = counted_allocations();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES_PER_TURN; ++i) fight.frame();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += counted_allocations() - before;
        total += seconds;
        rates.push_back(FRAMES_PER_TURN / seconds);
        ++turns;
    }
    const double frames = turns * FRAMES_PER_TURN;
    out.frames_per_second = median(rates);
    out.allocations_per_frame = static_cast<double>(allocations) / frames;
    out.hits_per_frame = static_cast<double>(fight.hits - hits_before) / frames;
    out.overlap_share = fight.timed.seconds / total;
    out.live_effects =
        fight.scene->get_node_as<game::EffectsManager>("EffectsManager")->current_graphical_effects;
    out.live_texts = fight.scene->get_node_as<game::FloatingTextManager>("FloatingTextManager")
                         ->current_nb_of_texts;
    return out;
}

void print(const char* name, const Case& c, const Figures& f) {
    std::printf(
        "%-22s %6d enemies %5zu shots %4d pickups: %7.1f frames/s  %7.2f allocations/frame  "
        "%6.1f hits/frame  overlap %4.1f%%  live effects %2d, texts %2d\n",
        name, c.enemies, c.shots, c.pickups, f.frames_per_second, f.allocations_per_frame,
        f.hits_per_frame, 100 * f.overlap_share, f.live_effects, f.live_texts);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it is measured
    // One core, as on a phone's busy thread: the one it started on (`taskset -c N` picks it).
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);

    // "large" measures the large case alone, "full" the full fight alone (for a profiler).
    const std::string_view only = argc > 1 ? argv[1] : "";
    const Case full{2000, 1000, 500};
    const Case large{10000, 5000, 500};
    if (only == "full" || only == "large") {
        const Case& c = only == "full" ? full : large;
        print(only == "full" ? "full fight" : "large fight", c, measure(c));
        return 0;
    }
    const Figures all = measure(full);
    print("full fight", full, all);
    Case quiet = full;
    quiet.feedback = false;
    const Figures without_feedback = measure(quiet);
    print("without feedback", quiet, without_feedback);
    Case standing = full;
    standing.walking = false;
    const Figures without_walking = measure(standing);
    print("enemies standing", standing, without_walking);
    Case unarmed = full;
    unarmed.shots = 0;
    const Figures without_shots = measure(unarmed);
    print("without shots", unarmed, without_shots);

    // A part's cost is the time a frame that the fight saves without it.
    const double frame = 1000.0 / all.frames_per_second;
    const auto cost = [frame](const Figures& without) {
        return frame - 1000.0 / without.frames_per_second;
    };
    std::printf(
        "where a frame's %.2f ms go: overlap and its hit signals %.2f ms (measured), feedback "
        "%.2f ms, enemy movement %.2f ms, shots %.2f ms (each by the fight without it)\n",
        frame, frame * all.overlap_share, cost(without_feedback), cost(without_walking),
        cost(without_shots));
    std::printf("goal: at least 1000 frames/s and no allocation a frame once warm\n\n");

    print("large fight", large, measure(large));
    std::printf("goal: at least 240 frames/s\n");
    return 0;
}
