// The enemies' attack behaviours: drawn cooldowns, the initial wait, the range rule, when the
// "shoot" animation fires the projectiles and when the next attack may come, where the shots
// start and fly and what they deal, the attached fan fired at once, the charge's wind-up, launch
// and end, and the spawning behaviour's requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/animation_player.h"
#include "game/entities/units/enemies/attack_behaviors/attach_shooting_attack_behavior.h"
#include "game/entities/units/enemies/attack_behaviors/charging_attack_behavior.h"
#include "game/entities/units/enemies/attack_behaviors/shooting_attack_behavior.h"
#include "game/entities/units/enemies/attack_behaviors/spawning_attack_behavior.h"
#include "game/entities/units/enemies/enemy_animations.h"
#include "game/entities/units/movement_behaviors/movement_behavior.h"
#include "game/overlap/hitbox.h"
#include "support/enemy_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;

// At 60 frames a second 0.25 s is 15 frames and 0.5 s is 30. The frame windows expected below are
// sums of these and the cooldowns, so a change here shifts them.
constexpr game::ShootTiming TIMING{0.5, 0.0, 0.25};  // the attack 15 frames in, 30 in all

class AttackBehaviorTest : public test_support::EnemyTest {
protected:
    // An enemy standing still `distance` to the left of the player, attacking with `behavior`.
    template <class T>
    T* armed(std::unique_ptr<T> behavior, double distance = 200) {
        // The behaviour and the "shoot" animation are put in before `adopt` takes the enemy over.
        // The enemy owns the behaviour from then on, so the returned pointer is good only as long
        // as the enemy lives, and `enemy_` names the one armed last.
        auto enemy = std::make_unique<game::Enemy>(80);
        enemy->set_movement_behavior(std::make_unique<game::MovementBehavior>());
        T* raw = enemy->set_attack_behavior(std::move(behavior));
        enemy->animation_player()->add_animation("shoot", game::shoot_animation(*enemy, TIMING));
        // Enemy and player share the same height, so the aim runs along +x; that is why the tests
        // expect an angle of 0 and no y velocity.
        enemy_ = adopt(std::move(enemy), player()->get_position() - Vector2{distance, 0});
        return raw;
    }
    // Shots that hang where they start unless given a speed, so that they stay countable.
    static std::unique_ptr<game::ShootingAttackBehavior> shots(double cooldown = 60,
                                                               double speed = 0) {
        auto b = std::make_unique<game::ShootingAttackBehavior>();
        b->cooldown = cooldown;
        b->max_cd_randomization = 0;
        b->projectile_speed = speed;
        return b;
    }
    // The frames stepped until the number of shots flying changes, at most `limit`.
    int frames_until_a_shot(int limit) {
        // The wait ends on a change in the count, not just on growth, so a shot that vanished
        // would end it too. Shots of speed 0 keep the count steady in between.
        const size_t before = bullets().size();
        for (int i = 1; i <= limit; ++i) {
            step();
            if (bullets().size() != before) return i;
        }
        // This lies below the lower bound the callers check, so running out of frames fails their
        // tests.
        return -1;
    }

    game::Enemy* enemy_ = nullptr;
};

TEST_F(AttackBehaviorTest, CooldownsAreDrawnAroundTheirValueNeverBelowOneFrame) {
    struct Case {
        double cooldown, randomization, low, high;
    };
    // In the second case 5 - 10 would give -5, so the low end is held at 1 while the high end
    // stays 15. The draws must also come within one unit of both ends: drawn evenly over a width
    // of 20, 400 of them miss such a unit about once in a billion runs.
    for (const Case& c : {Case{60, 10, 50, 70}, Case{5, 10, 1, 15}}) {
        auto* b = armed(shots());
        b->cooldown = c.cooldown;
        b->max_cd_randomization = c.randomization;
        double least = 1e9, most = -1e9;
        for (int i = 0; i < 400; ++i) {
            const double cd = b->get_cd();
            least = std::min(least, cd);
            most = std::max(most, cd);
        }
        EXPECT_GE(least, c.low);
        EXPECT_LT(least, c.low + 1);
        EXPECT_LE(most, c.high);
        EXPECT_GT(most, c.high - 1);
    }
}

TEST_F(AttackBehaviorTest, TheShotLeavesAtTheAnimationsKeyAndTheNextWaitsACooldownAfterItsEnd) {
    armed(shots(60));
    // 60 frames of cooldown, then 15 into "shoot".
    const int first = frames_until_a_shot(200);
    EXPECT_GE(first, 74);
    EXPECT_LE(first, 77);
    // The rest of "shoot" (15 frames), a cooldown of 60, then 15 into the next "shoot".
    const int second = frames_until_a_shot(200);
    EXPECT_GE(second, 89);
    EXPECT_LE(second, 92);
}

TEST_F(AttackBehaviorTest, TheInitialCooldownHoldsEverythingBack) {
    auto b = shots(60);
    // The initial wait comes on top of the ordinary cooldown instead of replacing it: 120 + 60 +
    // 15 frames into the animation make 195.
    b->initial_cooldown = 120;
    armed(std::move(b));
    const int first = frames_until_a_shot(400);
    EXPECT_GE(first, 194);
    EXPECT_LE(first, 197);
}

TEST_F(AttackBehaviorTest, OutOfRangeItWaitsReadyAndShootsOnceThePlayerComesNear) {
    auto b = shots(30);
    b->max_range = 300;
    auto* behavior = armed(std::move(b), 600);
    step(120);
    EXPECT_TRUE(bullets().empty());
    // The cooldown of 30 has run out and rests at 0 while the player is 600 away. Once the player
    // stands within 300, only the 15 frames of animation remain; a fresh cooldown would make it 45
    // and overrun the limit of 40.
    EXPECT_DOUBLE_EQ(behavior->_current_cd, 0.0);
    player()->set_position(enemy_->get_position() + Vector2{250, 0});
    const int shot = frames_until_a_shot(40);
    EXPECT_GE(shot, 15);
    EXPECT_LE(shot, 18);
}

TEST_F(AttackBehaviorTest, UnspreadShotsFlyOnOneLineFromTheEnemy) {
    auto b = shots(60, 600);
    b->number_projectiles = 3;
    auto* behavior = armed(std::move(b));
    behavior->shoot();
    step();
    const auto flying = bullets();
    ASSERT_EQ(flying.size(), 3u);
    for (const game::EnemyProjectile* bullet : flying) {
        EXPECT_NEAR(bullet->velocity.x, 600, 1e-6);
        EXPECT_NEAR(bullet->velocity.y, 0, 1e-6);
        EXPECT_NEAR(bullet->get_position().y, enemy_->get_position().y, 1e-6);
        // The step has already moved the shots, so their x is compared with the first one's and
        // not with the enemy's.
        EXPECT_NEAR(bullet->get_position().x, flying[0]->get_position().x, 1e-6);
    }
}

TEST_F(AttackBehaviorTest, EvenlySpreadRimShotsStartAroundThePlayerAndFlyAlongTheAim) {
    auto b = shots();
    b->number_projectiles = 4;
    b->spawn_projectiles_on_target = true;
    b->projectile_spawn_only_on_borders = true;
    b->constant_spread = true;
    b->projectile_spawn_spread = 200;
    auto* behavior = armed(std::move(b));
    behavior->shoot();
    step();
    const auto flying = bullets();
    ASSERT_EQ(flying.size(), 4u);
    const Vector2 at = player()->get_position();
    // The spread of 200 is a diameter, so the rim lies 100 from the player, and four shots with
    // constant spread sit a quarter turn apart, the first at angle 0.
    const Vector2 expected[] = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(flying[i]->get_position().x, at.x + expected[i].x, 1e-6);
        EXPECT_NEAR(flying[i]->get_position().y, at.y + expected[i].y, 1e-6);
        EXPECT_NEAR(flying[i]->get_rotation(), 0.0, 1e-9);  // the enemy's aim, to the right
    }
}

TEST_F(AttackBehaviorTest, SquareShotsAroundThePlayerKeepWithinHalfTheSpreadCutToAWhole) {
    auto b = shots();
    b->number_projectiles = 60;
    b->projectile_speed = 0;
    b->spawn_projectiles_on_target = true;
    b->projectile_spawn_spread = 25;
    b->atleast_one_projectile_on_target = true;
    auto* behavior = armed(std::move(b));
    behavior->shoot();
    step();
    const auto flying = bullets();
    ASSERT_EQ(flying.size(), 60u);
    const Vector2 at = player()->get_position();
    // The guaranteed shot on the target is the first one and sits exactly on the player; the
    // others are scattered.
    EXPECT_EQ(flying[0]->get_position(), at);
    double farthest = 0;
    for (const game::EnemyProjectile* bullet : flying) {
        // The larger of the two axis distances is measured because the area is a square: a shot in
        // its corner is farther away than 12 in a straight line and still within bounds.
        farthest = std::max({farthest, std::fabs(bullet->get_position().x - at.x),
                             std::fabs(bullet->get_position().y - at.y)});
    }
    // Half of 25 is 12.5, cut to 12. The lower bound of 8 shows that the shots really scatter and
    // do not bunch around the player.
    EXPECT_LE(farthest, 12.0);
    EXPECT_GT(farthest, 8.0);
}

TEST_F(AttackBehaviorTest, ShotsDealTheirWavesDamageAndFlyAtTheRunsEnemySpeed) {
    run().current_wave = 10;
    run().effects.set("enemy_strength", 50);
    run().current_run_accessibility_settings = {{"health", 0.5}, {"damage", 0.5}, {"speed", 1.5}};
    auto* behavior = armed(shots(60, 600));
    behavior->shoot();
    step();
    ASSERT_EQ(bullets().size(), 1u);
    // The strength of 50 would have made this 15 and the damage setting of 0.5 would have made it
    // 5, so 10 rules out both.
    EXPECT_EQ(bullets()[0]->get_damage(), 10);  // 1 + 9 x 1.0, neither scaled nor strengthened
    EXPECT_EQ(bullets()[0]->hitbox()->damage, 10);
    // Speed, unlike damage, does follow the run's settings: 600 x 1.5.
    EXPECT_NEAR(bullets()[0]->velocity.length(), 900, 1e-6);
}

TEST_F(AttackBehaviorTest, AShotThatMeetsThePlayerHurtsItAndIsGone) {
    auto* behavior = armed(shots(60, 600), 150);
    const int64_t health = player()->current_stats.health;
    // At 600 a second the shot covers 10 a frame and needs about 15 frames for the 150. The 30
    // frames stepped stay below the cooldown of 60, so no second shot joins in, and the enemy
    // stands too far off to hurt by contact.
    behavior->shoot();
    step(30);
    EXPECT_TRUE(bullets().empty());
    EXPECT_LT(player()->current_stats.health, health);
}

TEST_F(AttackBehaviorTest, TheAttachedFanFiresAtOnceTurningOutwardPairByPair) {
    auto b = std::make_unique<game::AttachShootingAttackBehavior>();
    b->cooldown = 60;
    b->max_cd_randomization = 0;
    b->number_projectiles = 5;
    b->projectile_speed = 600;
    auto* behavior = armed(std::move(b));
    // No animation comes between cooldown and shots here, so they appear at about 60 frames and
    // not at 75.
    const int shot = frames_until_a_shot(100);
    EXPECT_GE(shot, 60);
    EXPECT_LE(shot, 62);
    EXPECT_DOUBLE_EQ(behavior->_current_cd, 60.0);  // drawn again as it fired
    std::vector<double> degrees;
    for (const game::EnemyProjectile* bullet : bullets())
        degrees.push_back(std::round(bullet->velocity.angle() * 180 / std::numbers::pi));
    // The first shot follows the aim and each later pair opens 30 degrees wider, left and right in
    // turn. The wait above ended at the first change in the count, so finding five here also shows
    // that they left in the same frame.
    EXPECT_EQ(degrees, (std::vector<double>{0, -30, 30, -60, 60}));
}

TEST_F(AttackBehaviorTest, AChargeWindsUpStillThenRunsLockedAndItsCooldownCoversIt) {
    auto b = std::make_unique<game::ChargingAttackBehavior>();
    b->charge_speed = 500;
    run().current_run_accessibility_settings = {{"health", 1.0}, {"damage", 1.0}, {"speed", 0.5}};
    auto* charge = armed(std::move(b));
    const Vector2 aimed_at = player()->get_position();
    // The steps of the attack are called by hand in the order the animation would bring them: the
    // wind-up stops the enemy and fixes the line, then `shoot` releases it along that line.
    charge->start_shoot();
    EXPECT_FALSE(enemy_->_can_move);
    // The direction is kept as the plain offset to the player, here 200 to the right, and not as a
    // unit vector.
    EXPECT_EQ(charge->_charge_direction, aimed_at - enemy_->get_position());
    player()->set_position(aimed_at + Vector2{0, 400});  // the charge keeps its line
    charge->shoot();
    EXPECT_TRUE(enemy_->_can_move);
    EXPECT_TRUE(enemy_->_move_locked);
    // The charge speed of 500 is halved by the run's speed setting.
    EXPECT_EQ(enemy_->bonus_speed, 250);
    EXPECT_GE(charge->_current_cd, 110);  // 50 to 70, plus a second of charge
    EXPECT_LE(charge->_current_cd, 130);
    // The wind-up's end: idle again, at twice its speed while the charge runs.
    enemy_->_on_animation_finished("shoot");
    EXPECT_DOUBLE_EQ(enemy_->animation_player()->playback_speed, 2 * enemy_->_idle_playback_speed);
    const Vector2 from = enemy_->get_position();
    // At a bonus of 250 a second, half a second alone gives 125, enough for the 100 asked below.
    // The player now stands 400 off the line, so any drift in y would show a charge that follows
    // it.
    step(30);
    EXPECT_GT(enemy_->get_position().x, from.x + 100);
    EXPECT_NEAR(enemy_->get_position().y, from.y, 1e-6);
    // This makes 65 frames in all, just past the 60 of the charge, while the cooldown of at least
    // 110 keeps the next attack away.
    step(35);
    EXPECT_FALSE(enemy_->_move_locked);
    EXPECT_EQ(enemy_->bonus_speed, 0);
    EXPECT_DOUBLE_EQ(enemy_->animation_player()->playback_speed, enemy_->_idle_playback_speed);
}

TEST_F(AttackBehaviorTest, AChargeWithoutAWindUpStandsStillForItsLength) {
    auto* charge = armed(std::make_unique<game::ChargingAttackBehavior>());
    const Vector2 from = enemy_->get_position();
    // `start_shoot` has not run, so no line was aimed: the charge has nowhere to go. The 30 frames
    // stay within its second of length.
    charge->shoot();
    step(30);
    EXPECT_EQ(enemy_->get_position(), from);
}

TEST_F(AttackBehaviorTest, SpawningAsksForTheWholePartOfItsCountWhereverThePlayerIs) {
    auto b = std::make_unique<game::SpawningAttackBehavior>();
    b->cooldown = 60;
    b->max_cd_randomization = 0;
    // The fraction is dropped and not rounded, so 2.7 asks for 2.
    b->spawn_count = 2.7;
    b->enemy_to_spawn = kind(1);
    armed(std::move(b), 1500);
    test_support::SignalSpy<std::shared_ptr<const engine::PackedScene>, Vector2, int64_t> asked(
        enemy_->wanted_to_spawn_an_enemy);
    // The request is due after 60 frames of cooldown and 15 of animation, so 70 frames stay silent
    // and 80 have seen it.
    step(70);
    EXPECT_TRUE(asked.empty());
    step(10);
    ASSERT_EQ(asked.count(), 1u);
    EXPECT_EQ(std::get<0>(asked.last())->path(), kind(1)->path());
    EXPECT_EQ(std::get<1>(asked.last()), enemy_->get_position());
    EXPECT_EQ(std::get<2>(asked.last()), 2);
    // The spawner brings them, one a frame.
    step(80);
    // After 160 frames the next request, due at about 165, has not come yet, so the two are the
    // first brood alone; the armed enemy is not in this list.
    EXPECT_EQ(spawner_->enemies.size(), 2u);
}

}  // namespace
