// Trees and the player's structures in small scenes: a tree's hits and its lifetime counters,
// the mine that goes off when stepped off, the turret's aim, rest and volley, and the wandering
// bot's circling and slowing field.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/entities/structures/landmine.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/entities/structures/turret.h"
#include "game/entities/structures/wandering_bot.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/neutral.h"
#include "game/overlap/hitbox.h"
#include "game/projectiles/player_explosion.h"
#include "game/projectiles/player_projectile.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/progress_data.h"
#include "support/enemy_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;

// The helpers place enemies, trees and structures in the arena of the enemy fixture. A test then
// steps frames, or calls a hit handler directly, and reads the state of the structure, the nodes
// it put in the current scene, or the kill counters.
class StructuresTest : public test_support::EnemyTest {
protected:
    static constexpr int64_t TREE_KIND = 100;

    StructuresTest() {
        // Explosions and shots join the current scene.
        tree().change_scene_to(std::make_unique<engine::Node2D>("Current"));
        step();
    }

    // The enemy can't walk and has far more health than any hit here takes, so it stays where it
    // is put until a test moves or kills it.
    game::Enemy* enemy_at(Vector2 at) {
        auto* enemy = adopt(std::make_unique<game::Enemy>(), at);
        enemy->_can_move = false;
        enemy->max_stats.health = enemy->current_stats.health = 10000;
        return enemy;
    }
    // Trees are made by the spawner and not placed by hand, so that they are in its neutrals list,
    // from which the newest is taken. With 10000 health a tree can't fall through damage in these
    // tests, only through the number of hits.
    game::Neutral* tree_at(Vector2 at) {
        spawner_->on_entity_birth_timeout(nullptr, game::EntityType::NEUTRAL, kind(TREE_KIND), at,
                                          nullptr, -1, -1);
        EXPECT_FALSE(spawner_->neutrals.empty());
        auto* tree = dynamic_cast<game::Neutral*>(spawner_->neutrals.back().get());
        tree->max_stats.health = tree->current_stats.health = 10000;
        return tree;
    }
    // Builds a structure from its registered scene with known numbers. The base stats and the
    // position are set before it enters the tree, and init() comes last. The entities node then
    // owns it, and the returned pointer is only borrowed.
    template <class T>
    T* structure(std::string_view scene, Vector2 at, int64_t cooldown = 10,
                 int64_t max_range = 300) {
        auto made = eng().scenes().instance(scene);
        auto* typed = dynamic_cast<T*>(made.get());
        EXPECT_NE(typed, nullptr);
        typed->base_stats = std::make_shared<game::RangedWeaponStats>();
        typed->base_stats->cooldown = cooldown;
        typed->base_stats->max_range = max_range;
        typed->base_stats->damage = 7;
        typed->set_position(at);
        entities_->add_child(std::move(made));
        typed->init({0, 0}, ARENA, player(), spawner_);
        return typed;
    }
    // Looks only at the direct children of the current scene, where the constructor's comment says
    // explosions and shots go.
    template <class T>
    std::vector<T*> in_current_scene() {
        std::vector<T*> out;
        engine::Node* scene = tree().current_scene();
        for (size_t i = 0; i < scene->get_child_count(); ++i) {
            auto* node = dynamic_cast<T*>(scene->get_child(i));
            // A finished shot waits switched off in the pool.
            if (node && !node->is_queued_for_deletion() && node->is_switched_on())
                out.push_back(node);
        }
        return out;
    }
    // Both counters run on through a test, so one that fells several trees compares with the value
    // from before.
    int64_t trees_killed() { return get<game::ProgressData>().data.get("trees_killed").to_int(); }
    int64_t tree_counter() { return get<game::ChallengeManager>().get_challenge_count("TREE"); }
};

TEST_F(StructuresTest, ATreeFallsAtItsEighthHitOrAtTheFirstWithOneShotTrees) {
    struct Case {
        double one_shot_trees;
        int falls_at;
    };
    for (const Case& c : {Case{0, 8}, Case{1, 1}}) {
        SCOPED_TRACE(c.one_shot_trees);
        // Set before the tree is made, and set back by each case, because the run is shared by
        // both.
        run().effects.set("one_shot_trees", c.one_shot_trees);
        game::Neutral* tree = tree_at({600, 600});
        const int64_t killed = trees_killed();
        const int64_t counted = tree_counter();
        game::Hitbox blade;
        blade.set_damage(1);
        // A burning tick is no hit.
        tree->take_damage(1, nullptr, false, false, nullptr, 0.1);
        // Gives one hit fewer than needed: seven for the ordinary tree, none for the one-shot
        // tree. Had the burning tick counted, the tree would already be dead at the check that
        // follows.
        for (int hit = 1; hit < c.falls_at; ++hit) tree->_on_Hurtbox_area_entered(&blade);
        EXPECT_FALSE(tree->dead);
        tree->_on_Hurtbox_area_entered(&blade);
        EXPECT_TRUE(tree->dead);
        EXPECT_EQ(trees_killed(), killed + 1);
        EXPECT_EQ(tree_counter(), counted + 1);
    }
}

TEST_F(StructuresTest, TreesRemovedByTheCleanUpAreNotCountedAsFelled) {
    game::Neutral* tree = tree_at({900, 900});
    // The clean-up kills the tree as well, but neither counter may move, so being dead is not
    // enough to count as felled.
    spawner_->clean_up_room();
    EXPECT_TRUE(tree->dead);
    EXPECT_EQ(trees_killed(), 0);
    EXPECT_EQ(tree_counter(), 0);
}

TEST_F(StructuresTest, AMineGoesOffOnceWhenTheFirstEnemyStepsOffIt) {
    auto* mine = structure<game::Landmine>(game::LANDMINE_SCENE, {1000, 400});
    game::Enemy* first = enemy_at({1000, 400});
    game::Enemy* second = enemy_at({1005, 400});
    // The overlap is noticed as frames pass, so the enemies have to stand there for a few before
    // the mine counts as pressed.
    step(3);
    EXPECT_TRUE(mine->is_pressed());
    EXPECT_FALSE(mine->dead);
    // The second enemy is still on the mine: it goes off at the first one to leave and doesn't
    // wait until it is empty.
    first->set_position({1400, 400});
    step(2);
    EXPECT_TRUE(mine->dead);
    const auto explosions = in_current_scene<game::PlayerExplosion>();
    ASSERT_EQ(explosions.size(), 1U);
    EXPECT_EQ(explosions[0]->get_position(), Vector2(1000, 400));
    EXPECT_EQ(explosions[0]->hitbox()->damage, mine->stats->damage);
    // The other enemy now leaves the same spot, which must not cause a second explosion.
    second->set_position({1400, 600});
    step(2);
    EXPECT_EQ(in_current_scene<game::PlayerExplosion>().size(), 1U);
}

TEST_F(StructuresTest, ATurretRestsAboutItsCooldownBetweenVolleys) {
    auto* turret = structure<game::Turret>(game::TURRET_SCENE, {400, 1200});
    struct Case {
        int64_t cooldown;
        double low, high;
    };
    // The rest is drawn within 30% of the cooldown, 7 to 13 for 10, but never below 1: for a
    // cooldown of 1 the range is 1 to 1.3 and not 0.7 to 1.3. The draw is random, hence 200 tries
    // for each.
    for (const Case& c : {Case{10, 7, 13}, Case{1, 1, 1.3}, Case{100, 70, 130}}) {
        turret->stats->cooldown = c.cooldown;
        for (int i = 0; i < 200; ++i) {
            turret->draw_cooldown();
            EXPECT_GE(turret->_cooldown, c.low);
            EXPECT_LE(turret->_cooldown, c.high);
        }
    }
}

TEST_F(StructuresTest, ATurretShootsTheNearestEnemyWhoseCutDistanceIsInRange) {
    struct Case {
        double distance;
        bool shoots;
    };
    // The distance is cut to a whole number before it is compared with the range of 100: 100.9
    // counts as 100 and is shot at, 101.2 counts as 101 and is not.
    for (const Case& c : {Case{100.9, true}, Case{101.2, false}, Case{40, true}}) {
        SCOPED_TRACE(c.distance);
        auto* turret = structure<game::Turret>(game::TURRET_SCENE, {1200, 1600}, 10, 100);
        turret->stats->min_range = 30;
        game::Enemy* enemy = enemy_at({1200 + c.distance, 1600});
        step(2);
        EXPECT_EQ(turret->_is_shooting, c.shoots);
        // The target is kept even when it is out of range, and with its uncut distance; only the
        // decision to shoot uses the cut one.
        EXPECT_NEAR(turret->_current_target->distance, c.distance, 1e-9);
        // Enemy and turret both go, with time to disappear, so that the next case has a single
        // target and a single turret.
        enemy->die();
        turret->die();
        step(30);
    }
}

TEST_F(StructuresTest, ATurretWhoseTargetDiesMidShotStillFiresAlongItsLastAim) {
    auto* turret = structure<game::Turret>(game::TURRET_SCENE, {400, 1600});
    game::Enemy* enemy = enemy_at({400, 1700});
    step(2);
    ASSERT_TRUE(turret->_is_shooting);
    // The target is dropped within the call, before another frame runs, so the rest of the shot
    // can't depend on the enemy.
    enemy->die();
    EXPECT_FALSE(turret->_current_target.has_value());
    // SHOOT_AT is in seconds and a second has 60 frames; the extra frame takes the turret past the
    // moment of firing.
    step(static_cast<int>(game::Turret::SHOOT_AT * 60) + 1);
    const auto shots = in_current_scene<game::PlayerProjectile>();
    ASSERT_EQ(shots.size(), 1U);
    // The enemy stood straight below the turret, at an offset of (0, 100), so the last aim is a
    // quarter turn.
    EXPECT_NEAR(shots[0]->get_rotation(), std::atan2(100, 0), 1e-6);
    // Without a target it rests at once, for a cooldown drawn around its 10 frames.
    EXPECT_FALSE(turret->_is_shooting);
    // The draw for 10 gives at least 7; the bound of 6 leaves room for a frame of the rest having
    // already passed.
    EXPECT_GE(turret->_cooldown, 6);
    EXPECT_LE(turret->_cooldown, 13);
}

TEST_F(StructuresTest, AFlameTurretHitsForOneWithItsEffectsBurning) {
    auto* turret = structure<game::FlameTurret>(game::FLAME_TURRET_SCENE, {1600, 400});
    // The helper gave base damage 7, so the 1 comes from the flame turret's own set-up.
    EXPECT_EQ(turret->stats->damage, 1);
    turret->reload_data();
    EXPECT_EQ(turret->stats->damage, 7) << "a later reload keeps the numbers' own damage";
}

TEST_F(StructuresTest, TheWanderingBotCirclesThePlayerAndSlowsWhatItTouches) {
    auto* bot = structure<game::WanderingBot>(game::WANDERING_BOT_SCENE, {0, 0});
    EXPECT_GE(bot->distance, 100);
    EXPECT_LE(bot->distance, 200);
    step(30);
    // The bot was placed at (0, 0), yet after 30 frames it is exactly its drawn distance from the
    // player: its place is worked out from the player's and not from where it started.
    EXPECT_NEAR(bot->get_global_position().distance_to(player()->get_global_position()),
                bot->distance, 1e-6);
    EXPECT_FALSE(bot->slow_hitbox()->deals_damage);

    game::Enemy* enemy = enemy_at({1800, 2000});
    enemy->current_stats.speed = 400;
    test_support::SignalSpy slowed(enemy->speed_removed);
    // The touch is handed to the enemy directly, so the number of touches is exact and doesn't
    // depend on where the bot is.
    enemy->_on_Hurtbox_area_entered(bot->slow_hitbox());
    EXPECT_DOUBLE_EQ(enemy->decaying_bonus_speed, -250);
    enemy->_on_Hurtbox_area_entered(bot->slow_hitbox());
    // The second touch adds only 25 to the first one's 250, so repeated contact slows much less
    // each time than the first, while the signal is still sent for both.
    EXPECT_DOUBLE_EQ(enemy->decaying_bonus_speed, -275);
    EXPECT_EQ(slowed.count(), 2U);
    EXPECT_EQ(enemy->current_stats.health, 10000) << "the field deals no damage";
}

}  // namespace
