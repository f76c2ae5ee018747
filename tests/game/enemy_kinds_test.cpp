// The enemy kinds' own rules, each in a small scene: the revver's boosts and their reset, the
// booster's one boost per neighbour, the spitter's shots when hurt, the fuse's timed death, the
// medic's heals, the splitter's three, the double tap's second shot, the hatcher's pop, the
// rammers' shots through a charge, the bosses' phase changes and the furnace heart's stillness
// and spawns; and that every kind the zones send has its scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>

#include "engine/core/timer.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"
#include "game/entities/units/enemies/attack_behaviors/charging_attack_behavior.h"
#include "game/entities/units/enemies/attack_behaviors/shooting_attack_behavior.h"
#include "game/entities/units/enemies/boss_state.h"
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
#include "game/entities/units/enemies/pivot.h"
#include "game/entities/units/movement_behaviors/target_behaviors.h"
#include "game/overlap/hitbox.h"
#include "game/singletons/app.h"
#include "game/ui/hud/ui_progress_bar.h"
#include "support/enemy_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;
using Spawns =
    test_support::SignalSpy<std::shared_ptr<const engine::PackedScene>, Vector2, int64_t>;

// The tests spawn a kind by its number, then either call its handlers and emit its signals by
// hand, which leaves out timers and overlaps, or step frames where the timing itself is the rule.
// Shots often get speed 0 so that they stay in the scene and can be counted.
class EnemyKindTest : public test_support::EnemyTest {
protected:
    Vector2 far_from_player() const { return {300, 300}; }
};

TEST_F(EnemyKindTest, TheRevverGainsSpeedEachTickUpToItsCapAndLosesItAllOnATouch) {
    auto* revver = spawn<game::Revver>(5, far_from_player());
    ASSERT_NE(revver, nullptr);
    test_support::SignalSpy<game::Enemy*> boosted(revver->stats_boosted);
    // Eleven ticks against a cap of ten: the last one must add no speed, count no boost and emit
    // no signal.
    for (int i = 0; i < 11; ++i) revver->_on_BoostTimer_timeout();
    EXPECT_EQ(revver->bonus_speed, 450);
    EXPECT_EQ(revver->boosts, 10);
    EXPECT_EQ(boosted.count(), 10u);
    revver->hitbox()->hit_something.emit(player());
    EXPECT_EQ(revver->bonus_speed, 0);
    EXPECT_EQ(revver->boosts, 0);
    // This slow comes with contact itself and is separate from `bonus_speed`, so losing the boosts
    // does not replace it.
    EXPECT_DOUBLE_EQ(revver->decaying_bonus_speed, -200);
    // The touch also leaves the timer running at its regular period, so the climb can begin again
    // from zero.
    EXPECT_DOUBLE_EQ(revver->boost_timer()->wait_time, game::Revver::BOOST_PERIOD);
    EXPECT_FALSE(revver->boost_timer()->is_stopped());
}

TEST_F(EnemyKindTest, TheBoosterPumpsUpANeighbourOnceAndNeverItself) {
    auto* booster = spawn<game::Booster>(7, far_from_player());
    auto* neighbour = spawn(1, far_from_player() + Vector2{60, 0});
    step(2);  // the zone meets the hurtboxes around it
    // A single entry shows that the booster has not listed itself, although it stands in the
    // middle of its own zone.
    ASSERT_EQ(booster->boostable.size(), 1u);
    EXPECT_EQ(booster->boostable[0].get(), neighbour);
    test_support::SignalSpy<game::Enemy*> pumped(neighbour->stats_boosted);
    test_support::SignalSpy<game::Enemy*> boosting(booster->stats_boosted);
    const int64_t max_health = neighbour->max_stats.health;
    booster->_on_BoostTimer_timeout();
    // The boost adds one and a half times the full health on top of it, fraction dropped: a
    // maximum of 5 would give 12. The maximum was read before the tick, so the expectation does
    // not depend on what the boost does to it.
    EXPECT_EQ(neighbour->current_stats.health, static_cast<int64_t>(max_health * 2.5));
    EXPECT_FALSE(neighbour->can_be_boosted);
    EXPECT_TRUE(neighbour->sprite()->get_material()->has_param("outline_color"));
    EXPECT_EQ(pumped.count(), 1u);
    EXPECT_EQ(boosting.count(), 1u);
    EXPECT_DOUBLE_EQ(booster->boost_timer()->wait_time, game::Booster::BOOST_PERIOD);
    // It stays listed, and a tick that draws it boosts nobody.
    booster->_on_BoostTimer_timeout();
    // The list is not pruned after a boost; `can_be_boosted` is what turns the second tick into
    // nothing, so code that draws from the list has to check it.
    EXPECT_EQ(booster->boostable.size(), 1u);
    EXPECT_EQ(boosting.count(), 1u);
    booster->die();
    // The zone is looked for only after a frame has passed since the death.
    step();
    EXPECT_EQ(booster->boost_zone(), nullptr);
}

TEST_F(EnemyKindTest, TheSpitterSpitsBackWhenHurtByItsChance) {
    auto* spitter = spawn<game::Spitter>(8, far_from_player());
    // The two ends of the chance take the luck out of the test: at 0 no hurt may answer, at 1 each
    // one must.
    spitter->proj_chance = 0;
    for (int i = 0; i < 10; ++i) spitter->on_hurt();
    step();
    EXPECT_TRUE(bullets().empty());
    spitter->proj_chance = 1;
    spitter->on_hurt();
    spitter->on_hurt();
    // Both hurts fall within the same frame and must still give a shot each, so nothing may merge
    // them or hold the second back.
    step();
    EXPECT_EQ(bullets().size(), 2u);
}

TEST_F(EnemyKindTest, TheFuseDiesAnOrdinaryDeathWhenItsTimeIsUpAndItsSparkGoesWithIt) {
    auto* fuse = spawn<game::Fuse>(9, far_from_player());
    // A handle is used because it can tell that its object is gone, where a plain pointer would be
    // left dangling.
    engine::Handle<game::Pivot> spark(fuse->pivot());
    const int frames = static_cast<int>(game::Fuse::LIFE_TIME * 60);
    // The checks stand five frames before and five after the end of the life time, which leaves
    // room for rounding in the frame count.
    step(frames - 5);
    EXPECT_FALSE(fuse->dead);
    step(10);
    EXPECT_TRUE(fuse->dead);
    // Running out of time counts as a kill and not as the clean-up of a wave, so loot stays
    // possible.
    EXPECT_FALSE(fuse->cleaning_up);
    EXPECT_TRUE(fuse->can_drop_loot);
    EXPECT_FALSE(spark.is_valid());
}

TEST_F(EnemyKindTest, TheMedicHealsEachEntryByTheWaveNeverPastTheMaximum) {
    run().current_wave = 5;
    struct Case {
        int64_t health, max, healed_to;
        bool heals;
    };
    // At wave 5 a heal is worth 140: 100 becomes 240, 450 would reach 590 and is held at 500, and
    // a full patient gets nothing.
    for (const Case& c :
         {Case{100, 500, 240, true}, Case{450, 500, 500, true}, Case{500, 500, 500, false}}) {
        SCOPED_TRACE(c.health);
        auto* patient = spawn(1, {1500, 400});
        // Set after the spawn, which would otherwise leave the health the wave gives this kind.
        patient->max_stats.health = c.max;
        patient->current_stats.health = c.health;
        auto* medic = spawn<game::Medic>(12, {1500, 400});
        test_support::SignalSpy<game::Enemy*> healed(patient->healed);
        test_support::SignalSpy<game::Enemy*> healing(medic->healed);
        medic->_on_BoostZone_body_entered(patient);
        EXPECT_EQ(patient->current_stats.health, c.healed_to);
        EXPECT_EQ(healed.count(), c.heals ? 1u : 0u);
        // The medic's own signal follows the patient's: it stays silent too when there was nothing
        // to heal.
        EXPECT_EQ(healing.count(), c.heals ? 1u : 0u);
    }
}

TEST_F(EnemyKindTest, TheSplitterBurstsIntoThreeHeldInsideTheArenaButNotInTheCleanUp) {
    struct Case {
        Vector2 at;
        bool cleaning_up = false;
        size_t spawns = 0;
    };
    // From 120 an offset of -200 would end at -80, outside the arena, so the second case is the
    // one that needs the points held inside; the last shows that a clean-up leaves no brood
    // behind.
    for (const Case& c :
         {Case{{800, 800}, false, 3}, Case{{120, 120}, false, 3}, Case{{800, 800}, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << (c.cleaning_up ? " cleaning up" : ""));
        auto* splitter = spawn<game::Splitter>(16, c.at);
        Spawns asked(splitter->wanted_to_spawn_an_enemy);
        splitter->die({}, c.cleaning_up);
        splitter->die();  // a second death asks for nothing more
        ASSERT_EQ(asked.count(), c.spawns);
        // The three come as separate requests of one each, so that each has a point of its own.
        for (const auto& [scene, point, count] : asked.emissions()) {
            EXPECT_EQ(scene->path(), kind(1)->path());
            EXPECT_EQ(count, 1);
            EXPECT_LE(std::fabs(point.x - c.at.x), 200);
            EXPECT_LE(std::fabs(point.y - c.at.y), 200);
            EXPECT_GE(point.x, 0);
            EXPECT_GE(point.y, 0);
        }
    }
}

TEST_F(EnemyKindTest, TheDoubleTapFiresASecondDelayedShot) {
    auto* tap = spawn<game::DoubleTap>(20, far_from_player());
    auto* first = dynamic_cast<game::ShootingAttackBehavior*>(tap->attack_behavior());
    auto* second = dynamic_cast<game::ShootingAttackBehavior*>(tap->second_attack());
    ASSERT_TRUE(first && second);
    // The first three shots must still be there when the late one is counted.
    first->projectile_speed = 0;
    second->projectile_speed = 0;
    tap->shoot();
    step();
    EXPECT_EQ(bullets().size(), 3u);
    // With the frame above, this stops two frames short of the delay, and the four frames below
    // end two past it. The second attack therefore adds its single shot inside that window, well
    // after the first three.
    step(static_cast<int>(game::DoubleTap::SECOND_SHOT_DELAY * 60) - 3);
    EXPECT_EQ(bullets().size(), 3u);
    step(4);
    EXPECT_EQ(bullets().size(), 4u);
}

TEST_F(EnemyKindTest, TheHatcherPopsAfterAskingForItsBrood) {
    auto* hatcher = spawn<game::Hatcher>(23, far_from_player());
    Spawns asked(hatcher->wanted_to_spawn_an_enemy);
    hatcher->shoot();
    // One request carries the whole brood of three, unlike the splitter, which asks three times
    // for one.
    EXPECT_EQ(asked.count(), 1u);
    EXPECT_EQ(std::get<2>(asked.last()), 3);
    // It dies by its own attack, with no damage involved, yet the death is an ordinary one that
    // allows loot.
    EXPECT_TRUE(hatcher->dead);
    EXPECT_FALSE(hatcher->cleaning_up);
    EXPECT_TRUE(hatcher->can_drop_loot);
    step(70);
    EXPECT_EQ(spawner_->enemies.size(), 3u);  // the brood; the hatcher has left the list
}

TEST_F(EnemyKindTest, TheCompactorFiresEveryFifteenFramesOfAChargeAndItsSecondShotsLater) {
    auto* compactor = spawn<game::Compactor>(27, far_from_player(), game::EntityType::BOSS);
    // With the check stopped the phase can change only where the test asks for it, and the count
    // of shots stays predictable.
    compactor->check_timer()->stop();
    compactor->first_shots()->projectile_speed = 0;
    compactor->second_shots()->projectile_speed = 0;
    step(5);
    EXPECT_TRUE(bullets().empty());  // not charging
    // This flag is what the shots go by, so setting it stands for a charge without running one.
    compactor->_move_locked = true;
    step(60);
    EXPECT_EQ(bullets().size(), 4u);  // frames 1, 16, 31 and 46
    // A start at full health makes the phase due at once, so the check called by hand below
    // switches to it without any damage being dealt.
    compactor->states()[0]->hp_start = 1.0;
    compactor->_on_CheckStateTimer_timeout();
    EXPECT_EQ(compactor->shots_in_use(), compactor->second_shots());
    // The rhythm carries on through the switch: of these 15 frames only the first, the 61st of the
    // charge, fires, and the next volley would come on the 76th.
    step(15);
    EXPECT_EQ(bullets().size(), 7u);  // three more at once
}

TEST_F(EnemyKindTest, TheChargerShootsThroughItsChargesAndShowsItsHealth) {
    auto* charger = spawn<game::Charger>(26, far_from_player());
    charger->charging_shots()->projectile_speed = 0;
    charger->charging_shots()->cooldown = 10;
    charger->_move_locked = true;
    // A cooldown of 10 fits three times into 30 frames of charge.
    step(30);
    EXPECT_EQ(bullets().size(), 3u);
    charger->max_stats.health = 100;
    charger->current_stats.health = 100;
    // Without armour the full 50 gets through, which leaves half of the 100.
    charger->current_stats.armor = 0;
    charger->take_damage(50, nullptr, false);
    EXPECT_NEAR(charger->life_bar()->get_value(), 50.0, 2.0);  // percent
}

TEST_F(EnemyKindTest, BossesChangeTheirSpeedAndSpinAsTheirPhasesBegin) {
    auto* king = spawn<game::SludgeKing>(22, far_from_player(), game::EntityType::BOSS);
    king->stats->speed = 200;
    // The current numbers were worked out at the spawn, so the changed base speed takes effect
    // only once they are computed again.
    king->init_current_stats();
    std::vector<int64_t> speeds;
    for (int64_t phase = 0; phase < 3; ++phase) {
        king->on_state_changed(phase);
        speeds.push_back(king->current_stats.speed);
    }
    // Measured on the base of 200 these are half, one and a quarter times, and half again: the
    // third phase goes back down instead of building on the second.
    EXPECT_EQ(speeds, (std::vector<int64_t>{100, 250, 100}));

    auto* jaw = spawn<game::Scrapjaw>(11, far_from_player(), game::EntityType::BOSS);
    jaw->stats->speed = 200;
    jaw->init_current_stats();
    const int64_t damage = jaw->current_stats.damage;
    jaw->on_state_changed(0);
    EXPECT_EQ(jaw->current_stats.speed, 200);
    jaw->on_state_changed(1);
    EXPECT_EQ(jaw->current_stats.speed, 500);
    // Only the speed rises in this phase, to two and a half times the base; the damage was noted
    // beforehand to show that it stays.
    EXPECT_EQ(jaw->current_stats.damage, damage);

    auto* grinder = spawn<game::Grinder>(10, far_from_player(), game::EntityType::BOSS);
    const double spin = grinder->pivot()->rotation_speed;
    grinder->on_state_changed(0);
    // The spin is read before the phase begins, because the change multiplies the value it finds.
    EXPECT_DOUBLE_EQ(grinder->pivot()->rotation_speed, spin * 1.25);
}

TEST_F(EnemyKindTest, TheFurnaceHeartStandsStillUntilAChargeEndsThenHeadsForTheMiddle) {
    auto* heart = spawn<game::FurnaceHeart>(28, {400, 400}, game::EntityType::BOSS);
    // No phase change may interfere while the boss is watched standing still.
    heart->check_timer()->stop();
    step(60);
    EXPECT_EQ(heart->get_position(), (Vector2{400, 400}));
    heart->_move_locked = false;  // as a charge's end leaves it
    step(30);
    const Vector2 middle = (heart->_max_pos - heart->_min_pos) / 2;
    const double was = Vector2{400, 400}.distance_to(middle);
    // Only the direction of travel matters here: any approach within the 30 frames is enough.
    EXPECT_LT(heart->get_position().distance_to(middle), was);
}

TEST_F(EnemyKindTest, TheFurnaceHeartsSpawnsComeThreeHundredOddAwayHeldInsideTheArena) {
    auto* heart = spawn<game::FurnaceHeart>(28, {1000, 1100}, game::EntityType::BOSS);
    auto* spawning =
        dynamic_cast<game::FurnaceHeartSpawningAttackBehavior*>(heart->attack_behavior());
    ASSERT_NE(spawning, nullptr);
    for (int i = 0; i < 50; ++i) {
        const Vector2 at = spawning->get_spawn_position();
        // The distance holds on each axis by itself and to either side, so a point lies at least
        // 300 off both across and down.
        EXPECT_GE(std::fabs(at.x - 1000), 300);
        EXPECT_LE(std::fabs(at.x - 1000), 399);
        EXPECT_GE(std::fabs(at.y - 1100), 300);
        EXPECT_LE(std::fabs(at.y - 1100), 399);
    }
    // From 150 an offset of -300 would land at -150. Being held inside comes first here, so the
    // distance of 300 is no longer checked.
    heart->set_position({150, 150});
    for (int i = 0; i < 50; ++i) {
        const Vector2 at = spawning->get_spawn_position();
        EXPECT_GE(at.x, heart->_min_pos.x);
        EXPECT_GE(at.y, heart->_min_pos.y);
    }
}

TEST_F(EnemyKindTest, ThePatrollerRunsFasterEachTimeItsPatrolSpotsThePlayer) {
    auto* lugnut = spawn<game::PatrollingEnemy>(25, far_from_player());
    ASSERT_NE(lugnut, nullptr);
    auto* patrol =
        dynamic_cast<game::PatrolEdgesOfMapMovementBehavior*>(lugnut->movement_behavior());
    ASSERT_NE(patrol, nullptr);
    // Emitting the signal stands for a sighting, so the player need not be near. The bonus adds
    // up: 300 for each sighting, with the earlier one kept.
    patrol->detected_player.emit();
    EXPECT_EQ(lugnut->bonus_speed, 300);
    patrol->detected_player.emit();
    EXPECT_EQ(lugnut->bonus_speed, 600);
}

TEST_F(EnemyKindTest, APivotTurnsHalfATurnASecondUnderTheRunsEnemySpeed) {
    run().current_run_accessibility_settings = {{"health", 1.0}, {"damage", 1.0}, {"speed", 0.5}};
    auto* fuse = spawn<game::Fuse>(9, far_from_player());
    game::Pivot* pivot = fuse->pivot();
    ASSERT_TRUE(pivot->turning == 1 || pivot->turning == -1);
    const double from = pivot->get_rotation();
    // The fuse has to outlive these 60 frames, since its pivot goes with it.
    step(60);
    // Half a turn a second at half speed is a quarter turn. The size alone is compared because the
    // pivot may turn either way.
    EXPECT_NEAR(std::fabs(pivot->get_rotation() - from), std::numbers::pi / 2, 1e-6);
}

TEST_F(EnemyKindTest, EveryKindTheZonesSendHasItsScene) {
    std::set<std::string> kinds;
    for (const auto& row : get<game::App>().config()->DTWaveUnit.get_data_list())
        kinds.insert(row.unit_space);
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_FALSE(kinds.empty());
    for (const std::string& k : kinds) {
        SCOPED_TRACE(k);
        // The table keeps the kinds as text; `std::stoll` throws on an entry that does not start
        // with a number, which fails the test as well.
        EXPECT_TRUE(eng().scenes().has(game::enemy_scene_path(std::stoll(k))));
    }
}

}  // namespace
