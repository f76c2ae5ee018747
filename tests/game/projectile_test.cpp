// Projectiles and explosions in flight: pierce and its damage, bounces toward random enemies and
// on critical hits, the range's end, the destroy timer off the screen, lifesteal, enemy and
// slowing projectiles, explosions hitting once per body, creation inside overlap callbacks, and
// nodes coming back from the pool as new ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/physics/collision_shape2d.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/effects/weapons/null_effect.h"
#include "game/entities/units/unit.h"
#include "game/global/entity_spawner.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/projectiles/enemy_projectile_rotating.h"
#include "game/projectiles/player_explosion.h"
#include "game/projectiles/player_projectile.h"
#include "game/projectiles/projectile_numbers.h"
#include "game/projectiles/projectile_pool.h"
#include "game/projectiles/projectile_scenes.h"
#include "game/projectiles/taser_projectile.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager_2d.h"
#include "game/weapons/weapon_service.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;
using game::PlayerProjectile;
using game::RangedWeaponStats;
namespace layers = game::collision_layers;

// A scene with units standing still, fired at along the x axis.
class ProjectileTest : public test_support::GameTest {
protected:
    // The step lets the scene change take effect before the current scene is read. The tree owns
    // the scene, and scene_ only points at it.
    ProjectileTest() {
        tree().change_scene_to(std::make_unique<engine::Node2D>("Main"));
        step();
        scene_ = static_cast<engine::Node2D*>(tree().current_scene());
    }

    // An enemy-side unit (its hurtbox found by the player's areas), or with `player_side` one
    // whose hurtbox watches the enemies' hit areas.
    game::Unit* unit_at(Vector2 at, int64_t health = 1000, bool player_side = false) {
        auto* unit = scene_->add_child(std::make_unique<game::Unit>("Unit"));
        // With no collision layer or mask the bodies neither block nor push each other, so hits go
        // through the hurtboxes alone.
        unit->set_collision_layer(0);
        unit->set_collision_mask(0);
        unit->hurtbox()->set_shape(engine::Shape2D::circle(20));
        // Detection runs in opposite directions for the two sides: an enemy's hurtbox is passive
        // and found by the player's hit areas, while the player's hurtbox does the looking for
        // enemy hit areas.
        if (player_side) {
            unit->hurtbox()->watch(layers::bit(layers::ENEMY_HITBOX));
        } else {
            unit->hurtbox()->be_found_on(layers::bit(layers::ENEMY_HURTBOX));
        }
        unit->set_position(at);
        unit->init({0, 0}, {4000, 4000});
        // Maximum and current health start equal because damage_taken reads the damage as the
        // difference between them.
        unit->max_stats.health = health;
        unit->current_stats.health = health;
        unit->current_stats.speed = 0;
        return unit;
    }
    // In flight: in the scene and switched on (a finished shot waits switched off in the pool).
    static bool flying(const game::PooledNode2D* shot) {
        return shot->is_inside_tree() && shot->is_switched_on();
    }
    static int64_t damage_taken(const game::Unit& unit) {
        return unit.max_stats.health - unit.current_stats.health;
    }

    // Plain numbers: no critical hits, no lifesteal, 10 pixels a step.
    static std::shared_ptr<RangedWeaponStats> numbers(int64_t damage = 10) {
        auto n = std::make_shared<RangedWeaponStats>();
        n->damage = damage;
        n->crit_chance = 0.0;
        n->max_range = 2000;
        // At 60 steps a second, 600 pixels a second is 10 a step. A shot from x = 100 thus reaches
        // a unit at x = 200 within the 12 steps many tests allow.
        n->projectile_speed = 600;
        return n;
    }
    // The pool keeps the node after the shot has ended, so tests may go on asking flying about the
    // returned pointer. The same pointer can later stand for a new shot.
    PlayerProjectile* fire(const RangedWeaponStats& n, Vector2 from = {100, 100},
                           double angle = 0.0, const game::WeaponService::Effects& effects = {}) {
        return get<game::WeaponService>().spawn_projectile(angle, n, from, {}, false, effects);
    }

    engine::Node2D* scene_ = nullptr;
};

TEST_F(ProjectileTest, EachPierceCostsItsShareOfTheDamageUntilTheLastHitEndsIt) {
    struct Case {
        // Each hit takes its share off the damage of the one before: with 0.5, 10 becomes 5 and
        // then 2, the half being lost. A reduction of 1.0 still deals 1, so a piercing hit never
        // falls to nothing here. Two pierces allow three hits, and the fourth unit stays whole.
        double reduction;
        std::vector<int64_t> dealt;  // by the units in its way, in order
    };
    for (const Case& c :
         {Case{0.5, {10, 5, 2, 0}}, Case{1.0, {10, 1, 1, 0}}, Case{0.0, {10, 10, 10, 0}}}) {
        SCOPED_TRACE(c.reduction);
        std::vector<game::Unit*> row;
        for (int i = 0; i < 4; ++i) row.push_back(unit_at({200.0 + 100.0 * i, 100}));
        auto n = numbers();
        n->piercing = 2;
        n->piercing_dmg_reduction = c.reduction;
        PlayerProjectile* p = fire(*n);
        // Sixty steps cover 600 pixels, enough to reach the last unit 400 pixels away, so its zero
        // means the shot ended and not that it had yet to arrive.
        step(60);
        std::vector<int64_t> dealt;
        for (game::Unit* u : row) dealt.push_back(damage_taken(*u));
        EXPECT_EQ(dealt, c.dealt);
        EXPECT_FALSE(flying(p));    // ended by its third hit
        EXPECT_EQ(n->piercing, 2);  // its own copy was used up, not the firing numbers
        // Freeing takes effect during the step, which clears the row before the next case lines up
        // units in the same places.
        for (game::Unit* u : row) u->queue_free();
        step();
    }
}

TEST_F(ProjectileTest, ABounceTurnsTowardARandomEnemyOfTheSpawnerAndLiftsTheRange) {
    auto* spawner = scene_->add_child(std::make_unique<game::EntitySpawner>());
    game::Unit* first = unit_at({200, 100});
    game::Unit* next = unit_at({200, 400});
    // A bounce looks for its next target through the spawner of the unit just struck. With a
    // single enemy listed there, the random choice has only one outcome.
    first->_entity_spawner_ref = spawner;
    spawner->enemies = {next};
    auto n = numbers();
    n->bounce = 1;
    n->bounce_dmg_reduction = 0.4;
    // A knockback other than zero is needed for the check further down that the bounce clears it.
    n->knockback = 7;
    // Too short for the 300 pixels from the first unit to the second, so the second hit can only
    // happen if the bounce lifts the limit.
    n->max_range = 150;
    PlayerProjectile* p = get<game::WeaponService>().spawn_projectile(0.0, *n, {100, 100}, {-1, 0});
    step(12);
    ASSERT_EQ(damage_taken(*first), 10);
    // Straight at the other enemy, as fast, facing its flight.
    const Vector2 toward = (next->get_position() - p->get_position()).normalized();
    // A dot product of two unit vectors is 1 only when they point the same way. The flight is
    // straight, so the direction from the present position still matches the one chosen at the
    // bounce.
    EXPECT_NEAR(p->velocity.normalized().dot(toward), 1.0, 1e-9);
    EXPECT_NEAR(p->velocity.length(), 600.0, 1e-6);
    EXPECT_NEAR(p->get_rotation(), p->velocity.angle(), 1e-9);
    EXPECT_EQ(p->weapon_stats->max_range, 99999);
    EXPECT_DOUBLE_EQ(p->hitbox()->knockback_amount, 0.0);
    EXPECT_EQ(p->hitbox()->damage, 6);  // 10 x 0.6
    step(40);                           // far past its first range: the bounce lifted it
    EXPECT_EQ(damage_taken(*next), 6);
    EXPECT_FALSE(flying(p));  // no bounce left: that hit ended it
}

TEST_F(ProjectileTest, ABounceWithNoEnemyLeftFliesAnywhereUntilTheScreenLosesIt) {
    // This unit is given no spawner, so the bounce finds no enemy to aim at and takes a direction
    // of its own.
    game::Unit* last = unit_at({200, 100});
    auto n = numbers();
    n->bounce = 1;
    n->max_range = 100;
    PlayerProjectile* p = fire(*n);
    step(12);
    ASSERT_EQ(damage_taken(*last), 10);
    EXPECT_NEAR(p->velocity.length(), 600.0, 1e-6);
    // It flies on far past its range and ends only once it has been off the screen for the
    // destroy timer's time.
    int steps = 0;
    double farthest = 0.0;
    // The limit of 1200 steps, 20 seconds of play, makes a shot that never ends fail the test
    // instead of hanging it.
    while (flying(p) && steps < 1200) {
        // The distance is taken before the step, while the shot is known to be in flight; once
        // back in the pool its position means nothing.
        farthest = std::max(farthest, p->get_position().distance_to({100, 100}));
        step();
        ++steps;
    }
    EXPECT_FALSE(flying(p));
    // The further 10 pixels are one step's travel, so merely overshooting the range limit by a
    // step would not pass.
    EXPECT_GT(farthest, 100.0 + game::PlayerProjectile::PROJECTILE_ADDITIONAL_DISTANCE + 10);
    EXPECT_GE(steps, static_cast<int>(game::Projectile::DESTROY_TIME * 60));
}

TEST_F(ProjectileTest, ACriticalHitSpendsABounceOnCritMarkerOnThatSameHit) {
    auto* spawner = scene_->add_child(std::make_unique<game::EntitySpawner>());
    game::Unit* first = unit_at({200, 100});
    game::Unit* next = unit_at({200, 400});
    first->_entity_spawner_ref = spawner;
    spawner->enemies = {next};
    auto marker = std::make_shared<game::NullEffect>();
    marker->key = std::string(game::NullEffect::BOUNCE_ON_CRIT);
    marker->value = 1;
    auto boom = std::make_shared<game::ExplodingEffect>();  // value 0: not a spent marker
    auto n = numbers();
    // Every hit is critical, yet the factor of 1.0 leaves the damage at 10, so the bounce is the
    // only visible result of the critical hit.
    n->crit_chance = 1.0;
    n->crit_damage = 1.0;
    PlayerProjectile* p = fire(*n, {100, 100}, 0.0, {marker, boom});
    // The second shot flies at y = 700, clear of both units. It carries copies of the same effects
    // and shows whether spending the marker on one shot leaks into another.
    PlayerProjectile* other = fire(*n, {100, 700}, 0.0, {marker, boom});
    // Off explosions: the explosion would take the hit in the unit's place.
    p->hitbox()->effects.pop_back();
    step(12);
    ASSERT_EQ(damage_taken(*first), 10);
    EXPECT_GT(p->velocity.y, 0.0);  // it bounced from that very hit, down at the other enemy
    // The bounce granted by the marker was added and used within one hit, so none is left over.
    EXPECT_EQ(p->weapon_stats->bounce, 0);
    EXPECT_TRUE(p->hitbox()->effects.empty());  // the marker is gone from this projectile
    EXPECT_EQ(marker->value, 1);                // the weapon's own is untouched
    // Still two effects, although one was removed from the first shot by hand and the other spent:
    // each shot has a list of its own.
    ASSERT_EQ(other->hitbox()->effects.size(), 2u);
    EXPECT_EQ(other->hitbox()->effects[0]->value, 1);  // so is another shot's copy
}

TEST_F(ProjectileTest, ItEndsPastItsRangeAndTheExtraDistanceLessUnderManualAim) {
    // A range of 400 ends the shot beyond 500 pixels, or beyond 450 under manual aim. Each limit
    // is tried one pixel to either side.
    struct Case {
        bool manual_aim;
        double distance;
        bool ended;
    };
    for (const Case& c : {Case{false, 499, false}, Case{false, 501, true}, Case{true, 449, false},
                          Case{true, 451, true}}) {
        SCOPED_TRACE(testing::Message() << c.manual_aim << " at " << c.distance);
        get<game::ProgressData>().settings.set("manual_aim", c.manual_aim);
        auto n = numbers();
        n->max_range = 400;
        // Without speed the shot stays exactly where the test puts it, which a distance one pixel
        // from the limit needs.
        n->projectile_speed = 0;
        PlayerProjectile* p = fire(*n);
        p->set_position({100 + c.distance, 100});
        step();  // the step that ends it gives it back to the pool at its end
        EXPECT_EQ(flying(p), !c.ended);
        // A shot that survived its case is ended by hand, so that none is left in flight when the
        // next case fires.
        if (!c.ended) p->set_to_be_destroyed();
        step();
    }
}

TEST_F(ProjectileTest, LeavingTheScreenStartsTheDestroyTimerWhichComingBackDoesNotStop) {
    auto n = numbers();
    // The range is put out of reach, leaving the screen as the only thing that can end the shot.
    n->max_range = 99999;
    PlayerProjectile* p = fire(*n, {500, 500});
    step();
    p->set_position({-500, 500});
    step();
    EXPECT_FALSE(p->destroy_timer()->is_stopped());
    p->set_position({500, 500});
    // Stopped in view, the shot cannot leave the screen a second time, so its end must come from
    // the timer already running.
    p->velocity = {};
    // Three steps short of the timer's time it must still fly, and four more carry it just past.
    // The margin absorbs the step in which the timer was started.
    step(static_cast<int>(game::Projectile::DESTROY_TIME * 60) - 3);
    EXPECT_TRUE(flying(p));
    step(4);
    EXPECT_FALSE(flying(p));
    // A projectile that keeps to the screen never starts it.
    PlayerProjectile* stays = fire(*n, {500, 500});
    stays->velocity = {};
    step(60);
    EXPECT_TRUE(flying(stays));
}

TEST_F(ProjectileTest, EveryHitRollsTheLifestealOnTheSharedGenerator) {
    auto n = numbers();
    // Enough pierces for the 40 hits below, so that the projectile does not end partway through.
    n->piercing = 1000;
    n->lifesteal = 0.5;
    PlayerProjectile* p = fire(*n);
    game::Unit* body = unit_at({900, 900});
    test_support::SignalSpy<int64_t> heals(run().lifesteal_effect);
    // A copy of the shared generator gives the same numbers from here on. It is taken after the
    // shot is fired, so rolls made while firing cannot put the two out of step.
    engine::RandomNumberGenerator twin = eng().rng();
    int expected = 0;
    for (int i = 0; i < 40; ++i) {
        // The handler is called directly, so each turn is exactly one hit with one roll. A second
        // draw from the generator inside it would break the match with the copy.
        p->_on_Hitbox_hit_something(body);
        if (twin.randf() < 0.5) ++expected;
    }
    EXPECT_EQ(heals.count(), static_cast<size_t>(expected));
    // These two bounds make sure the run held both a heal and a miss; otherwise a lifesteal that
    // always or never healed could pass.
    EXPECT_GT(expected, 0);
    EXPECT_LT(expected, 40);
    // The ignored list is only ever the body hit last.
    ASSERT_EQ(p->hitbox()->ignored_objects.size(), 1u);
    EXPECT_EQ(p->hitbox()->ignored_objects[0].get(), body);
}

TEST_F(ProjectileTest, APooledProjectileComesBackAsANewOneAndCountsEachKillOnce) {
    auto n = numbers();
    // One pierce keeps the shot alive after its first kill, so it goes back to the pool with its
    // numbers partly used and by hand, not through a last hit.
    n->piercing = 1;
    auto marker = std::make_shared<game::NullEffect>();
    marker->key = "weapon_marker";
    marker->value = 3;
    int first_kills = 0, second_kills = 0;
    auto* weapon = scene_->add_new<engine::Node2D>("Weapon");  // counts its shots' kills

    unit_at({200, 100}, 5);
    PlayerProjectile* p = fire(*n, {100, 100}, 0.0, {marker});
    // This connection belongs to the first flight. If the pool kept it, the second kill would be
    // counted here too and the first weapon credited twice.
    p->hitbox()->killed_something.connect(weapon, [&](engine::Node*) { ++first_kills; });
    // The shot's own copy is spent, so that a node handed out again without fresh effects would
    // show 0 instead of 3.
    p->hitbox()->effects[0]->value = 0;  // used up on this shot
    step(30);
    ASSERT_EQ(first_kills, 1);
    p->set_to_be_destroyed();
    step();
    ASSERT_FALSE(flying(p));
    EXPECT_EQ(get<game::ProjectilePool>().idle_count(game::BULLET_PROJECTILE_SCENE), 1u);

    game::Unit* second_prey = unit_at({200, 300}, 5);
    bool second_prey_died = false;
    second_prey->died.connect(weapon, [&](game::Entity*) { second_prey_died = true; });
    PlayerProjectile* again = fire(*n, {100, 300}, 0.0, {marker});
    ASSERT_EQ(again, p);  // the same node, from the pool
    EXPECT_EQ(get<game::ProjectilePool>().idle_count(game::BULLET_PROJECTILE_SCENE), 0u);
    EXPECT_FALSE(again->to_be_destroyed);
    EXPECT_TRUE(again->hitbox()->active);
    EXPECT_TRUE(again->hitbox()->ignored_objects.empty());
    EXPECT_EQ(again->weapon_stats->piercing, 1);  // fresh numbers
    ASSERT_EQ(again->hitbox()->effects.size(), 1u);
    EXPECT_EQ(again->hitbox()->effects[0]->value, 3);  // fresh copies of the effects
    // Checked before the new connection is made, when any listener found would be left over from
    // the first flight.
    EXPECT_EQ(again->hitbox()->killed_something.connection_count(), 0u);
    again->hitbox()->killed_something.connect(weapon, [&](engine::Node*) { ++second_kills; });
    step(30);
    EXPECT_TRUE(second_prey_died);
    // The first counter stays at 1 and the second reaches 1: a kill reaches only the listener of
    // the flight it happened in.
    EXPECT_EQ(first_kills, 1);
    EXPECT_EQ(second_kills, 1);
}

TEST_F(ProjectileTest, AShotThatEndedOnItsHitHitsAgainWhenThePoolHandsItOut) {
    // Unlike the test above, the shot here ends inside its own hit, so whatever that ending
    // switches off in the hit area must be switched on again for the next flight.
    const auto n = numbers();  // no pierce: its first hit ends it
    game::Unit* first = unit_at({200, 100});
    PlayerProjectile* p = fire(*n, {100, 100});
    step(30);
    ASSERT_EQ(damage_taken(*first), 10);
    ASSERT_FALSE(flying(p));

    game::Unit* second = unit_at({200, 300});
    PlayerProjectile* again = fire(*n, {100, 300});
    ASSERT_EQ(again, p);
    step(30);
    EXPECT_EQ(damage_taken(*second), 10);
    // The first unit still stands at y = 100, and the second flight, along y = 300, leaves its
    // damage as it was.
    EXPECT_EQ(damage_taken(*first), 10);
}

TEST_F(ProjectileTest, ProjectilesFiredInsideAHitJoinAtTheEndOfTheFrameInCallOrder) {
    auto* spawner = scene_->add_child(std::make_unique<game::EntitySpawner>());
    game::Unit* struck = unit_at({200, 100});
    game::Unit* elsewhere = unit_at({200, 600});
    struck->_entity_spawner_ref = spawner;
    // The struck unit is listed as well, so the new shots have to pass it over and aim at the
    // other one.
    spawner->enemies = {struck, elsewhere};
    auto n = numbers();
    auto sparks = numbers(3);
    // The first shot uses another scene than the sparks, so the node name checked below tells the
    // two kinds apart.
    n->projectile_scene = "projectiles/nailer/nail_projectile";
    PlayerProjectile* p = fire(*n);
    p->hitbox()->projectiles_on_hit = game::Hitbox::ProjectilesOnHit{2, sparks, true};
    size_t children_during_hit = 0;
    // The scoped connection ends with the test body, which matters because the callback writes to
    // a local variable by reference.
    engine::ScopedConnection watch = p->hitbox()->hit_something.connect(
        nullptr, [&](engine::Node*) { children_during_hit = scene_->get_child_count(); });
    // Counted once the first shot has joined the scene, so any growth seen during the hit could
    // only be the new shots.
    const size_t before = scene_->get_child_count();
    step(12);
    ASSERT_EQ(damage_taken(*struck), 10);
    EXPECT_EQ(children_during_hit, before);  // nothing joined inside the overlap callback
    std::vector<PlayerProjectile*> fired;
    for (engine::Node* child : scene_->get_children()) {
        auto* shot = dynamic_cast<PlayerProjectile*>(child);
        if (shot && shot != p) fired.push_back(shot);
    }
    ASSERT_EQ(fired.size(), 2u);
    for (PlayerProjectile* shot : fired) {
        EXPECT_EQ(shot->get_name(), "BulletProjectile");
        EXPECT_EQ(shot->get_damage(), 3);
        EXPECT_EQ(shot->spawn_position, struck->get_global_position());
        ASSERT_EQ(shot->hitbox()->ignored_objects.size(), 1u);  // set after it joined
        // The sparks start at the centre of the unit just struck; without this entry they would
        // hit it at once instead of flying on.
        EXPECT_EQ(shot->hitbox()->ignored_objects[0].get(), struck);
        EXPECT_NEAR(shot->velocity.x, 0.0, 1e-6);  // at the other enemy
    }
    // Room for the two sparks and at most one more node: the hit must not set off further rounds
    // of shots.
    EXPECT_LT(scene_->get_children().size(), before + 4);
}

TEST_F(ProjectileTest, AnExplosionHitsEachBodyUnderItOnceAndSparesTheIgnored) {
    game::Unit* a = unit_at({500, 500});
    game::Unit* b = unit_at({540, 500});
    game::Unit* spared = unit_at({500, 540});
    game::Unit* far = unit_at({900, 900});
    auto boom = std::make_shared<game::ExplodingEffect>();
    // The scene name is also the pool's key, by which the finished explosion is counted at the
    // end.
    boom->explosion_scene = std::string(game::PLAYER_EXPLOSION_SCENE);
    get<game::WeaponService>().explode(*boom, {520, 510}, 12, 1.0, 0.0, 1.5, nullptr, false,
                                       {spared});
    // These steps let the explosion join the scene and strike everything under it before a unit is
    // moved.
    step(3);
    // A body stepping out and back in while it lasts is not hit again.
    b->set_position({900, 500});
    step(2);
    // The unit comes back while the explosion lasts, which gives a new overlap. Only a memory of
    // the bodies already hit keeps its damage at 12.
    b->set_position({540, 500});
    step(10);
    EXPECT_EQ(damage_taken(*a), 12);
    EXPECT_EQ(damage_taken(*b), 12);
    EXPECT_EQ(damage_taken(*spared), 0);
    EXPECT_EQ(damage_taken(*far), 0);
    step(30);
    // One idle explosion shows that it ended by itself and went back to the pool.
    EXPECT_EQ(get<game::ProjectilePool>().idle_count(game::PLAYER_EXPLOSION_SCENE), 1u);
}

TEST_F(ProjectileTest, AnExplosionPlaysItsSoundOnceUnlessMutedAndHidesItsPictureWhenAsked) {
    struct Case {
        double db;
        bool pictures;
        long sounds;
    };
    // Held, so that the sounds asked for stay in its queue to be counted.
    get<game::SoundManager2D>().set_process(false);
    const auto& queued = get<game::SoundManager2D>().sounds_to_play;
    // Sounds are told apart by resource path, so others queued by the hits do not disturb the
    // count.
    auto booms = [&queued] {
        return std::count_if(queued.begin(), queued.end(), [](const auto& entry) {
            return entry.sound->resource_path() == game::shipped_sounds::EXPLOSION;
        });
    };
    // At -50 the sound is not asked for at all, while at -49 it still is. The last case also hides
    // the picture, showing that sound and picture are decided separately.
    for (const Case& c : {Case{-10, true, 1}, Case{-50, true, 0}, Case{-49, false, 1}}) {
        SCOPED_TRACE(c.db);
        get<game::ProgressData>().settings.set("explosions", c.pictures);
        game::Unit* under = unit_at({300, 300}, 100);
        auto boom = std::make_shared<game::ExplodingEffect>();
        boom->explosion_scene = std::string(game::PLAYER_EXPLOSION_SCENE);
        boom->sound_db_mod = static_cast<int64_t>(c.db);
        // The held queue keeps the sounds of earlier cases, so each case is judged by the
        // difference from this count.
        const auto before = booms();
        get<game::WeaponService>().explode(*boom, {300, 300}, 4, 1.0, 0.0, 1.5, nullptr);
        // The explosion joins at the end of the frame, so it can be found in the scene only after
        // a step.
        step();
        auto* e = scene_->find_child_as<game::PlayerExplosion>("PlayerExplosion");
        ASSERT_TRUE(e);
        EXPECT_EQ(e->sprite()->is_visible(), c.pictures);
        step(5);
        EXPECT_EQ(booms() - before, c.sounds);
        EXPECT_EQ(damage_taken(*under), 4);  // hidden or not, it hits
        under->queue_free();
        // Long enough for the explosion to end and leave the scene, so that the search by name in
        // the next case cannot find this one.
        step(30);
    }
}

TEST_F(ProjectileTest, AnEnemyProjectileEndsOnItsHitAndTheRotatingOneGrowsWithTheWave) {
    game::Unit* player = unit_at({300, 100}, 100, true);
    auto owned = eng().scenes().instance(game::ENEMY_PROJECTILE_SCENE);
    auto* shot = dynamic_cast<game::Projectile*>(owned.get());
    ASSERT_TRUE(shot);
    // Ownership is given up only after the cast is known to have worked, then passed to the scene
    // under the derived type. Releasing earlier would leak the node if the cast failed.
    owned.release();
    scene_->add_child(std::unique_ptr<game::Projectile>(shot));
    shot->set_position({100, 100});
    shot->velocity = {600, 0};
    shot->set_damage(3);
    // The handle turns empty when the node is freed, so the end can be checked without touching
    // the raw pointer, which by then dangles.
    const engine::Handle<game::Projectile> held(shot);
    step(30);
    EXPECT_EQ(damage_taken(*player), 3);
    EXPECT_FALSE(held.get());  // made by no pool: freed once it ends

    // The wave is set before the projectile joins the scene, because its damage is read straight
    // afterwards, with no step between.
    run().current_wave = 5;
    auto spinning = eng().scenes().instance(game::ENEMY_PROJECTILE_ROTATING_SCENE);
    auto* rotating = dynamic_cast<game::EnemyProjectileRotating*>(spinning.get());
    ASSERT_TRUE(rotating);
    spinning.release();
    // Equal bounds turn the random distance into a fixed 120.
    rotating->min_target_distance = 120;
    rotating->max_target_distance = 120;
    scene_->add_child(std::unique_ptr<game::EnemyProjectileRotating>(rotating));
    EXPECT_EQ(rotating->get_damage(), 5);  // 1 + 4 waves of 1
    step(120);
    // The tolerance is one step's travel at 100 pixels a second. At that pace 120 steps would
    // cover 200 pixels, so the check also shows that the outward movement stops.
    EXPECT_NEAR(rotating->get_position().x, 120.0, 100.0 / 60 + 1e-9);  // out to its distance
}

TEST_F(ProjectileTest, TheTasersWideAreaSlowsWithoutHurting) {
    game::Unit* slowed = unit_at({300, 150});  // beside the line of flight: only the wide area
    test_support::SignalSpy<game::Unit*> removed(slowed->speed_removed);
    auto n = numbers();
    n->projectile_scene = std::string(game::TASER_PROJECTILE_SCENE);
    // The cast checks that the scene named in the numbers really yields the taser's own class and
    // not the plain projectile.
    auto* taser = dynamic_cast<game::TaserProjectile*>(fire(*n));
    ASSERT_TRUE(taser);
    step(30);
    EXPECT_EQ(damage_taken(*slowed), 0);
    // A single signal over the whole passage: staying inside the wide area does not slow the unit
    // again at every step.
    EXPECT_EQ(removed.count(), 1u);
    EXPECT_LT(slowed->decaying_bonus_speed, 0.0);
}

TEST_F(ProjectileTest, EveryShippedRangedWeaponFiresAFlyingShotOfItsOwnPicture) {
    std::vector<std::string> pictures;
    size_t ranged = 0;
    for (const auto& weapon : get<game::ItemService>().weapons) {
        // Weapons whose numbers are not of the ranged kind give null here and are skipped.
        const auto* n = dynamic_cast<const RangedWeaponStats*>(weapon->stats.get());
        if (!n) continue;
        SCOPED_TRACE(weapon->my_id);
        ++ranged;
        PlayerProjectile* p = fire(*n);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->is_physics_processing());  // it flies
        EXPECT_TRUE(p->sprite()->get_texture());
        EXPECT_TRUE(eng().resources().exists(p->picture));
        if (std::find(pictures.begin(), pictures.end(), p->picture) == pictures.end())
            pictures.push_back(p->picture);
        p->set_to_be_destroyed();
        step();
    }
    // Without a ranged weapon in the list the loop would check nothing and still pass, so at least
    // one is required.
    EXPECT_GT(ranged, 0u);
    // Pictures are gathered without repeats, so this equality means the shipped weapons together
    // use as many different looks as the table holds beside the bullet.
    EXPECT_EQ(pictures.size(), std::size(game::PLAYER_PROJECTILE_LOOKS) - 1);  // all but the bullet
    for (std::string_view picture :
         {game::PLAYER_EXPLOSION_PICTURE, game::ENEMY_PROJECTILE_PICTURE})
        EXPECT_TRUE(eng().resources().exists(picture)) << picture;
}

TEST(ProjectileNumbers, AReusedRecordHoldsWhatADuplicateWould) {
    RangedWeaponStats from;
    from.cooldown = 31, from.damage = 17, from.accuracy = 0.7, from.crit_chance = 0.2;
    from.crit_damage = 2.5, from.min_range = 5, from.max_range = 444, from.knockback = 9;
    from.effect_scale = 0.4, from.scaling_stats = {{"stat_luck", 0.5}}, from.lifesteal = 0.3;
    from.shooting_sounds = {"res://sounds/weapons/zap.wav"}, from.sound_db_mod = -3;
    from.is_healing = true, from.custom_on_cooldown_sprite = "res://x.svg", from.recoil = 4;
    from.recoil_duration = 0.05, from.nb_projectiles = 3, from.projectile_spread = 0.2;
    from.piercing = 2, from.piercing_dmg_reduction = 0.25, from.bounce = 1;
    from.bounce_dmg_reduction = 0.75, from.projectile_speed = 1234;
    from.increase_projectile_speed_with_range = true, from.projectile_scene = "projectiles/x";
    // The burning data and the attack speed are given values precisely because they must not be
    // carried over, which the checks after the copy confirm.
    from.burning_data->chance = 0.5;
    from.attack_speed_mod = 20;

    std::shared_ptr<RangedWeaponStats> into = std::make_shared<RangedWeaponStats>();
    // The record starts out used, so the zeros expected later prove that old values are cleared
    // and not merely left unset.
    into->burning_data->damage = 4;
    into->attack_speed_mod = 7;
    RangedWeaponStats* record = into.get();
    game::copy_numbers(from, into);
    EXPECT_EQ(into.get(), record);  // written over, not made anew
    auto duplicate = std::static_pointer_cast<RangedWeaponStats>(from.duplicate());
    // Comparing the serialized form covers many fields at once; the two checks after it look at
    // single fields directly.
    EXPECT_EQ(into->serialize(), duplicate->serialize());
    EXPECT_EQ(into->custom_on_cooldown_sprite, duplicate->custom_on_cooldown_sprite);
    EXPECT_EQ(into->increase_projectile_speed_with_range, true);
    EXPECT_DOUBLE_EQ(into->burning_data->chance, 0.0);  // the burning starts afresh
    EXPECT_DOUBLE_EQ(into->burning_data->damage, 0.0);
    EXPECT_DOUBLE_EQ(into->attack_speed_mod, 0.0);

    // Held elsewhere: a new record, the held one left as it was.
    std::shared_ptr<RangedWeaponStats> held = into;
    game::copy_numbers(RangedWeaponStats(), into);
    EXPECT_NE(into.get(), record);
    // The held record keeps the 17 copied earlier, although the source this time was a default
    // record.
    EXPECT_EQ(held->damage, 17);
}

}  // namespace
