// Projectiles in a crowded fight: the arena of bench_fight with its 2,000 enemies of the first
// kind (bodies, hurtboxes and contact hitboxes), held where they were born, spread over the
// arena, for units pass through one another and a walking crowd soon stands in one heap on the
// player, where every shot would meet all of it at once. Six stand-in shooters in a ring around
// the player, where its weapons will hang, fire the shots of six shipped ranged weapons in random
// directions so that a given number are in flight. Three scenarios:
//
//   shipped: the weapons' own numbers (pierce, damage, knockback); enemies die of their wounds
//            and are replaced at once at a random place within the shots' reach of the
//            player (else the fight soon clears the middle and the shots fly through air), so
//            that 2,000 stay on the field.
//   weapons: as shipped, with the six weapons themselves on the player as well: they aim at the
//            nearest enemy of their range areas and fire their own shots (counted among those
//            in flight) when their cooldowns are out.
//   endless: the shots pierce without end and the enemies cannot die, so each shot flies its
//            range through the crowd and hits every enemy on its way: the shots and their hits
//            alone, without deaths and loot.
//
// One line per scenario and count of shots: whole frames (a physics and an idle step) a second
// on one core, heap allocations a frame (counted by replacing operator new; the replacements'
// own allocations are counted apart, for a new enemy is a new scene), and the shots fired (by
// the stand-ins), hits landed and enemies killed a frame. Once the pool of shots is warm a frame
// should allocate nothing of its own.
#include <sched.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>
#include <string>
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
#include "game/items/weapon_data.h"
#include "game/projectiles/projectile_pool.h"
#include "game/projectiles/projectile_scenes.h"
#include "game/singletons/item_service.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_service.h"
#include "game/weapons/weapon_service.h"
#include "game/zones/zone_data.h"
#include "median.h"

namespace {

constexpr int ENEMY_KIND = 1;
constexpr int ENEMIES = 2000;
constexpr int64_t OUT_OF_REACH = 1'000'000'000;
// The six weapons' shots: the first tier of each, by weapon id.
constexpr std::array<const char*, 6> WEAPONS = {"rivet_gun",    "nailer",       "slingshot",
                                                "spark_caster", "signal_drone", "repair_stapler"};
constexpr int SHOOTERS = 6;
constexpr double SHOOTER_RING = 60.0;        // about where the player's weapons hang
constexpr double REPLACEMENT_REACH = 300.0;  // each way from the player, inside the shots' range

enum class Scenario { SHIPPED, ON_PLAYER, ENDLESS };

const char* name_of(Scenario scenario) {
    switch (scenario) {
        case Scenario::SHIPPED: return "shipped";
        case Scenario::ON_PLAYER: return "weapons";
        case Scenario::ENDLESS: return "endless";
    }
    return "";
}

// The first tier of each of the six weapons, in WEAPONS' order (those the content lacks left out).
std::vector<std::shared_ptr<game::WeaponData>> first_tiers(game::GameRoot& game) {
    std::vector<std::shared_ptr<game::WeaponData>> found;
    for (const char* id : WEAPONS) {
        for (const auto& weapon : game.get<game::ItemService>().weapons) {
            if (weapon->weapon_id == id && weapon->tier == game::Tier::COMMON) {
                found.push_back(weapon);
                break;
            }
        }
    }
    return found;
}

// Fires the six weapons' shots in turn from the shooters' places, as many as keep `in_flight`
// shots flying. Shots fly as children of the scene and leave it at the end of the frame that
// ends them, so between frames the shots flying are the scene's children but its own few.
class Shooter {
public:
    Shooter(game::GameRoot& game, engine::Engine& eng, Scenario scenario, size_t scene_nodes)
        : eng_(eng), scene_nodes_(scene_nodes), give_turns_(scenario != Scenario::ENDLESS) {
        for (const auto& weapon : first_tiers(game)) {
            auto numbers = game.get<game::WeaponService>().init_ranged_stats(
                dynamic_cast<const game::RangedWeaponStats*>(weapon->stats.get()),
                weapon->weapon_id);
            if (scenario == Scenario::ENDLESS) {
                numbers->piercing = OUT_OF_REACH;
                numbers->piercing_dmg_reduction = 0.0;
                numbers->bounce = 0;
                numbers->knockback = 0;  // the crowd stays where the fight put it
            }
            numbers_.push_back(std::move(numbers));
        }
        weapons_ = &game.get<game::WeaponService>();
        pool_ = &game.get<game::ProjectilePool>();
    }

    size_t flying() const {
        const size_t children = eng_.tree().current_scene()->get_child_count();
        return children > scene_nodes_ ? children - scene_nodes_ : 0;
    }

    void keep_flying(size_t in_flight, engine::Vector2 centre) {
        engine::RandomNumberGenerator& rng = eng_.rng();
        for (size_t shots = flying(); shots < in_flight; ++shots) {
            const game::RangedWeaponStats& n = next_numbers();
            const engine::Vector2 from =
                centre +
                engine::Vector2::from_angle(2.0 * std::numbers::pi *
                                            static_cast<double>(next_ % SHOOTERS) / SHOOTERS) *
                    SHOOTER_RING;
            ++next_;
            const double angle = rng.randf_range(-std::numbers::pi, std::numbers::pi);
            weapons_->spawn_projectile(angle, n, from, -engine::Vector2::from_angle(angle));
            ++fired_;
        }
    }

    size_t fired() const { return fired_; }

    // The weapons take turns. Where shots end (all but the endless fight), one whose shots all
    // fly gives its turn to the next with a shot waiting in the pool: the kinds end at their own
    // rates, and strict turns would need ever more shots of one kind while the pool holds
    // enough in all.
    const game::RangedWeaponStats& next_numbers() {
        for (size_t tries = 0; give_turns_ && tries < numbers_.size(); ++tries) {
            const game::RangedWeaponStats& n = *numbers_[(next_ + tries) % numbers_.size()];
            if (pool_->idle_count(n.projectile_scene) > 0) {
                next_ += tries;
                return n;
            }
        }
        return *numbers_[next_ % numbers_.size()];
    }

    size_t kinds() const { return numbers_.size(); }

private:
    engine::Engine& eng_;
    game::WeaponService* weapons_ = nullptr;
    const game::ProjectilePool* pool_ = nullptr;
    size_t scene_nodes_;
    bool give_turns_;
    std::vector<std::shared_ptr<game::RangedWeaponStats>> numbers_;
    size_t next_ = 0;
    size_t fired_ = 0;
};

// The arena of the first zone with its walls, the spawner's player at the centre and the
// enemies spread over the arena; the dead are replaced before the next frame.
struct Fight {
    explicit Fight(Scenario scenario_) : game(eng), scenario(scenario_) {
        // The silent backend's record of every sound is for tests; a device keeps none.
        eng.audio().record_played(false);
        game::ZoneData zone;
        zone.width = 32;
        zone.height = 35;
        const auto tile = static_cast<double>(game::Utils::TILE_SIZE);
        corner = {static_cast<double>(zone.width) * tile, static_cast<double>(zone.height) * tile};
        game.get<game::ZoneService>().current_zone_max_position = corner;
        eng.tree().change_scene_to(std::make_unique<engine::Node2D>("Fight"));
        eng.step_fixed();
        engine::Node* scene = eng.tree().current_scene();
        auto* limits = scene->add_new<game::MyTileMapLimits>();
        limits->set_position({-tile, -tile});
        limits->init(zone);
        auto* entities = scene->add_new<engine::Node2D>("Entities");
        auto* births = scene->add_new<engine::Node2D>("Births");
        spawner = scene->add_new<game::EntitySpawner>();
        spawner->player_scene = eng.scenes().load(game::Player::SCENE);
        spawner->init(entities, births, {}, corner, std::make_shared<game::WaveData>(), nullptr);
        kind = eng.scenes().load(game::enemy_scene_path(ENEMY_KIND));
        for (int i = 0; i < ENEMIES; ++i) spawn_enemy();
        if (game::Player* player = spawner->player()) {
            player->max_stats.health = OUT_OF_REACH;
            player->current_stats.health = OUT_OF_REACH;
            if (scenario == Scenario::ON_PLAYER) {
                for (const auto& weapon : first_tiers(game)) player->add_weapon(weapon);
            }
        }
        shooter = std::make_unique<Shooter>(game, eng, scenario, scene->get_child_count());
    }

    void spawn_enemy() {
        engine::RandomNumberGenerator& rng = eng.rng();
        const engine::Vector2 middle = corner / 2.0;
        const engine::Vector2 at =
            deaths > 0
                ? middle + engine::Vector2{rng.randf_range(-REPLACEMENT_REACH, REPLACEMENT_REACH),
                                           rng.randf_range(-REPLACEMENT_REACH, REPLACEMENT_REACH)}
                : engine::Vector2{rng.randf_range(64, corner.x - 64),
                                  rng.randf_range(64, corner.y - 64)};
        auto* enemy = dynamic_cast<game::Unit*>(spawner->spawn_entity(kind, at));
        if (!enemy) return;
        if (scenario == Scenario::ENDLESS) {
            enemy->max_stats.health = OUT_OF_REACH;
            enemy->current_stats.health = OUT_OF_REACH;
        }
        enemy->current_stats.speed = 0;
        enemy->_speed_rand_value = 0;
        ++alive;
        enemy->took_damage.connect(enemy, [this](auto&&...) { ++hits; });
        enemy->died.connect(enemy, [this](auto&&...) {
            --alive;
            ++deaths;
        });
    }

    void frame(size_t in_flight) {
        const uint64_t before = counted_allocations();
        while (alive < ENEMIES) spawn_enemy();
        replacement_allocations += counted_allocations() - before;
        if (game::Player* player = spawner->player())
            shooter->keep_flying(in_flight, player->get_global_position());
        eng.step_fixed();
    }

    engine::Engine eng{bench_options("kelb-bench-projectiles")};
    game::GameRoot game;
    Scenario scenario;
    engine::Vector2 corner;
    std::shared_ptr<const engine::PackedScene> kind;
    game::EntitySpawner* spawner = nullptr;
    std::unique_ptr<Shooter> shooter;
    int alive = 0;
    size_t hits = 0;
    size_t deaths = 0;
    uint64_t replacement_allocations = 0;
};

// Frames a second, allocations, hits and deaths a frame over the next turns of the fight.
void measure(Fight& fight, size_t in_flight) {
    constexpr int TURNS = 7, FRAMES_PER_TURN = 60;
    std::vector<double> times;
    times.reserve(TURNS);
    uint64_t allocations = 0;
    size_t flying = 0;
    const size_t fired_before = fight.shooter->fired(), hits_before = fight.hits,
                 deaths_before = fight.deaths;
    const uint64_t replacements_before = fight.replacement_allocations;
    for (int turn = 0; turn < TURNS; ++turn) {
        const uint64_t before = counted_allocations();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < FRAMES_PER_TURN; ++i) fight.frame(in_flight);
        const auto end = std::chrono::steady_clock::now();
        allocations += counted_allocations() - before;
        times.push_back(std::chrono::duration<double>(end - start).count());
        flying += fight.shooter->flying();
    }
    const double frame_s = median(times) / FRAMES_PER_TURN;
    constexpr double FRAMES = TURNS * FRAMES_PER_TURN;
    const uint64_t replacements = fight.replacement_allocations - replacements_before;
    auto per_frame = [FRAMES](auto count) { return static_cast<double>(count) / FRAMES; };
    std::printf(
        "%-7s %5d enemies, %5zu shots flying: %7.0f steps/s  %6.2f allocations/step"
        " (+%6.1f replacing the dead)  %6.1f fired/step  %7.1f hits/step  %5.1f deaths/step\n",
        name_of(fight.scenario), ENEMIES, flying / TURNS, 1.0 / frame_s,
        per_frame(allocations - replacements), per_frame(replacements),
        per_frame(fight.shooter->fired() - fired_before), per_frame(fight.hits - hits_before),
        per_frame(fight.deaths - deaths_before));
}

void run(Scenario scenario, size_t in_flight) {
    Fight fight(scenario);
    if (fight.shooter->kinds() != WEAPONS.size()) {
        std::printf("the shipped weapons lack some of the six: %zu found\n",
                    fight.shooter->kinds());
        return;
    }
    constexpr int WARM_FRAMES = 240;
    for (int i = 0; i < WARM_FRAMES; ++i) fight.frame(in_flight);
    measure(fight, in_flight);
}

}  // namespace

// With an argument, runs only the cases of that many shots in flight.
int main(int argc, char** argv) {
    const size_t only = argc > 1 ? static_cast<size_t>(std::atoi(argv[1])) : 0;
    // One core: the fight runs on the main thread only.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof(one), &one);
    for (Scenario scenario : {Scenario::SHIPPED, Scenario::ON_PLAYER, Scenario::ENDLESS}) {
        for (size_t in_flight : {size_t{0}, size_t{1000}}) {
            if (only == 0 || in_flight == only) run(scenario, in_flight);
        }
    }
    return 0;
}
