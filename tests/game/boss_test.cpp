// Bosses: phases that begin by health or by the check timer's ticks, several at one tick or
// skipped for good, the behaviours they put in force, the sound and signal of each, no phase
// once dead; the health cut of two bosses, and the life bar.
#include "game/entities/units/enemies/boss.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/timer.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"
#include "game/entities/units/enemies/boss_state.h"
#include "game/entities/units/movement_behaviors/movement_behavior.h"
#include "game/ui/hud/ui_progress_bar.h"
#include "support/enemy_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;

struct Phase {
    double hp_start;
    int64_t timer_start;
};

class BossTest : public test_support::EnemyTest {
protected:
    // A boss of 1000 health with these phases, its check timer held so that the test ticks it.
    game::Boss* boss(const std::vector<Phase>& phases) {
        auto made = std::make_unique<game::Boss>(176);
        made->stats->health = 1000;
        made->stats->health_increase_each_wave = 0;
        for (const Phase& p : phases) {
            auto* state = made->add_state(std::make_unique<game::BossState>(
                "State", std::make_unique<game::MovementBehavior>(),
                std::make_unique<game::AttackBehavior>()));
            state->hp_start = p.hp_start;
            state->timer_start = p.timer_start;
        }
        game::Boss* b = adopt(std::move(made), {400, 400});
        b->check_timer()->stop();
        changes_ = std::make_unique<test_support::SignalSpy<game::Enemy*>>(b->state_changed);
        return b;
    }
    void health_share(game::Boss* b, double share) {
        b->current_stats.health = static_cast<int64_t>(1000 * share);
    }
    // Ticks until `tick`, noting the tick at which each phase began.
    std::vector<int64_t> began_by(game::Boss* b, int64_t tick) {
        std::vector<int64_t> began;
        int64_t state = b->_current_state;
        while (b->elapsed_time < tick) {
            b->_on_CheckStateTimer_timeout();
            for (; state < b->_current_state; ++state) began.push_back(b->elapsed_time);
        }
        return began;
    }

    std::unique_ptr<test_support::SignalSpy<game::Enemy*>> changes_;
};

TEST_F(BossTest, AFallInHealthBeginsEveryPhaseItPassesAtTheNextTick) {
    game::Boss* b = boss({{0.5, 45}, {0.25, 90}});
    health_share(b, 0.6);
    b->_on_CheckStateTimer_timeout();
    EXPECT_EQ(b->_current_state, -1);
    health_share(b, 0.2);
    b->_on_CheckStateTimer_timeout();
    EXPECT_EQ(b->_current_state, 1);
    EXPECT_EQ(changes_->count(), 2u);
    EXPECT_EQ(b->_current_movement_behavior, b->states()[1]->movement_behavior());
    EXPECT_EQ(b->_current_attack_behavior, b->states()[1]->attack_behavior());
}

TEST_F(BossTest, PhasesBeginByTicksOrAreSkippedForGoodOnceALaterOneBegan) {
    struct Case {
        std::vector<Phase> phases;
        double health;
        std::vector<int64_t> reached_at;  // the tick at which each phase index was reached
        size_t signals;
    };
    const Case cases[] = {
        {{{0.5, 45}, {0.25, 90}}, 0.7, {45, 90}, 2},
        {{{0.5, 60}, {0.25, 45}}, 0.8, {45, 45}, 1},  // the second at 45; the first never
        {{{0.5, 45}, {0.25, 90}}, 0.4, {1, 90}, 2},
    };
    for (const Case& c : cases) {
        game::Boss* b = boss(c.phases);
        health_share(b, c.health);
        EXPECT_EQ(began_by(b, 120), c.reached_at);
        EXPECT_EQ(b->_current_state, 1);
        EXPECT_EQ(changes_->count(), c.signals);
    }
}

TEST_F(BossTest, ADeadBossBeginsNoMorePhases) {
    game::Boss* b = boss({{0.5, 45}, {0.25, 90}});
    b->take_damage(5000, nullptr, false);
    ASSERT_TRUE(b->dead);
    b->_on_CheckStateTimer_timeout();
    EXPECT_EQ(b->_current_state, -1);
    EXPECT_TRUE(changes_->empty());
    EXPECT_TRUE(b->check_timer()->is_stopped());
    EXPECT_FALSE(b->life_bar()->is_visible());
}

TEST_F(BossTest, APhaseLetsAWoundUpBossMoveAgain) {
    game::Boss* b = boss({{0.5, 1}});
    b->_can_move = false;
    b->_on_CheckStateTimer_timeout();
    EXPECT_TRUE(b->_can_move);
}

TEST_F(BossTest, TheCheckTimerTicksOnItsOwnEverySecond) {
    game::Boss* b = boss({{0.5, 3}});
    b->check_timer()->start();
    step(3 * 60 + 2);
    EXPECT_EQ(b->elapsed_time, 3);
    EXPECT_EQ(b->_current_state, 0);
}

TEST_F(BossTest, TwoBossesEachComeWithThreeQuartersOfTheirHealth) {
    run().effects.set("double_boss", 1);
    game::Boss* b = boss({});
    EXPECT_EQ(b->max_stats.health, 750);
    EXPECT_EQ(b->current_stats.health, 750);
}

TEST_F(BossTest, ItsLifeBarFollowsItsHealthAndHitsNeverSlowIt) {
    run().effects.set("remove_speed", engine::Array{10, 30});
    game::Boss* b = boss({});
    const int64_t speed = b->current_stats.speed;
    b->take_damage(250, nullptr, false);
    b->on_hurt();
    EXPECT_DOUBLE_EQ(b->life_bar()->get_value(), 75.0);  // percent
    EXPECT_EQ(b->current_stats.speed, speed);
}

}  // namespace
