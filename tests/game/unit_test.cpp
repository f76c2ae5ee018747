// The unit core: the damage pipeline (armour, dodge, critical hits, health, death and its
// knockback), the hurt handling of a hitbox, knockback and the decaying speed over physics
// steps, burning, the soft pause, and an enemy's numbers for the run's wave.
#include "game/entities/units/unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/timer.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/weapons/exploding_effect.h"
#include "game/entities/units/stats.h"
#include "game/global/my_tile_map_limits.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/app.h"
#include "game/zones/zone_data.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;

// A unit standing in an arena of the first zone's size, its numbers set by hand.
class UnitTest : public test_support::GameTest {
protected:
    static constexpr Vector2 ARENA{2048, 2240};

    game::Unit* make_unit(int64_t health = 100, int64_t armor = 0, double dodge = 0.0) {
        auto* unit = arena_->add_child(std::make_unique<game::Unit>("Unit"));
        unit->set_position(ARENA / 2);
        unit->init({0, 0}, ARENA);
        unit->max_stats.health = health;
        unit->current_stats.health = health;
        unit->current_stats.armor = armor;
        unit->current_stats.dodge = dodge;
        unit->current_stats.speed = 400;
        return unit;
    }
    double flash_of(const game::Unit& unit) {
        return unit.sprite()->get_material()->get_number("flash_modifier");
    }

    engine::Node2D* arena_ = root()->add_child(std::make_unique<engine::Node2D>("Arena"));
};

using TookDamage = test_support::SignalSpy<game::Unit*, int64_t, Vector2, double, bool, bool,
                                           double, game::HitType>;

TEST_F(UnitTest, ArmourTakesItsPartButEveryArmouredHitDealsAtLeastOne) {
    struct Case {
        int64_t armor, raw;
        bool armor_applied;
        int64_t dealt;
    };
    for (const Case& c : {Case{3, 2, true, 1}, Case{0, 5, true, 5}, Case{10, 0, true, 1},
                          Case{3, 2, false, 2}, Case{4, 12, true, 8}, Case{-2, 5, true, 7}}) {
        SCOPED_TRACE(testing::Message() << c.armor << " vs " << c.raw);
        game::Unit* unit = make_unit(100, c.armor);
        EXPECT_EQ(unit->take_damage(c.raw, nullptr, true, c.armor_applied), c.dealt);
        EXPECT_EQ(unit->current_stats.health, 100 - c.dealt);
        EXPECT_DOUBLE_EQ(flash_of(*unit), 1.0);
    }
}

TEST_F(UnitTest, ACriticalHitRoundsItsFactorUpBeforeTheArmour) {
    struct Case {
        int64_t armor, dealt;
    };
    // 7 by 1.5 is 10.5, rounded up to 11, then max(1, 11 - armour).
    for (const Case& c : {Case{0, 11}, Case{4, 7}, Case{10, 1}, Case{30, 1}}) {
        SCOPED_TRACE(c.armor);
        game::Unit* unit = make_unit(100, c.armor);
        game::Hitbox hitbox;
        hitbox.set_damage(7, 1.0, 1.0, 1.5);
        test_support::SignalSpy<engine::Node*> critical(hitbox.critically_hit_something);
        TookDamage hits(unit->took_damage);
        EXPECT_EQ(unit->take_damage(7, &hitbox), c.dealt);
        EXPECT_EQ(critical.count(), 1u);
        ASSERT_EQ(hits.count(), 1u);
        EXPECT_EQ(std::get<1>(hits.last()), c.dealt);
        EXPECT_TRUE(std::get<4>(hits.last()));
        EXPECT_FALSE(std::get<5>(hits.last()));  // never a "miss"
    }
}

TEST_F(UnitTest, ADodgedHitDealsNothingCannotBeCriticalDoesNotFlashAndStillPushes) {
    run().effects.set("dodge_cap", 100);
    game::Unit* unit = make_unit(100, 0, 1.0);
    game::Hitbox hitbox;
    hitbox.set_damage(9, 1.0, 1.0, 2.0);
    hitbox.set_knockback({1, 0}, 20);
    test_support::SignalSpy<engine::Node*> critical(hitbox.critically_hit_something);
    test_support::SignalSpy<int64_t, int64_t> health(unit->health_updated);
    TookDamage hits(unit->took_damage);
    EXPECT_EQ(unit->take_damage(9, &hitbox), 0);
    EXPECT_EQ(unit->current_stats.health, 100);
    EXPECT_EQ(critical.count(), 0u);
    ASSERT_EQ(hits.count(), 1u);
    EXPECT_EQ(std::get<1>(hits.last()), 0);
    EXPECT_FALSE(std::get<4>(hits.last()));
    ASSERT_EQ(health.count(), 1u);
    EXPECT_EQ(health.last(), std::make_tuple(int64_t{100}, int64_t{100}));
    EXPECT_DOUBLE_EQ(flash_of(*unit), 0.0);
    EXPECT_EQ(unit->_knockback_vector, (Vector2{20, 0}));
    // Not dodgeable: it lands whatever the dodge.
    EXPECT_EQ(unit->take_damage(9, nullptr, false), 9);
}

TEST_F(UnitTest, DodgeIsHeldUnderTheRunsDodgeCap) {
    game::Unit* unit = make_unit(1000000, 0, 1.0);  // the default cap: 60 %
    int dodged = 0;
    constexpr int HITS = 1000;
    for (int i = 0; i < HITS; ++i) dodged += unit->take_damage(1) == 0 ? 1 : 0;
    EXPECT_NEAR(dodged / static_cast<double>(HITS), 0.6, 0.05);
}

TEST_F(UnitTest, AHitToZeroKillsOncePushingAtLeastTheLeastDeathKnockback) {
    game::Unit* unit = make_unit(5);
    game::Hitbox hitbox;
    hitbox.set_damage(8);
    hitbox.set_knockback({0, -1}, 4);
    test_support::SignalSpy<engine::Node*> killed(hitbox.killed_something);
    test_support::SignalSpy<game::Entity*> died(unit->died);
    EXPECT_EQ(unit->take_damage(8, &hitbox), 8);
    EXPECT_EQ(unit->current_stats.health, 0);  // never below
    EXPECT_TRUE(unit->dead);
    EXPECT_EQ(killed.count(), 1u);
    EXPECT_EQ(died.count(), 1u);
    EXPECT_FALSE(unit->_can_move);
    EXPECT_EQ(unit->_knockback_vector, (Vector2{0, -game::Unit::MIN_DEATH_KNOCKBACK_AMOUNT}));
    // Dead: a second death emits nothing, and hits do nothing at all.
    unit->die();
    EXPECT_EQ(died.count(), 1u);
    test_support::SignalSpy<int64_t, int64_t> health(unit->health_updated);
    EXPECT_EQ(unit->take_damage(3, &hitbox), 0);
    EXPECT_TRUE(health.empty());
    // Its hurtbox and body switch off at the end of the frame, and it goes once "death" ends.
    step();
    EXPECT_TRUE(unit->hurtbox()->is_disabled());
    engine::Handle<game::Unit> handle(unit);
    step(static_cast<int>(game::Entity::DEATH_DURATION * 60) + 2);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(UnitTest, AKillWithoutADirectionPushesNothing) {
    game::Unit* unit = make_unit(3);
    unit->take_damage(3, nullptr, false, false);
    EXPECT_TRUE(unit->dead);
    EXPECT_EQ(unit->_knockback_vector, Vector2{});
}

TEST_F(UnitTest, KnockbackKeepsNineTenthsEachStepAndResistanceTakesItsShare) {
    struct Case {
        double resistance;
        double first_step;  // pixels moved in the first step
    };
    for (const Case& c : {Case{0.0, 10.0}, Case{0.5, 5.0}, Case{1.0, 0.0}}) {
        SCOPED_TRACE(c.resistance);
        game::Unit* unit = make_unit();
        unit->stats->knockback_resistance = c.resistance;
        // Points back toward the source, at the unit's right: it is pushed to the left.
        unit->_knockback_vector = Vector2{6, 0};
        const double start = unit->get_position().x;
        step();
        EXPECT_NEAR(start - unit->get_position().x, c.first_step, 1e-9);
        EXPECT_NEAR(unit->_knockback_vector.x, 5.4, 1e-12);
        step();
        EXPECT_NEAR(start - unit->get_position().x, c.first_step * 1.9, 1e-9);
    }
}

TEST_F(UnitTest, TheBordersWallsStopAPushAndTheUnitSlidesAlongThem) {
    game::ZoneData zone;
    zone.width = 12;
    zone.height = 12;
    auto* limits = arena_->add_new<game::MyTileMapLimits>();
    limits->set_position({-64, -64});
    limits->init(zone);
    game::Unit* unit = make_unit();
    unit->collision()->set_shape(engine::Shape2D::circle(20));
    unit->set_collision_mask(1U << game::collision_layers::WALLS);
    unit->set_position({100, 300});
    step();
    // Knocked hard to the left and walking down: it stops at the wall and keeps walking.
    unit->_knockback_vector = Vector2{80, 0};
    unit->_current_movement = {0, 1};
    unit->_move_locked = true;
    step(30);
    EXPECT_NEAR(unit->get_position().x, 20, 1e-6);
    EXPECT_GT(unit->get_position().y, 300 + 100);
}

TEST_F(UnitTest, SlowdownsStackByTenthsAndWearOffFiveAFrame) {
    game::Unit* unit = make_unit();  // speed 400: no slower than -320 takes a further hit
    std::vector<double> seen;
    for (int hit = 0; hit < 5; ++hit) {
        unit->add_decaying_speed(-250);
        seen.push_back(unit->decaying_bonus_speed);
    }
    EXPECT_EQ(seen, (std::vector<double>{-250, -275, -300, -325, -325}));
    step();  // -320: not below the floor, so the next hit counts again
    unit->add_decaying_speed(-250);
    EXPECT_DOUBLE_EQ(unit->decaying_bonus_speed, -345);

    game::Unit* fresh = make_unit();
    fresh->add_decaying_speed(-250);
    step(49);
    EXPECT_DOUBLE_EQ(fresh->decaying_bonus_speed, -5);
    step();
    EXPECT_DOUBLE_EQ(fresh->decaying_bonus_speed, 0);
    // A boost wears off one a frame, and never past zero.
    fresh->add_decaying_speed(3);
    step(2);
    EXPECT_DOUBLE_EQ(fresh->decaying_bonus_speed, 1);
    step(5);
    EXPECT_DOUBLE_EQ(fresh->decaying_bonus_speed, 0);
}

TEST_F(UnitTest, TheWantedDirectionGivesItsSpeedWhateverItsLength) {
    game::Unit* unit = make_unit();
    unit->bonus_speed = 50;
    unit->decaying_bonus_speed = -100;
    unit->_speed_rand_value = -30;
    for (Vector2 wanted : {Vector2{0.01, 0}, Vector2{3, 4}, Vector2{-800, 0}}) {
        unit->_current_movement = wanted;
        EXPECT_NEAR(unit->get_move_input().length(), 320.0, 1e-9);
    }
    unit->_current_movement = {};
    EXPECT_EQ(unit->get_move_input(), Vector2{});
    unit->_current_movement = {1, 0};
    unit->decaying_bonus_speed = -1000;
    EXPECT_EQ(unit->get_move_input(), Vector2{});  // never backwards
}

TEST_F(UnitTest, TheSoftPauseHoldsMovementAndKnockbackButNotTheFlash) {
    game::Unit* unit = make_unit();
    unit->take_damage(1);  // a hit's knockback replaces the one in force: set it after
    unit->_knockback_vector = Vector2{6, 0};
    unit->add_decaying_speed(-100);
    get<game::App>().pause();
    const Vector2 at = unit->get_position();
    step(10);
    EXPECT_EQ(unit->get_position(), at);
    EXPECT_EQ(unit->_knockback_vector, (Vector2{6, 0}));
    EXPECT_DOUBLE_EQ(unit->decaying_bonus_speed, -100);
    EXPECT_DOUBLE_EQ(flash_of(*unit), 0.0);  // the flash's timer ran on
    get<game::App>().unpause();
    step();
    EXPECT_NE(unit->get_position(), at);
}

TEST_F(UnitTest, BurningTicksIgnoreArmourAndDodgeAndCutTheirDamage) {
    run().effects.set("dodge_cap", 100);
    game::Unit* unit = make_unit(100, 50, 1.0);
    unit->apply_burning(game::BurningData(1.0, 2.6, 3));
    ASSERT_NE(unit->_burning, nullptr);
    step(static_cast<int>(3 * game::Unit::BURNING_INTERVAL * 60) + 1);
    EXPECT_EQ(unit->current_stats.health, 94);  // three ticks of 2
    EXPECT_EQ(unit->_burning, nullptr);
    EXPECT_TRUE(unit->burning_timer()->is_stopped());
}

TEST_F(UnitTest, ASecondBurningMergesIntoTheOneInForce) {
    using Type = game::BurningType;
    game::Unit* unit = make_unit();
    unit->apply_burning(game::BurningData(0.2, 3, 4, 0, Type::ELEMENTAL));
    // Stronger: its type, and the larger of every field.
    unit->apply_burning(game::BurningData(0.1, 5, 2, 1, Type::ENGINEERING));
    EXPECT_EQ(unit->_burning->type, Type::ENGINEERING);
    EXPECT_DOUBLE_EQ(unit->_burning->chance, 0.2);
    EXPECT_DOUBLE_EQ(unit->_burning->damage, 5);
    EXPECT_EQ(unit->_burning->duration, 4);
    EXPECT_EQ(unit->_burning->spread, 1);
    // Weaker: the type stays, a larger field still counts.
    unit->apply_burning(game::BurningData(0.9, 1, 9, 0, Type::ELEMENTAL));
    EXPECT_EQ(unit->_burning->type, Type::ENGINEERING);
    EXPECT_DOUBLE_EQ(unit->_burning->chance, 0.9);
    EXPECT_EQ(unit->_burning->duration, 9);
}

TEST_F(UnitTest, TheHurtHandlingSkipsIgnoredUnitsAndLetsAnExplosionStrikeInstead) {
    game::Unit* unit = make_unit();
    game::Hitbox hitbox;
    hitbox.set_damage(10, 1.0, 0.0, 0.0, std::make_shared<game::BurningData>(1.0, 2, 3));
    test_support::SignalSpy<engine::Node*> hit(hitbox.hit_something);

    hitbox.ignored_objects = {engine::Handle<engine::Node>(unit)};
    unit->_on_Hurtbox_area_entered(&hitbox);
    EXPECT_EQ(unit->current_stats.health, 100);
    EXPECT_TRUE(hit.empty());

    hitbox.ignored_objects.clear();
    unit->_on_Hurtbox_area_entered(&hitbox);
    EXPECT_EQ(unit->current_stats.health, 90);
    EXPECT_NE(unit->_burning, nullptr);
    EXPECT_EQ(hit.count(), 1u);

    // Two sure explosions: both go off, and the hit itself deals nothing.
    auto exploding = std::make_shared<game::ExplodingEffect>();
    hitbox.effects = {exploding, exploding};
    hitbox.burning_data.reset();
    unit->_on_Hurtbox_area_entered(&hitbox);
    EXPECT_EQ(unit->current_stats.health, 90);
    EXPECT_EQ(hit.count(), 2u);

    // A hitbox that only touches deals nothing and is still told.
    hitbox.effects.clear();
    hitbox.deals_damage = false;
    unit->_on_Hurtbox_area_entered(&hitbox);
    EXPECT_EQ(unit->current_stats.health, 90);
    EXPECT_EQ(hit.count(), 3u);
}

TEST_F(UnitTest, ACriticalKillEarnsTheGoldOfItsChances) {
    run().effects.set("gold_on_crit_kill", engine::Array{engine::Array{"item_a", 100}});
    game::Unit* unit = make_unit(5);
    game::Hitbox hitbox;
    hitbox.set_damage(5, 1.0, 1.0, 1.0);
    hitbox.effects = {test_support::make_effect("gold_on_crit_kill", 100)};
    TookDamage hits(unit->took_damage);
    const int64_t gold = run().gold;
    unit->take_damage(5, &hitbox);
    EXPECT_EQ(run().gold, gold + 2);
    EXPECT_EQ(std::get<7>(hits.last()), game::HitType::GOLD_ON_CRIT_KILL);
}

TEST_F(UnitTest, AnEnemysNumbersGrowWithTheWaveAndTheRunsStrength) {
    run().current_wave = 3;
    run().effects.set("enemy_strength", 50);
    run().effects.set("enemy_speed", 10);
    run().current_run_accessibility_settings = {{"health", 1.0}, {"damage", 0.5}, {"speed", 2.0}};
    game::Unit* unit = make_unit();
    auto& stats = *unit->stats;
    stats.health = 10;
    stats.health_increase_each_wave = 2.5;
    stats.damage = 3;
    stats.damage_increase_each_wave = 0.5;
    stats.speed = 200;
    stats.armor = 1;
    stats.armor_increase_each_wave = 0.25;
    unit->init_current_stats();
    EXPECT_EQ(unit->max_stats.health, 23);      // (10 + 5) x 1.5 = 22.5, rounded up
    EXPECT_EQ(unit->current_stats.health, 23);  // a full copy
    EXPECT_EQ(unit->current_stats.damage, 4);   // (3 + 1) x (0.5 + 0.5)
    EXPECT_EQ(unit->current_stats.speed, 440);  // 200 x 1.1 x 2
    EXPECT_EQ(unit->current_stats.armor, 2);    // 1.5, rounded up; no strength
    EXPECT_EQ(unit->max_stats.damage, 4);
    // A boss's new state: damage doubled, health left alone.
    unit->current_stats.health = 7;
    unit->reset_stats(1.0);
    EXPECT_EQ(unit->current_stats.damage, 8);
    EXPECT_EQ(unit->current_stats.health, 7);
    // A boost heals past the maximum.
    unit->update_stats(0.5, 0.0, 0.0);
    EXPECT_EQ(unit->current_stats.health, 34);
}

}  // namespace
