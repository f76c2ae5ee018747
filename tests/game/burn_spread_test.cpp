// The burning emitter's spread: a burning with a spread lights one neighbour per application,
// one hop shorter, the first in the order they came near that lives and does not burn yet.
#include <gtest/gtest.h>

#include <memory>

#include "game/entities/units/enemies/enemy.h"
#include "game/particles/burning_particles.h"
#include "support/enemy_fixture.h"

namespace {

using engine::Vector2;
using game::BurningData;

class BurnSpreadTest : public test_support::EnemyTest {
protected:
    static constexpr double NEAR = 100;  // inside the spread area, twice as far is out
    static constexpr int64_t LONG = 40;  // ticks: the burnings outlast the test

    // An enemy standing still at `x` along a row far from the player.
    game::Enemy* at(double x) {
        auto* enemy = adopt(std::make_unique<game::Enemy>(), Vector2{x, 300});
        enemy->_can_move = false;
        enemy->max_stats.health = enemy->current_stats.health = 10000;
        return enemy;
    }
    static BurningData burning(int64_t spread) { return BurningData(1.0, 1, LONG, spread); }
    static bool burns(const game::Unit* unit) { return unit->_burning != nullptr; }
};

TEST_F(BurnSpreadTest, ABurningOfSpreadTwoMakesAChainOfTwoHopsOneUnitEach) {
    game::Enemy* first = at(400);
    game::Enemy* second = at(400 + NEAR);
    game::Enemy* third = at(400 + 2 * NEAR);
    game::Enemy* fourth = at(400 + 3 * NEAR);
    first->apply_burning(burning(2));
    step(8);
    EXPECT_TRUE(burns(second));
    EXPECT_TRUE(burns(third));
    EXPECT_FALSE(burns(fourth)) << "the chain ends after two hops";
    EXPECT_EQ(second->_burning->spread, 1);
    EXPECT_EQ(third->_burning->spread, 0);
    EXPECT_FALSE(third->burning_particles()->spread_active());
}

TEST_F(BurnSpreadTest, OneApplicationLightsOneNeighbourAndAFreshOneLightsAnother) {
    game::Enemy* source = at(800);
    game::Enemy* near = at(800 - NEAR);
    game::Enemy* later = at(1400);
    source->apply_burning(burning(1));
    step(4);
    EXPECT_TRUE(burns(near));
    EXPECT_FALSE(near->burning_particles()->spread_active()) << "its spread is spent";
    // A neighbour that comes near afterwards finds the copy used up...
    later->set_position({800 + NEAR, 300});
    step(4);
    EXPECT_FALSE(burns(later));
    // ...until a burning is applied to the source again.
    source->apply_burning(burning(1));
    step(4);
    EXPECT_TRUE(burns(later));
}

TEST_F(BurnSpreadTest, DeadAndBurningNeighboursAreSkippedForTheNextInOrder) {
    game::Enemy* source = at(1200);
    game::Enemy* burning_one = at(1200 - NEAR);
    game::Enemy* dead_one = at(1200 + NEAR);
    game::Enemy* fresh = at(1700);
    burning_one->apply_burning(burning(0));
    dead_one->die();
    source->apply_burning(burning(1));
    step(4);
    EXPECT_FALSE(burns(dead_one));
    EXPECT_EQ(source->burning_particles()->burning_data->spread, 1) << "kept for the next";
    fresh->set_position({1200, 300 + NEAR});
    step(4);
    EXPECT_TRUE(burns(fresh));
    EXPECT_EQ(source->burning_particles()->burning_data->spread, 0);
}

TEST_F(BurnSpreadTest, WithoutASpreadBurningNeverSpreadsAndTheAreaStaysOff) {
    game::Enemy* source = at(1600);
    game::Enemy* near = at(1600 + NEAR);
    source->apply_burning(burning(0));
    step(10);
    EXPECT_FALSE(burns(near));
    EXPECT_FALSE(source->burning_particles()->spread_active());
    EXPECT_TRUE(source->burning_particles()->is_emitting());
    // The flames stop when the unit dies.
    source->die();
    EXPECT_FALSE(source->burning_particles()->is_emitting());
}

}  // namespace
