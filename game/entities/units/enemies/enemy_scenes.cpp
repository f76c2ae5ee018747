/*
 * Registers one factory per enemy kind, each of which puts a fresh enemy together from the small
 * builders below. A factory makes the kind's object, hands over the movement, attack and boss
 * phases it sets for that kind, and ends in `dressed`, which adds the picture, base numbers,
 * sounds and the "shoot" animation. Behaviours are moved in, so an enemy owns its own and shares
 * none with its siblings. Kinds that call others look those scenes up by path while they are being
 * built, through a reference to the registry, which must therefore outlive the factories.
 */
#include "game/entities/units/enemies/enemy_scenes.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/animation_player.h"
#include "game/entities/units/enemies/attack_behaviors/attach_shooting_attack_behavior.h"
#include "game/entities/units/enemies/attack_behaviors/charging_attack_behavior.h"
#include "game/entities/units/enemies/attack_behaviors/shooting_attack_behavior.h"
#include "game/entities/units/enemies/attack_behaviors/spawning_attack_behavior.h"
#include "game/entities/units/enemies/boss_state.h"
#include "game/entities/units/enemies/enemy_animations.h"
#include "game/entities/units/enemies/enemy_sounds.h"
#include "game/entities/units/enemies/kinds/booster.h"
#include "game/entities/units/enemies/kinds/charger.h"
#include "game/entities/units/enemies/kinds/compactor.h"
#include "game/entities/units/enemies/kinds/double_tap.h"
#include "game/entities/units/enemies/kinds/furnace_heart.h"
#include "game/entities/units/enemies/kinds/fuse.h"
#include "game/entities/units/enemies/kinds/grinder.h"
#include "game/entities/units/enemies/kinds/hatcher.h"
#include "game/entities/units/enemies/kinds/medic.h"
#include "game/entities/units/enemies/kinds/revver.h"
#include "game/entities/units/enemies/kinds/scrapjaw.h"
#include "game/entities/units/enemies/kinds/sludge_king.h"
#include "game/entities/units/enemies/kinds/spitter.h"
#include "game/entities/units/enemies/kinds/splitter.h"
#include "game/entities/units/enemies/patrolling_enemy.h"
#include "game/entities/units/movement_behaviors/follow_behaviors.h"
#include "game/entities/units/movement_behaviors/target_behaviors.h"
#include "game/entities/units/unit_scenes.h"

namespace game {

namespace {

using Scene = std::shared_ptr<const engine::PackedScene>;

// The side of each kind's picture and body, in pixels (the content tools draw them so).
constexpr double NIBBLER = 80, REVVER = 88, BOOSTER = 104, SPITTER = 92, FUSE = 80, MEDIC = 96,
                 SKITTER = 72, SPLITTER = 100, DOUBLE_TAP = 96, HATCHER = 104, LUGNUT = 112,
                 CHARGER = 136, GRINDER = 176, SCRAPJAW = 184, SLUDGE_KING = 196, COMPACTOR = 200,
                 FURNACE_HEART = 208;

// The enemies' shots fly slower than the player's, so that they can be dodged.
constexpr double SLOW_SHOT = 600, FAST_SHOT = 850;

// The order is length, `start_shoot_at`, `shoot_at`. Keep `shoot_at` below the length, since the
// picture returns to normal between the two: here over 0.2 s, from 0.4 to 0.6.
constexpr ShootTiming SHOT_TIMING{0.6, 0.0, 0.4};
constexpr ShootTiming CHARGE_TIMING{0.9, 0.05, 0.7};
constexpr ShootTiming HATCH_TIMING{0.8, 0.0, 0.6};

// Chooses the sounds in `dressed`. Bosses share the machines' hurt sound, but each of the three
// has its own death sound.
enum class Flesh { PEST, MACHINE, BOSS };

// A kind's own numbers, as its first zone's rows give them at wave 1; the rows write their own
// over them, so these stand for the enemies that other enemies call onto the field.
struct BaseStats {
    // The rows of BASE_STATS fill these fields by position, so a field moved or inserted here
    // shifts the numbers of every row, and where the types agree the compiler says nothing.
    int64_t kind = 0;
    int64_t health = 1;
    double health_increase_each_wave = 1.0;
    int64_t speed = 300, speed_randomization = 0, damage = 1;
    double damage_increase_each_wave = 1.0;
    int64_t value = 1, armor = 0;
    double armor_increase_each_wave = 0.0;
};
// One row per registered kind, looked up by its first number and not by its place. The first row
// reads: kind 1, health 4 growing by 2.0, speed 240 with a randomization of 30, damage 1 growing
// by 0.6, value 1, armor 0 growing by 0.0.
constexpr BaseStats BASE_STATS[] = {
    {1, 4, 2.0, 240, 30, 1, 0.6, 1, 0, 0.0},        {13, 3, 1.5, 320, 50, 1, 0.5, 1, 0, 0.0},
    {5, 6, 2.5, 200, 30, 1, 0.7, 1, 0, 0.0},        {25, 12, 5.0, 150, 20, 2, 0.8, 2, 1, 0.1},
    {8, 8, 3.0, 180, 30, 1, 0.6, 1, 0, 0.0},        {9, 5, 2.0, 260, 40, 2, 1.0, 1, 0, 0.0},
    {16, 10, 4.0, 200, 30, 1, 0.7, 2, 0, 0.0},      {12, 10, 3.5, 190, 30, 1, 0.5, 2, 0, 0.0},
    {20, 9, 3.5, 170, 20, 2, 0.8, 2, 0, 0.0},       {7, 14, 4.0, 160, 20, 1, 0.6, 2, 1, 0.1},
    {23, 12, 4.0, 140, 20, 1, 0.5, 2, 0, 0.0},      {26, 150, 30.0, 280, 20, 4, 1.2, 10, 2, 0.2},
    {10, 1500, 60.0, 200, 0, 5, 1.0, 50, 3, 0.2},   {11, 2400, 90.0, 220, 0, 6, 1.0, 60, 4, 0.2},
    {22, 3500, 120.0, 210, 0, 7, 1.2, 70, 5, 0.3},  {27, 5000, 160.0, 240, 0, 8, 1.3, 80, 6, 0.3},
    {28, 6500, 200.0, 230, 0, 9, 1.5, 100, 8, 0.4},
};

// Copies the row of `kind` over the stats. A kind with no row leaves them as they were, without
// any error, so a new kind needs its row in BASE_STATS as well as its factory.
void set_base_stats(Stats& stats, int64_t kind) {
    for (const BaseStats& base : BASE_STATS) {
        if (base.kind != kind) continue;
        stats.health = base.health;
        stats.health_increase_each_wave = base.health_increase_each_wave;
        stats.speed = base.speed;
        stats.speed_randomization = base.speed_randomization;
        stats.damage = base.damage;
        stats.damage_increase_each_wave = base.damage_increase_each_wave;
        stats.value = base.value;
        stats.armor = base.armor;
        stats.armor_increase_each_wave = base.armor_increase_each_wave;
    }
}

// Picture, sounds and, for the kinds that attack by animation, "shoot".
template <class T>
std::unique_ptr<T> dressed(std::unique_ptr<T> enemy, int64_t kind, Flesh flesh,
                           const ShootTiming* shoot = nullptr) {
    // The picture lies beside the scene's path under the same name. `kind` must be the number the
    // factory is registered under, or the enemy gets another kind's picture and stats.
    enemy->picture = "res://" + enemy_scene_path(kind) + ".svg";
    set_base_stats(*enemy->stats, kind);
    enemy->hurt_sound_file =
        std::string(flesh == Flesh::PEST ? enemy_sounds::PEST_HURT : enemy_sounds::MACHINE_HURT);
    enemy->death_sound_file = std::string(flesh == Flesh::PEST      ? enemy_sounds::PEST_DEATH
                                          : flesh == Flesh::MACHINE ? enemy_sounds::MACHINE_DEATH
                                                                    : enemy_sounds::BOSS_DEATH);
    // The animation keeps a reference to the enemy itself. Returning the unique_ptr moves only the
    // pointer, so the object stays at its address and the reference holds. Without a timing no
    // "shoot" is added here, and nothing from this function will call `start_shoot` or `shoot`.
    if (shoot) enemy->animation_player()->add_animation("shoot", shoot_animation(*enemy, *shoot));
    return enemy;
}

std::unique_ptr<ShootingAttackBehavior> aimed_shots(double cooldown, double range,
                                                    int64_t projectiles = 1, double spread = 0.0,
                                                    double speed = SLOW_SHOT) {
    auto shots = std::make_unique<ShootingAttackBehavior>();
    shots->cooldown = cooldown;
    shots->max_range = range;
    shots->number_projectiles = projectiles;
    shots->projectile_spread = spread;
    shots->projectile_speed = speed;
    // The same growth for every behaviour made here, so it also holds for the ring and spray
    // shots, which start from this function. A kind that needs another value must set it on the
    // returned behaviour.
    shots->damage_increase_each_wave = 0.6;
    return shots;
}

// Shots that start on a ring around the player and fly along the enemy's aim.
std::unique_ptr<ShootingAttackBehavior> ring_shots(double cooldown, int64_t projectiles,
                                                   int64_t diameter) {
    // Starts from the aimed shots and changes only where they appear. Speed 350 is well below
    // SLOW_SHOT, as these shots start close to the player and leave less room to react.
    auto shots = aimed_shots(cooldown, 1200, projectiles, 0.0, 350);
    shots->spawn_projectiles_on_target = true;
    shots->projectile_spawn_only_on_borders = true;
    shots->constant_spread = true;
    shots->projectile_spawn_spread = diameter;
    return shots;
}

// Shots sprayed every way, as the rammers fire while they charge.
std::unique_ptr<ShootingAttackBehavior> spray_shots(double cooldown) {
    // Direction is drawn at random, so distance to the player should not matter: the range of 9999
    // is far beyond the 1200 that the longest aimed attacks here use.
    auto shots = aimed_shots(cooldown, 9999, 1, 0.0, SLOW_SHOT);
    shots->random_direction = true;
    return shots;
}

// The target defaults to the player; the Compactor's phase is the one caller that passes another.
std::unique_ptr<ChargingAttackBehavior> charge(
    double cooldown, double range, double speed, double duration = 1.0,
    ChargingAttackBehavior::TargetType target = ChargingAttackBehavior::TargetType::PLAYER) {
    auto behavior = std::make_unique<ChargingAttackBehavior>();
    behavior->cooldown = cooldown;
    behavior->max_range = range;
    behavior->charge_speed = speed;
    behavior->charge_duration = duration;
    behavior->target = target;
    return behavior;
}

// `T` lets a boss use its own kind of spawning behaviour with the same three settings, and the
// result keeps that type. The scene is shared, so holding it here copies no enemy.
template <class T = SpawningAttackBehavior>
std::unique_ptr<T> hatching(const Scene& kind, double cooldown, double count) {
    auto behavior = std::make_unique<T>();
    behavior->enemy_to_spawn = kind;
    behavior->cooldown = cooldown;
    behavior->spawn_count = count;
    return behavior;
}

// Takes ownership of both behaviours, so each phase needs its own instances, even when two phases
// move alike. The index gives the node its name, "State0", "State1" and so on, and must differ
// within one boss. In the bosses below, later phases have a lower `hp_start` and a higher
// `timer_start`.
std::unique_ptr<BossState> phase(int index, double hp_start, int64_t timer_start,
                                 std::unique_ptr<MovementBehavior> movement,
                                 std::unique_ptr<AttackBehavior> attack) {
    auto state = std::make_unique<BossState>("State" + std::to_string(index), std::move(movement),
                                             std::move(attack));
    state->hp_start = hp_start;
    state->timer_start = timer_start;
    return state;
}

std::unique_ptr<MovementBehavior> follow() {
    return std::make_unique<FollowPlayerMovementBehavior>();
}

// Callers pass a distance shorter than the reach of their shots, so the enemy can still fire from
// where it settles: the Spitter keeps 400 with a range of 600, and the Double Tap 450 with 700.
std::unique_ptr<MovementBehavior> keep_away(int64_t range) {
    auto movement = std::make_unique<StayInRangeFromPlayerMovementBehavior>();
    movement->target_range = range;
    return movement;
}

// ---- the plain pests and machines
// ----------------------------------------------------------------

void add_plain_kinds(engine::SceneRegistry& scenes) {
    // A plain Enemy with no behaviour set here, so it keeps the movement and attack that its
    // constructor provides.
    scenes.add(enemy_scene_path(1),
               [] { return dressed(std::make_unique<Enemy>(NIBBLER, "Nibbler"), 1, Flesh::PEST); });
    scenes.add(enemy_scene_path(13), [] {
        auto skitter = std::make_unique<Enemy>(SKITTER, "Skitter");
        auto around = std::make_unique<FollowRandPosAroundPlayerMovementBehavior>();
        around->range_around_player = 120;
        around->range_randomization = 60;
        skitter->set_movement_behavior(std::move(around));
        return dressed(std::move(skitter), 13, Flesh::PEST);
    });
    scenes.add(enemy_scene_path(25), [] {
        return dressed(std::make_unique<PatrollingEnemy>(LUGNUT, "Lugnut"), 25, Flesh::MACHINE);
    });
    scenes.add(enemy_scene_path(5),
               [] { return dressed(std::make_unique<Revver>(REVVER), 5, Flesh::MACHINE); });
    scenes.add(enemy_scene_path(7),
               [] { return dressed(std::make_unique<Booster>(BOOSTER), 7, Flesh::MACHINE); });
    scenes.add(enemy_scene_path(9),
               [] { return dressed(std::make_unique<Fuse>(FUSE), 9, Flesh::MACHINE); });
    scenes.add(enemy_scene_path(12), [] {
        auto medic = std::make_unique<Medic>(MEDIC);
        auto around = std::make_unique<FollowRandPosAroundPlayerMovementBehavior>();
        // Wider than the Skitter's 120 with 60, so the Medic's positions are set further from the
        // player than that pest's.
        around->range_around_player = 350;
        around->range_randomization = 100;
        medic->set_movement_behavior(std::move(around));
        return dressed(std::move(medic), 12, Flesh::PEST);
    });
    scenes.add(enemy_scene_path(16), [&scenes] {
        auto splitter = std::make_unique<Splitter>(SPLITTER);
        // The small pest it calls, looked up while a Splitter is being built and not while it is
        // being registered, so the order of the `add` calls does not matter.
        splitter->enemy_to_spawn = scenes.load(enemy_scene_path(1));
        return dressed(std::move(splitter), 16, Flesh::PEST);
    });
}

// ---- the kinds that shoot, charge or hatch ----------------------------------------------------

void add_attacking_kinds(engine::SceneRegistry& scenes) {
    scenes.add(enemy_scene_path(8), [] {
        auto spitter = std::make_unique<Spitter>(SPITTER);
        spitter->set_movement_behavior(keep_away(400));
        spitter->set_attack_behavior(aimed_shots(150, 600));
        return dressed(std::move(spitter), 8, Flesh::PEST, &SHOT_TIMING);
    });
    scenes.add(enemy_scene_path(20), [] {
        // Two separate shooting behaviours: the one given to the constructor fires a single shot
        // at FAST_SHOT, while the main one below fires three at the default SLOW_SHOT with a
        // spread of 0.25. Both have cooldown 120 and range 700.
        auto tap =
            std::make_unique<DoubleTap>(DOUBLE_TAP, aimed_shots(120, 700, 1, 0.0, FAST_SHOT));
        tap->set_movement_behavior(keep_away(450));
        tap->set_attack_behavior(aimed_shots(120, 700, 3, 0.25));
        return dressed(std::move(tap), 20, Flesh::MACHINE, &SHOT_TIMING);
    });
    scenes.add(enemy_scene_path(23), [&scenes] {
        auto hatcher = std::make_unique<Hatcher>(HATCHER);
        hatcher->set_movement_behavior(std::make_unique<TargetRandPosMovementBehavior>());
        hatcher->set_attack_behavior(hatching(scenes.load(enemy_scene_path(13)), 240, 3));
        return dressed(std::move(hatcher), 23, Flesh::PEST, &HATCH_TIMING);
    });
    scenes.add(enemy_scene_path(26), [] {
        // The spray goes to the constructor because it is a second behaviour beside the charge.
        // The charge is the one set as the attack behaviour, so the "shoot" animation's keys go to
        // it.
        auto charger = std::make_unique<Charger>(CHARGER, spray_shots(12));
        charger->set_attack_behavior(charge(120, 450, 500));
        return dressed(std::move(charger), 26, Flesh::MACHINE, &CHARGE_TIMING);
    });
}

// ---- the bosses ------------------------------------------------------------------------------

void add_bosses(engine::SceneRegistry& scenes) {
    scenes.add(enemy_scene_path(10), [] {
        auto grinder = std::make_unique<Grinder>(GRINDER);
        // No attack behaviour is set before the phases, unlike the other bosses, so until the
        // first phase the Grinder has only what its constructor gave it.
        grinder->add_state(phase(0, 0.5, 45, follow(), charge(180, 600, 600, 0.8)));
        grinder->add_state(phase(1, 0.2, 80, follow(), ring_shots(150, 8, 500)));
        // A boss has one "shoot" animation for all its phases, and its keys go to whichever
        // behaviour is in force. The ring shots of phase 1 therefore wind up with the charge's
        // timing too, going off at 0.7 s.
        return dressed(std::move(grinder), 10, Flesh::BOSS, &CHARGE_TIMING);
    });
    scenes.add(enemy_scene_path(11), [] {
        auto scrapjaw = std::make_unique<Scrapjaw>(SCRAPJAW);
        scrapjaw->set_attack_behavior(aimed_shots(100, 700, 3, 0.35));
        scrapjaw->add_state(phase(0, 0.7, 30, keep_away(450), ring_shots(120, 8, 500)));
        scrapjaw->add_state(phase(1, 0.35, 70, follow(), charge(150, 600, 550)));
        return dressed(std::move(scrapjaw), 11, Flesh::BOSS, &CHARGE_TIMING);
    });
    scenes.add(enemy_scene_path(22), [&scenes] {
        auto king = std::make_unique<SludgeKing>(SLUDGE_KING);
        king->set_attack_behavior(hatching(scenes.load(enemy_scene_path(13)), 300, 3));
        king->add_state(phase(0, 0.75, 20, follow(), aimed_shots(90, 800, 5, 0.5)));
        king->add_state(phase(1, 0.5, 50, follow(), charge(160, 700, 600)));
        // The last phase calls kind 1 four at a time with cooldown 200, where the opening attack
        // calls kind 13 three at a time with cooldown 300.
        king->add_state(phase(2, 0.25, 80, std::make_unique<TargetRandPosMovementBehavior>(),
                              hatching(scenes.load(enemy_scene_path(1)), 200, 4)));
        return dressed(std::move(king), 22, Flesh::BOSS, &CHARGE_TIMING);
    });
    scenes.add(enemy_scene_path(27), [] {
        auto compactor =
            std::make_unique<Compactor>(COMPACTOR, spray_shots(15), aimed_shots(15, 9999, 3, 0.5));
        compactor->set_attack_behavior(charge(150, 700, 600));
        compactor->add_state(
            phase(0, 0.5, 45, follow(),
                  charge(90, 900, 700, 1.0,
                         ChargingAttackBehavior::TargetType::RAND_POINT_AROUND_PLAYER)));
        return dressed(std::move(compactor), 27, Flesh::BOSS, &CHARGE_TIMING);
    });
    scenes.add(enemy_scene_path(28), [&scenes] {
        // Set field by field because `aimed_shots` makes the plain shooting type and this boss
        // needs the attached one. The growth of 0.6 repeats the value used there, so a change to
        // one does not reach the other.
        auto fan = std::make_unique<AttachShootingAttackBehavior>();
        fan->cooldown = 150;
        fan->max_range = 900;
        fan->number_projectiles = 5;
        fan->constant_direction_angle = 25;
        fan->projectile_speed = SLOW_SHOT;
        fan->damage_increase_each_wave = 0.6;
        auto heart = std::make_unique<FurnaceHeart>(FURNACE_HEART, std::move(fan));
        heart->set_attack_behavior(
            hatching<FurnaceHeartSpawningAttackBehavior>(scenes.load(enemy_scene_path(9)), 300, 2));
        heart->add_state(phase(0, 0.6, 40, std::make_unique<FurnaceHeartMovementBehavior>(),
                               charge(200, 1200, 500, 1.2)));
        heart->add_state(phase(1, 0.3, 75, std::make_unique<FurnaceHeartMovementBehavior>(),
                               hatching<FurnaceHeartSpawningAttackBehavior>(
                                   scenes.load(enemy_scene_path(13)), 180, 4)));
        return dressed(std::move(heart), 28, Flesh::BOSS, &CHARGE_TIMING);
    });
}

}  // namespace

// Must run before any of these scenes is loaded. The groups may be added in any order, since a
// kind such as the Hatcher finds the Skitter of another group only when it is built.
void register_enemy_scenes(engine::SceneRegistry& scenes) {
    add_plain_kinds(scenes);
    add_attacking_kinds(scenes);
    add_bosses(scenes);
}

}  // namespace game
