// The whole fight through the real run scene, headless, against a flat reference of the same
// fight (plain arrays and one loop: bench/flat_fight.h) run turn by turn beside it in the same
// process, so the ratio of the two says how near the fight is to what the machine can do.
//
// - "realistic": the heaviest wave the content allows, the last zone's last wave as the game
//   loads it (its HUD, camera, effects and floating texts, screen shaker and vignette): its
//   live-enemy cap of its kinds, its two bosses among them, born through the spawner; enemies
//   die to the shots and drop their loot, and the crowd is topped back up between the timed
//   turns with births that hatch during them (as the cap lets the wave's groups do); the
//   enemies' own hatchings and shots come on top. 50 structures fight beside the player, 300 of
//   its shots fly with a chance to burn, 500 scrap bolts lie beyond its reach, damage numbers,
//   sparks and the shake on. "realistic drawn" also draws every frame into an off-screen frame
//   of the screen's size with the software renderer; the line below it, "drawn (ours)", is the
//   same turns without the time spent inside the software renderer (clearing and filling the
//   frame's pixels, a graphics chip's work on a phone).
// - "stress": 2,000 enemies of the first kind that cannot die, walking at the player, 1,000
//   shots and 500 bolts, in the first zone's first wave; "large": 10,000 enemies and 5,000
//   shots.
//
// One table: steps (a physics and an idle step) a second on one core, ms a step, heap
// allocations a step once warm (counted by replacing operator new), the heap each enemy holds as
// born (all its parts), and the ratio of the fight's time a step to the flat reference's.
// `bench_run_fight NAME` measures one case alone (for a profiler); `bench_run_fight parts`
// tells where the stress fight's time goes, by the fight run again without one part.
#include <SDL.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "bench_options.h"
#include "counted_allocations.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/uploaded_textures.h"
#include "flat_fight.h"
#include "game/effects/burning_data.h"
#include "game/entities/structures/structure.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit.h"
#include "game/entities/units/unit_scenes.h"
#include "game/game_root.h"
#include "game/global/entity_birth.h"
#include "game/global/entity_spawner.h"
#include "game/items/pickups/item.h"
#include "game/items/pickups/pickup_scenes.h"
#include "game/items/weapon_data.h"
#include "game/main/run_loot.h"
#include "game/main/run_scene.h"
#include "game/main/wave_timer.h"
#include "game/projectiles/projectile_pool.h"
#include "game/singletons/app.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/zone_service.h"
#include "game/weapons/weapon_service.h"
#include "median.h"

namespace {

constexpr int ENEMY_KIND = 1;
constexpr int64_t LAST_ZONE = 5;
constexpr int64_t OUT_OF_REACH = 1'000'000'000;
// Enough for the whole bench, and short enough that the HUD's life text ("999999 / 999999")
// stays as short as a real run's.
constexpr int64_t PLAYER_HEALTH = 999'999;
constexpr const char* WEAPON = "rivet_gun";
constexpr double SHOOTER_RING = 60.0;   // about where the player's weapons hang
constexpr double PICKUPS_AWAY = 500.0;  // the bolts lie beyond the player's reach
constexpr double HELD_OFF = 1e9;        // seconds on the wave clock
constexpr double BIRTHS_AWAY = 300.0;   // births keep this far from the player, as the waves'
constexpr double STRUCTURE_RANGE = 400, STRUCTURE_COOLDOWN = 20;

struct Case {
    const char* name = "";
    int enemies = 0;  // bosses among them
    size_t shots = 0;
    int pickups = 0;
    int structures = 0;
    bool realistic = false;  // the last zone's last wave, its enemies mortal
    bool drawn = false;
    bool feedback = true;
    bool walking = true;
};

// Draws the tree every frame as the window would, through the software renderer into a frame
// of the screen's logical size (1080 wide, portrait): every item is collected, ordered,
// recorded and turned into triangles, and the renderer fills the frame's pixels. The time the
// renderer takes (clearing, filling and showing: a phone's graphics chip's work) is kept apart,
// so that the fight can be told with and without it.
class OffscreenFrame {
public:
    explicit OffscreenFrame(engine::Engine& eng) : eng_(eng) {
        const engine::Vector2 size = eng.display().get_viewport_size();
        view_ = {{}, size};
        surface_ = engine::new_rgba_surface(static_cast<int>(size.x), static_cast<int>(size.y));
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (renderer_) uploads_ = std::make_unique<engine::UploadedTextures>(renderer_);
    }
    ~OffscreenFrame() {
        uploads_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    void draw() {
        if (!uploads_) return;
        engine::CanvasRenderer& drawing = eng_.display().canvas_renderer();
        drawing.prepare(eng_.tree().root(), eng_.display().get_canvas_transform());
        drawing.build(*uploads_, view_);
        const auto start = std::chrono::steady_clock::now();
        const engine::Color& background = eng_.display().clear_color;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(background.r8()),
                               static_cast<Uint8>(background.g8()),
                               static_cast<Uint8>(background.b8()), 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        drawing.submit(renderer_);
        SDL_RenderPresent(renderer_);
        renderer_seconds_ +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The time spent in the renderer so far.
    double renderer_seconds() const { return renderer_seconds_; }

private:
    engine::Engine& eng_;
    engine::Rect2 view_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::UploadedTextures> uploads_;
    double renderer_seconds_ = 0;
};

struct RunFight {
    // A kind of the wave: its scene and the wave-unit row whose numbers it is born with.
    struct Kind {
        std::shared_ptr<const engine::PackedScene> scene;
        int64_t wave_unit_id = -1;
        bool boss = false;
    };
    explicit RunFight(const Case& c) : game(eng), fight(c) {
        // The silent backend's record of every sound is for tests; a device keeps none.
        eng.audio().record_played(false);
        auto& progress = game.get<game::ProgressData>();
        progress.save_tutorial(game::TutorialManager::OPER_MOVEMENT);
        if (!c.feedback) {
            for (const char* key : {"visual_effects", "damage_display", "screenshake"})
                progress.settings.set(key, false);
        }
        auto& app = game.get<game::App>();
        if (c.realistic) {
            auto& run = game.get<game::RunData>();
            game.get<game::ZoneService>().current_zone = app.create_game_zone(LAST_ZONE);
            run.current_zone = LAST_ZONE;
            run.current_wave =
                static_cast<int64_t>(game.get<game::ZoneService>().current_zone->waves_data.size());
        } else {
            game.get<game::ZoneService>().current_zone = app.create_selected_game_zone();
        }
        static_cast<void>(eng.tree().change_scene(game::RunScene::PATH));
        eng.step_fixed();
        scene = dynamic_cast<game::RunScene*>(eng.tree().current_scene());
        if (!scene) return;
        scene->wave_timer()->start(HELD_OFF);
        take_the_waves_kinds();
        game::Player* player = scene->_player.get();
        if (player) {
            player->max_stats.health = PLAYER_HEALTH;
            player->current_stats.health = PLAYER_HEALTH;
        }
        corner = scene->arena() ? engine::Vector2{static_cast<double>(scene->arena()->width * 64),
                                                  static_cast<double>(scene->arena()->height * 64)}
                                : engine::Vector2{2048, 2240};
        middle = player ? player->get_global_position() : corner / 2;
        // One of each kind first, so that what the kinds load once is not counted per enemy.
        for (size_t i = 0; i < kinds.size() && i < static_cast<size_t>(c.enemies); ++i)
            spawn_enemy(kinds[i]);
        const size_t crowd = static_cast<size_t>(c.enemies) - bosses.size();
        const size_t counted = crowd - spawner()->enemies.size();
        const int64_t before = counted_live_bytes();
        while (spawner()->enemies.size() < crowd)
            spawn_enemy(kinds[spawner()->enemies.size() % kinds.size()]);
        if (counted > 0)
            bytes_per_enemy = (counted_live_bytes() - before) / static_cast<int64_t>(counted);
        for (const auto& boss : bosses) spawn_enemy(boss);
        place_pickups();
        place_structures();
        for (const auto& weapon : game.get<game::ItemService>().weapons) {
            if (weapon->weapon_id != WEAPON || weapon->tier != game::Tier::COMMON) continue;
            numbers = game.get<game::WeaponService>().init_ranged_stats(
                dynamic_cast<const game::RangedWeaponStats*>(weapon->stats.get()), WEAPON);
            break;
        }
        if (numbers && c.realistic)
            numbers->burning_data = std::make_shared<game::BurningData>(0.2, 3, 3);
        if (c.drawn) frame_drawn = std::make_unique<OffscreenFrame>(eng);
    }

    game::EntitySpawner* spawner() const { return scene->spawner(); }

    // The wave's enemy kinds and bosses; its groups are taken away (the bench brings the crowd)
    // and, outside the realistic case, its live-enemy cap lifted.
    void take_the_waves_kinds() {
        if (const auto& wave = scene->wave_data(); wave && fight.realistic) {
            for (const auto& group : wave->groups_data) {
                if (!group || group->is_neutral) continue;
                for (const auto& unit : group->wave_units_data) {
                    if (!unit || !unit->unit_scene) continue;
                    const bool boss = group->is_boss || unit->type == game::EntityType::BOSS;
                    if (!boss && unit->type != game::EntityType::ENEMY) continue;
                    (boss ? bosses : kinds).push_back({unit->unit_scene, unit->wave_unit_id, boss});
                }
            }
        }
        if (kinds.empty()) kinds.push_back({eng.scenes().load(game::enemy_scene_path(ENEMY_KIND))});
        if (scene->wave_data()) {
            if (!fight.realistic)
                scene->wave_data()->max_enemies = static_cast<double>(fight.enemies) * 2;
            scene->wave_data()->groups_data.clear();
        }
    }

    engine::Vector2 away_from_player() {
        engine::RandomNumberGenerator& rng = eng.rng();
        for (;;) {
            const engine::Vector2 at{rng.randf_range(64, corner.x - 64),
                                     rng.randf_range(64, corner.y - 64)};
            if (!fight.realistic || at.distance_to(middle) >= BIRTHS_AWAY) return at;
        }
    }

    void spawn_enemy(const Kind& kind) {
        spawner()->on_entity_birth_timeout(
            nullptr, kind.boss ? game::EntityType::BOSS : game::EntityType::ENEMY, kind.scene,
            away_from_player(), nullptr, kind.wave_unit_id, -1);
        auto& list = kind.boss ? spawner()->bosses : spawner()->enemies;
        if (list.empty()) return;
        auto* enemy = list.back().get();
        if (!enemy) return;
        if (!fight.realistic || kind.boss) {  // the crowd stays; in a real wave the bosses do too
            enemy->max_stats.health = OUT_OF_REACH;
            enemy->current_stats.health = OUT_OF_REACH;
        }
        if (!fight.walking) {
            enemy->current_stats.speed = 0;
            enemy->_speed_rand_value = 0;
        }
        // Owned by the spawner, so that the connection goes with this enemy's first use.
        enemy->took_damage.connect(spawner(), [this](auto&&...) { ++hits; });
    }

    void place_pickups() {
        engine::Node* items = scene->get_node("Items");
        engine::RandomNumberGenerator& rng = eng.rng();
        for (int i = 0; i < fight.pickups && items; ++i) {
            auto gold = eng.scenes().instance(game::GOLD_SCENE);
            auto* placed = dynamic_cast<engine::Node2D*>(gold.get());
            if (!placed) break;
            const double angle = rng.randf_range(-std::numbers::pi, std::numbers::pi);
            placed->set_position(middle + engine::Vector2::from_angle(angle) *
                                              rng.randf_range(PICKUPS_AWAY, PICKUPS_AWAY * 2));
            items->add_child(std::move(gold));
        }
    }

    // Turrets and mines about the arena, each with a gun's numbers.
    void place_structures() {
        engine::Node* entities = scene->get_node("Entities");
        for (int i = 0; i < fight.structures && entities; ++i) {
            auto placed = eng.scenes().instance(i % 2 ? game::LANDMINE_SCENE : game::TURRET_SCENE);
            auto* structure = dynamic_cast<game::Structure*>(placed.get());
            if (!structure) break;
            structure->base_stats = std::make_shared<game::RangedWeaponStats>();
            structure->base_stats->max_range = STRUCTURE_RANGE;
            structure->base_stats->cooldown = STRUCTURE_COOLDOWN;
            structure->set_position(away_from_player());
            entities->add_child(std::move(placed));
            structure->init({0, 0}, corner, scene->_player.get(), spawner());
        }
    }

    // What the live-enemy cap lets a wave's groups do: births for the fallen, hatching during
    // the frames that follow; the bolts beyond the 500 taken away again, as if collected.
    void top_up() {
        if (!fight.realistic) return;
        spawner()->on_group_spawn_timing_reached(nothing_due);  // the cap, and no group's units
        std::erase_if(our_births, [](const auto& birth) { return !birth.get(); });
        const size_t wanted = static_cast<size_t>(fight.enemies) - bosses.size();
        for (size_t n = spawner()->enemies.size() + our_births.size(); n < wanted; ++n) {
            const Kind& kind = kinds[static_cast<size_t>(eng.rng().randi()) % kinds.size()];
            our_births.emplace_back(spawner()->spawn_entity_birth(game::EntityType::ENEMY,
                                                                  kind.scene, away_from_player(),
                                                                  nullptr, kind.wave_unit_id));
        }
        if (engine::Node* items = scene->get_node("Items")) {
            const auto count = static_cast<int>(items->get_child_count());
            size_t at = 0;
            for (int i = 0; i < count - fight.pickups; ++i) {
                engine::Node* extra = items->get_child(at);
                // As if collected: a bolt or a token goes back to the loot for the next drops.
                auto* pickup = dynamic_cast<game::Item*>(extra);
                if (pickup && !pickup->is_picked_up() && scene->loot()->keep_for_reuse(*pickup))
                    continue;
                extra->queue_free();
                ++at;
            }
        }
    }

    // Shots in flight: those made less those waiting in the pool.
    size_t flying() const {
        return made - game.get<game::ProjectilePool>().idle_count(numbers->projectile_scene);
    }

    // `drawn` false skips the drawing, which changes nothing in the fight.
    void frame(bool drawn = true) {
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
        if (frame_drawn && drawn) frame_drawn->draw();
    }

    engine::Engine eng{bench_options("kelb-bench-run-fight")};
    game::GameRoot game;
    Case fight;
    game::RunScene* scene = nullptr;
    std::vector<Kind> kinds, bosses;
    std::vector<engine::Handle<game::EntityBirth>> our_births;  // not yet hatched
    const std::shared_ptr<game::WaveGroupData> nothing_due =
        std::make_shared<game::WaveGroupData>();
    engine::Vector2 corner, middle;
    std::shared_ptr<game::RangedWeaponStats> numbers;
    std::unique_ptr<OffscreenFrame> frame_drawn;
    int64_t bytes_per_enemy = 0;
    size_t made = 0;
    size_t hits = 0;
};

struct Figures {
    double steps_per_second = 0;
    double allocations_per_step = 0;
    double hits_per_step = 0;
    int64_t bytes_per_enemy = 0;
    double enemies_alive = 0;  // on average through the timed turns
    double flat_steps_per_second = 0;
    double ours_steps_per_second = 0;  // drawn: the renderer's own time left out
    double ratio() const { return flat_steps_per_second / steps_per_second; }
};

// Turns of steps until a few seconds have passed (a slow fight measures fewer), each followed
// by a turn of the flat reference.
Figures measure(const Case& c) {
    constexpr int WARM_STEPS = 300, STEPS_PER_TURN = 20, MAX_TURNS = 25;
    // A drawn frame is slow in software: a few seconds would take the first turns after the
    // warming alone, while the crowd is still being topped up, and not the fight the others see.
    constexpr int DRAWN_TURNS = 10;
    constexpr double ENOUGH_SECONDS = 3.0, WARM_SECONDS = 8.0;
    RunFight fight(c);
    Figures out;
    if (!fight.scene) {
        std::printf("the run scene did not load\n");
        return out;
    }
    FlatFight flat({c.enemies, static_cast<int>(c.shots), c.pickups, c.structures},
                   static_cast<float>(fight.corner.x), static_cast<float>(fight.corner.y));
    // Warm: five seconds of the game, long enough for the pools of shots, hit flashes and
    // floating texts to reach the sizes the fight needs (or as much of it as a slow fight
    // gets through in a few seconds).
    const auto warming = std::chrono::steady_clock::now();
    for (int i = 0; i < WARM_STEPS; ++i) {
        if (i % STEPS_PER_TURN == 0) fight.top_up();
        // Drawn only at the end: a drawn frame is slow, and the fight reaches the state it is
        // measured in sooner without.
        fight.frame(i >= WARM_STEPS - STEPS_PER_TURN);
        flat.step();
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - warming).count() >
            WARM_SECONDS)
            break;
    }
    const auto seconds_since = [](auto start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> rates, flat_rates, ours_rates;
    const auto renderer_seconds = [&fight] {
        return fight.frame_drawn ? fight.frame_drawn->renderer_seconds() : 0.0;
    };
    uint64_t allocations = 0;
    const size_t hits_before = fight.hits;
    double total = 0, alive = 0;
    int turns = 0;
    while (turns < MAX_TURNS && (total < ENOUGH_SECONDS || (c.drawn && turns < DRAWN_TURNS))) {
        fight.top_up();
        alive +=
            static_cast<double>(fight.spawner()->enemies.size() + fight.spawner()->bosses.size());
        const uint64_t before = counted_allocations();
        const double rendered = renderer_seconds();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < STEPS_PER_TURN; ++i) fight.frame();
        const double seconds = seconds_since(start);
        ours_rates.push_back(STEPS_PER_TURN / (seconds - (renderer_seconds() - rendered)));
        allocations += counted_allocations() - before;
        total += seconds;
        rates.push_back(STEPS_PER_TURN / seconds);
        const auto flat_start = std::chrono::steady_clock::now();
        for (int i = 0; i < STEPS_PER_TURN; ++i) flat.step();
        flat_rates.push_back(STEPS_PER_TURN / seconds_since(flat_start));
        ++turns;
    }
    const double steps = turns * STEPS_PER_TURN;
    out.steps_per_second = median(rates);
    out.flat_steps_per_second = median(flat_rates);
    out.ours_steps_per_second = median(ours_rates);
    out.allocations_per_step = static_cast<double>(allocations) / steps;
    out.hits_per_step = static_cast<double>(fight.hits - hits_before) / steps;
    out.bytes_per_enemy = fight.bytes_per_enemy;
    out.enemies_alive = alive / turns;
    if (flat.hits() == 0) std::printf("the flat reference landed no hit\n");
    return out;
}

void print_head() {
    std::printf("%-16s %7s %6s %6s %7s %6s %8s %8s %9s %8s %7s  %s\n", "case", "enemies", "alive",
                "shots", "pickups", "struct", "steps/s", "ms/step", "allocs/st", "B/enemy",
                "hits/st", "game/flat");
}

void print(const Case& c, const Figures& f) {
    std::printf("%-16s %7d %6.0f %6zu %7d %6d %8.0f %8.3f %9.2f %8lld %7.1f  %8.1fx\n", c.name,
                c.enemies, f.enemies_alive, c.shots, c.pickups, c.structures, f.steps_per_second,
                1000.0 / f.steps_per_second, f.allocations_per_step,
                static_cast<long long>(f.bytes_per_enemy), f.hits_per_step, f.ratio());
}

// Where the stress fight's time goes: the fight again without one part each time.
void print_parts(const Case& stress) {
    const Figures all = measure(stress);
    Case quiet = stress, standing = stress, unarmed = stress;
    quiet.name = "without feedback", quiet.feedback = false;
    standing.name = "enemies standing", standing.walking = false;
    unarmed.name = "without shots", unarmed.shots = 0;
    print_head();
    print(stress, all);
    const double step = 1000.0 / all.steps_per_second;
    double costs[3] = {};
    int i = 0;
    for (const Case& c : {quiet, standing, unarmed}) {
        const Figures without = measure(c);
        print(c, without);
        costs[i++] = step - 1000.0 / without.steps_per_second;
    }
    std::printf(
        "where a step's %.2f ms go: feedback %.2f ms, enemy movement %.2f ms, shots %.2f ms\n",
        step, costs[0], costs[1], costs[2]);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it is measured
    // One core, as on a phone's busy thread: the one it started on (`taskset -c N` picks it).
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);

    Case realistic{"realistic", 150, 300, 500, 50, true};
    Case drawn = realistic;
    drawn.name = "realistic drawn";
    drawn.drawn = true;
    const Case stress{"stress", 2000, 1000, 500};
    const Case large{"large", 10000, 5000, 500};
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (only == "parts") {
        print_parts(stress);
        return 0;
    }
    print_head();
    for (const Case& c : {realistic, drawn, stress, large}) {
        if (!only.empty() && only != c.name) continue;
        Figures f = measure(c);
        print(c, f);
        if (!c.drawn) continue;
        // The same turns without the software renderer's time: what is left on a device whose
        // graphics chip fills the pixels.
        Case ours = c;
        ours.name = "  drawn (ours)";
        f.steps_per_second = f.ours_steps_per_second;
        print(ours, f);
    }
    std::printf(
        "goals: realistic at least 2000 steps/s and 10x the flat reference at most, "
        "drawn 1000; stress 500, large 100; no allocation a step once warm\n");
    return 0;
}
