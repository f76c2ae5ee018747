// Enemies: their numbers for the wave and the run, the damage they take (bosses, the god-damage
// switch), the run's speed removal, boosts, the knockback guard on their contact, the contact
// slow and the return to "idle" after their other animations.
#include "game/entities/units/enemies/enemy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/animation_player.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"
#include "game/overlap/hitbox.h"
#include "game/singletons/app.h"
#include "support/enemy_fixture.h"

namespace {

using engine::Vector2;

// `plain` builds an enemy from given base numbers and lets it enter the scene, where its wave and
// run values are worked out. A test must therefore set the run's effects and wave before calling
// it, while flags such as `is_boss` can be set afterwards.
class EnemyNumbersTest : public test_support::EnemyTest {
protected:
    game::Enemy* plain(int64_t health, int64_t damage, int64_t speed, int64_t armor = 0) {
        auto enemy = std::make_unique<game::Enemy>(80);
        enemy->stats->health = health;
        // An increase of 2 a wave for health and none for damage makes a change in damage come
        // from the run's factors alone.
        enemy->stats->health_increase_each_wave = 2;
        enemy->stats->damage = damage;
        enemy->stats->damage_increase_each_wave = 0;
        enemy->stats->speed = speed;
        enemy->stats->armor = armor;
        return adopt(std::move(enemy), {300, 300});
    }
};

TEST_F(EnemyNumbersTest, NumbersFollowTheWaveTheRunsScalingAndItsStrength) {
    struct Case {
        const char* what;
        int64_t wave, health, speed;
        double health_scaling, damage_scaling, strength, enemy_speed;
        int64_t max_health, damage, current_speed;
    };
    // Worked through: wave 5 gives 10 + 4 x 2 = 18; a strength of 20 gives 10 x 1.2 = 12 and 5 x
    // 1.2 = 6; the scaling of 0.667 takes 30 to 20.01 and 5 to 3.335, kept as 20 and 3; an enemy
    // speed of 50 gives 300 x 1.5 = 450.
    const Case cases[] = {
        {"wave 1 adds nothing", 1, 10, 300, 1.0, 1.0, 0, 0, 10, 5, 300},
        {"wave 5 adds four increases", 5, 10, 300, 1.0, 1.0, 0, 0, 18, 5, 300},
        {"the strength lifts health and damage", 1, 10, 300, 1.0, 1.0, 20, 0, 12, 6, 300},
        {"the gold challenge's scaling", 1, 30, 300, 0.667, 0.667, 0, 0, 20, 3, 300},
        {"the run's enemy speed", 1, 10, 300, 1.0, 1.0, 0, 50, 10, 5, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run().current_wave = c.wave;
        run().effects.set("enemy_strength", c.strength);
        run().effects.set("enemy_speed", c.enemy_speed);
        run().current_run_accessibility_settings = {
            {"health", c.health_scaling}, {"damage", c.damage_scaling}, {"speed", 1.0}};
        game::Enemy* enemy = plain(c.health, 5, c.speed, 3);
        EXPECT_EQ(enemy->max_stats.health, c.max_health);
        EXPECT_EQ(enemy->current_stats.health, c.max_health);
        EXPECT_EQ(enemy->current_stats.damage, c.damage);
        // The hitbox carries its own damage number, which has to agree with the enemy's.
        EXPECT_EQ(enemy->hitbox()->damage, c.damage);
        EXPECT_EQ(enemy->current_stats.speed, c.current_speed);
        EXPECT_EQ(enemy->current_stats.armor, 3);  // neither scaled nor strengthened
    }
}

TEST_F(EnemyNumbersTest, TheRunsDamageFactorCutsTheContactDamageOnlyWhenSet) {
    run().effects.set("enemy_damage_addit", 50);
    EXPECT_EQ(plain(10, 7, 300)->hitbox()->damage, 3);  // 7 x 0.5, fraction dropped
    // Zero is a special case: taken as a percentage it would wipe out the contact damage
    // altogether.
    run().effects.set("enemy_damage_addit", 0);
    EXPECT_EQ(plain(10, 7, 300)->hitbox()->damage, 7);  // 0 means no factor
}

TEST_F(EnemyNumbersTest, HitsOnBossesAndUnderTheGodSwitchCountMore) {
    struct Case {
        bool boss, god;
        int64_t dealt;
    };
    run().effects.set("damage_against_bosses", 25);
    // Armour of 2 leaves 8 of a hit of 10, the bonus of 25 against bosses brings that to 10, and
    // the switch multiplies either by a hundred.
    for (const Case& c : {Case{true, false, 10}, Case{false, false, 8}, Case{false, true, 800},
                          Case{true, true, 1000}}) {
        SCOPED_TRACE(testing::Message() << "boss " << c.boss << " god " << c.god);
        get<game::App>().set_global_god_damage(c.god);
        // With 5000 health even the hit of 1000 does not kill, so the damage dealt is not cut
        // short by a death.
        game::Enemy* enemy = plain(5000, 1, 300, 2);
        enemy->is_boss = c.boss;
        EXPECT_EQ(enemy->get_dmg_value(10), c.dealt);
        EXPECT_EQ(enemy->take_damage(10, nullptr, false), c.dealt);
    }
}

TEST_F(EnemyNumbersTest, HitsTakeTheRunsShareOfSpeedUntilItsCeilingIsGone) {
    // The pair is the share taken by each hit and the most that may go, both in percent of the
    // starting speed: 30 a hit, at most 90 of the 300, so the third hit reaches 210 and later ones
    // change nothing.
    run().effects.set("remove_speed", engine::Array{10, 30});
    game::Enemy* enemy = plain(1000, 1, 300);
    std::vector<int64_t> speeds;
    for (int i = 0; i < 5; ++i) {
        enemy->on_hurt();
        speeds.push_back(enemy->current_stats.speed);
    }
    EXPECT_EQ(speeds, (std::vector<int64_t>{270, 240, 210, 210, 210}));
}

TEST_F(EnemyNumbersTest, ABoostHealsPastTheMaximumUnderTheRunsHealthFactorAndOutlines) {
    run().effects.set("enemy_health_addit", 50);
    game::Enemy* enemy = plain(20, 4, 200);
    // The arguments are shares added to health, damage and speed in that order: 4 x 1.25 = 5
    // damage and 200 x 1.5 = 300 speed.
    enemy->update_stats(1.5, 0.25, 0.5);
    EXPECT_EQ(enemy->current_stats.health, 25);  // 20 x 2.5 x 0.5
    EXPECT_EQ(enemy->current_stats.damage, 5);
    EXPECT_EQ(enemy->current_stats.speed, 300);
    EXPECT_EQ(enemy->hitbox()->damage, 5);
    // Marking is a step apart from raising the numbers, so a caller that boosts has to do both.
    enemy->set_boosted();
    EXPECT_FALSE(enemy->can_be_boosted);
    EXPECT_TRUE(enemy->sprite()->get_material()->has_param("outline_color"));
}

TEST_F(EnemyNumbersTest, AKnockedBackEnemyTouchesWithoutHurtingUntilItWalksAgain) {
    game::Enemy* enemy = plain(100, 3, 200);
    step();
    // Checked first, so that the disabled state below is known to come from the knockback.
    ASSERT_FALSE(enemy->hitbox()->is_disabled());
    enemy->_knockback_vector = {30, 0};  // 3000 a second against its 200
    step();
    EXPECT_TRUE(enemy->is_knocked_back());
    EXPECT_TRUE(enemy->hitbox()->is_disabled());
    // The hitbox must come back by itself once the push no longer outweighs the walking speed;
    // otherwise the enemy would stay harmless.
    step(60);  // the push has worn off
    EXPECT_FALSE(enemy->is_knocked_back());
    EXPECT_FALSE(enemy->hitbox()->is_disabled());
}

TEST_F(EnemyNumbersTest, EachContactSlowsItDown) {
    game::Enemy* enemy = plain(100, 3, 200);
    enemy->hitbox()->hit_something.emit(player());
    // Read before any frame is stepped, as the slow wears off with time.
    EXPECT_DOUBLE_EQ(enemy->decaying_bonus_speed, -200);
}

// Remembers the animations its enemy tells it of.
class ListeningBehavior : public game::AttackBehavior {
public:
    // Keeps the order and any repeats, so a test can tell that an animation was reported exactly
    // once.
    std::vector<std::string> heard;
    void animation_finished(const std::string& anim_name) override { heard.push_back(anim_name); }
};

TEST_F(EnemyNumbersTest, AfterAnyOtherAnimationIdlePlaysAgainAtItsOwnSpeed) {
    auto made = std::make_unique<game::Enemy>(80);
    auto* listener = made->set_attack_behavior(std::make_unique<ListeningBehavior>());
    auto wave = std::make_shared<engine::Animation>();
    wave->length = 0.1;
    made->animation_player()->add_animation("wave", wave);
    game::Enemy* enemy = adopt(std::move(made), {300, 300});
    // The idle speed differs between enemies, so only its range can be checked; the lines below
    // compare with the enemy's own stored value.
    EXPECT_GE(enemy->_idle_playback_speed, 1.0);
    EXPECT_LT(enemy->_idle_playback_speed, 3.0);
    // Gives the other animation its own speed, which the return to "idle" has to replace.
    enemy->animation_player()->playback_speed = 1.0;
    enemy->animation_player()->play("wave");
    // The animation of 0.1 s ends after about 6 frames, so 10 include its end and the change back
    // to "idle".
    step(10);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"wave"}));
    EXPECT_EQ(enemy->animation_player()->current_animation(), "idle");
    EXPECT_DOUBLE_EQ(enemy->animation_player()->playback_speed, enemy->_idle_playback_speed);
}

}  // namespace
