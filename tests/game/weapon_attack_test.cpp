// How the weapon nodes fight: the target they choose, the reach at which each attack form
// starts, the cooldown drawn after an attack and counted in frames, the melee thrust's timing
// with its blade switched on only while it strikes, lifesteal drawn from the seeded generator,
// and manual aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/scene2d/sprite.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "game/weapons/melee_weapon.h"
#include "game/weapons/ranged_weapon.h"
#include "game/weapons/weapon_context_source.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"
#include "game/weapons/weapon_stats/shooting_data.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;
namespace layers = game::collision_layers;

constexpr Vector2 ORIGIN{1000, 1000};

// A weapon standing alone at ORIGIN and plain units the range area finds as it finds enemies.
class WeaponAttackTest : public test_support::GameTest {
protected:
    // Stats and context are set before the node joins the tree, because the cooldown is filled
    // from the stats by the time this returns: the full-cooldown test reads it straight after the
    // call. The tree owns the node from here on. The returned pointer holds until `queue_free()`
    // and the step after it, which is how each case below clears up.
    template <class W, class S>
    W* make_weapon(std::shared_ptr<S> numbers) {
        auto node = std::make_unique<W>();
        node->stats = std::move(numbers);
        node->context = game::weapon_context(*root());
        node->set_position(ORIGIN);
        return root()->add_child(std::move(node));
    }
    // An accuracy of 1.0 leaves no random turn in the attack, so distances and sprite positions
    // can be compared exactly. Tests that need a spread overwrite the field before building the
    // weapon.
    static std::shared_ptr<game::MeleeWeaponStats> melee(int64_t max_range, int64_t min_range = 0) {
        auto s = std::make_shared<game::MeleeWeaponStats>();
        s->max_range = max_range;
        s->min_range = min_range;
        s->accuracy = 1.0;
        s->shooting_sounds.clear();
        return s;
    }
    game::Unit* make_unit(Vector2 at) {
        auto node = std::make_unique<game::Unit>("Target");
        node->hurtbox()->be_found_on(layers::bit(layers::ENEMY_HURTBOX));
        node->set_position(at);
        return root()->add_child(std::move(node));
    }
    void set_manual_aim(bool on) { get<game::ProgressData>().settings.set("manual_aim", on); }
};

// Five units stand at distances 50, 120, 120, 300 and 600 from a weapon with a range of 60 to 150.
// The two at 120 differ only in the order they were added, which settles the tie.
TEST_F(WeaponAttackTest, TheNearestUnitAboveTheLeastRangeIsChosenTheFirstToEnterAmongEquals) {
    auto* weapon = make_weapon<game::MeleeWeapon>(melee(150, 60));
    weapon->_current_cooldown = 1000;  // aims, never attacks
    game::Unit* too_near = make_unit(ORIGIN + Vector2{50, 0});
    game::Unit* first = make_unit(ORIGIN + Vector2{0, 120});
    game::Unit* equal = make_unit(ORIGIN + Vector2{-120, 0});
    make_unit(ORIGIN + Vector2{0, -300});
    make_unit(ORIGIN + Vector2{600, 0});  // outside the range area (150 + 200)
    step(2);
    // Four of the five lie within 350: those at 50, 120, 120 and 300. The one at 50 is listed
    // although it is under the least range of 60, so that limit acts when the target is chosen,
    // not when units are found.
    ASSERT_EQ(weapon->_targets_in_range.size(), 4u);
    ASSERT_TRUE(weapon->_current_target);
    EXPECT_EQ(weapon->_current_target->body.get(), first);
    EXPECT_DOUBLE_EQ(weapon->_current_target->distance, 120);
    // The target lies at an offset of (0, 120), and atan2(120, 0) is a quarter turn. The weapon
    // turns to its target even while the cooldown keeps it from attacking.
    EXPECT_NEAR(weapon->get_rotation(), std::numbers::pi / 2, 1e-9);

    // The chosen one dies: the equal one takes its place; the one too near never does.
    first->die();
    step();
    ASSERT_TRUE(weapon->_current_target);
    EXPECT_EQ(weapon->_current_target->body.get(), equal);
    equal->die();
    step();
    ASSERT_TRUE(weapon->_current_target);
    EXPECT_NE(weapon->_current_target->body.get(), too_near);
    // The unit at 300 is taken as target although the reach is only 150. Aiming uses the wider
    // range area; whether an attack may start is decided apart, in `should_shoot()`.
    EXPECT_DOUBLE_EQ(weapon->_current_target->distance, 300);
}

TEST_F(WeaponAttackTest, AThrustStartsWithinTheReachPlusFiftyASweepWithinTheReach) {
    struct Case {
        double distance;
        game::MeleeAttackType form;
        bool attacks;
    };
    // With a reach of 150 a thrust may start up to 150 + 50 = 200, the limit included, so 200
    // attacks and 210 does not. A sweep gets no such allowance: 150 attacks and 180 does not.
    const Case cases[] = {
        {180, game::MeleeAttackType::THRUST, true},  {200, game::MeleeAttackType::THRUST, true},
        {210, game::MeleeAttackType::THRUST, false}, {150, game::MeleeAttackType::SWEEP, true},
        {180, game::MeleeAttackType::SWEEP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        auto* weapon = make_weapon<game::MeleeWeapon>(melee(150));
        // The long cooldown keeps the weapon idle for the two steps in which it finds and aims at
        // its target. Only then are the form and a cooldown of 0 set, so that `should_shoot()` is
        // asked with distance and form alone deciding.
        weapon->_current_cooldown = 1000;
        game::Unit* target = make_unit(ORIGIN + Vector2{c.distance, 0});
        step(2);
        ASSERT_TRUE(weapon->_current_target);  // within the range area, aimed at
        weapon->next_attack_type = c.form;
        weapon->_current_cooldown = 0;
        EXPECT_EQ(weapon->should_shoot(), c.attacks);
        weapon->queue_free();
        target->queue_free();
        // The step lets the queued nodes go before the next case. A target left at 180 would be
        // nearer than the next one at 200 and would be chosen in its place.
        step();
    }
}

TEST_F(WeaponAttackTest, TheNextCooldownSpreadsWithTheNumberOfWeaponsCarried) {
    struct Case {
        size_t weapons;
        int64_t cooldown;
        double lowest;
        double highest;
    };
    // A cooldown of 60 spreads by 5 either way with one weapon and by 30 with six. A cooldown of 2
    // with six weapons reaches 2.4 upwards, to 4.4, but downwards it ends at 1 frame instead of
    // going below zero.
    for (const Case& c : {Case{1, 60, 55, 65}, Case{6, 60, 30, 90}, Case{6, 2, 1, 4.4}}) {
        SCOPED_TRACE(c.weapons);
        run().effects.set("stat_max_hp", 100);
        auto* player = dynamic_cast<game::Player*>(
            root()->add_child(eng().scenes().instance(game::Player::SCENE)));
        player->set_position(ORIGIN);
        for (size_t i = 0; i < c.weapons; ++i)
            player->add_weapon(get<game::ItemService>().weapons.front());
        game::Weapon* weapon = player->current_weapons.front().get();
        // Only the first weapon's cooldown is replaced, after all are added. The others serve just
        // to raise the number carried.
        weapon->current_stats->cooldown = c.cooldown;
        double low = 1e9;
        double high = 0;
        // No frame passes between these calls, so nothing counts down and each value read is the
        // one just drawn. `shoot()` draws anew even though the attack before it has not ended.
        for (int i = 0; i < 400; ++i) {
            weapon->shoot();
            low = std::min(low, weapon->_current_cooldown);
            high = std::max(high, weapon->_current_cooldown);
        }
        const double width = c.highest - c.lowest;
        EXPECT_GE(low, c.lowest);
        EXPECT_LE(high, c.highest);
        // For the span 55 to 65 the lowest draw must fall under 55.5 and the highest above 64.5.
        // If the draws are even, 400 of them miss one such twentieth about once in a billion runs,
        // so a failure points to a narrower span, not to bad luck.
        EXPECT_LT(low, c.lowest + width * 0.05);  // the whole span is drawn
        EXPECT_GT(high, c.highest - width * 0.05);
        player->queue_free();
        step();
    }
}

TEST_F(WeaponAttackTest, AWaveOpensWithAFullCooldownCountedInFramesAndItHoldsDuringAnAttack) {
    // No unit is placed in this test. Manual aim lets the weapon attack without a target, so the
    // cooldown alone decides the frame in which it starts.
    set_manual_aim(true);
    struct Case {
        int64_t cooldown;
        double recoil_duration;
    };
    for (const Case& c : {Case{12, 0.1}, Case{30, 0.1}, Case{20, 0.25}}) {
        SCOPED_TRACE(c.cooldown);
        auto numbers = std::make_shared<game::RangedWeaponStats>();
        numbers->cooldown = c.cooldown;
        numbers->recoil_duration = c.recoil_duration;
        numbers->shooting_sounds.clear();
        auto* weapon = make_weapon<game::RangedWeapon>(numbers);
        EXPECT_DOUBLE_EQ(weapon->_current_cooldown, static_cast<double>(c.cooldown));
        // One frame takes one off the cooldown. Of 12, eleven steps leave 1.0 and no attack; the
        // twelfth step starts it.
        step(static_cast<int>(c.cooldown) - 1);
        EXPECT_FALSE(weapon->_is_shooting);
        EXPECT_DOUBLE_EQ(weapon->_current_cooldown, 1.0);
        step();
        EXPECT_TRUE(weapon->_is_shooting);
        // While the recoil moves out and back the cooldown stands still.
        const double drawn = weapon->_current_cooldown;
        step(static_cast<int>(c.recoil_duration * 60));
        EXPECT_TRUE(weapon->_is_shooting);
        EXPECT_DOUBLE_EQ(weapon->_current_cooldown, drawn);
        // A recoil of 0.1 s is 6 frames out and 6 back. The 6 steps above end halfway; these 9
        // make 15 in all, which passes the end at 12 and leaves a few frames for the cooldown to
        // move again.
        step(static_cast<int>(c.recoil_duration * 60) + 3);
        EXPECT_FALSE(weapon->_is_shooting);
        EXPECT_LT(weapon->_current_cooldown, drawn);
        weapon->queue_free();
        step();
    }
}

TEST_F(WeaponAttackTest, AThrustStrikesOutToItsReachWithItsBladeOnAndComesBack) {
    for (const bool on_return : {false, true}) {
        SCOPED_TRACE(on_return);
        auto numbers = melee(150);
        numbers->deal_dmg_on_return = on_return;
        auto* weapon = make_weapon<game::MeleeWeapon>(numbers);
        const Vector2 rest = weapon->sprite()->get_position();
        weapon->shoot();
        ASSERT_TRUE(weapon->_is_shooting);
        const game::MeleeShootingData data(*weapon->current_stats, 0.0);
        double farthest = rest.x;
        bool struck_out = false;  // blade on while moving outward
        bool on_coming_back = false;
        int frames = 0;
        // The limit of 600 frames, ten seconds, turns an attack that does not end into a failed
        // check instead of an endless loop.
        while (weapon->_is_shooting && frames < 600) {
            const double before = weapon->sprite()->get_position().x;
            step();
            ++frames;
            const double x = weapon->sprite()->get_position().x;
            farthest = std::max(farthest, x);
            const bool blade = !weapon->hitbox()->collision()->is_disabled();
            if (blade && x > before) struck_out = true;
            // Direction is read from the change in x over one step. Asking for x beyond the rest
            // position leaves out the frame that arrives at rest and any movement behind it, which
            // are not part of the way back from the strike.
            if (blade && x < before && x > rest.x) on_coming_back = true;
        }
        EXPECT_NEAR(farthest, rest.x + 150, 1e-6);
        EXPECT_TRUE(struck_out);
        EXPECT_EQ(on_coming_back, on_return);
        // The blade must be off at the end in both cases, whether or not it stayed on for the way
        // back. Otherwise a resting weapon would go on striking.
        EXPECT_TRUE(weapon->hitbox()->collision()->is_disabled());
        EXPECT_EQ(weapon->sprite()->get_position(), rest);
        // Each move waits for the previous one: the attack lasts their sum, give or take the
        // frames the routine takes to resume.
        const double seconds = data.recoil_duration + data.atk_duration / 2 + data.back_duration;
        EXPECT_GE(frames, static_cast<int>(seconds * 60));
        EXPECT_LE(frames, static_cast<int>(seconds * 60) + 4);
        weapon->queue_free();
        step();
    }
}

TEST_F(WeaponAttackTest, LifestealIsDrawnOnceAHitFromTheSeededGenerator) {
    auto* weapon = make_weapon<game::MeleeWeapon>(melee(150));
    // At 3000 the target is far outside the range area, so the weapon neither attacks nor strikes
    // it on its own. The hits counted are those emitted below.
    game::Unit* target = make_unit(ORIGIN + Vector2{3000, 0});
    test_support::SignalSpy<int64_t> heals(run().lifesteal_effect);
    for (const double chance : {0.0, 0.3, 1.0}) {
        SCOPED_TRACE(chance);
        weapon->current_stats->lifesteal = chance;
        // The engine's generator and the replay start from the same seed, so the loop can foretell
        // each heal. This holds only while a hit takes exactly one `randf()`: a second draw would
        // shift the sequence and upset the count for 0.3.
        eng().rng().set_seed(42);
        engine::RandomNumberGenerator replay(42);
        size_t expected = 0;
        const size_t before = heals.count();
        for (int i = 0; i < 200; ++i) {
            weapon->hitbox()->hit_something.emit(target);
            if (replay.randf() < chance) ++expected;
        }
        EXPECT_EQ(heals.count() - before, expected);
        // Each body struck is ignored for the rest of the attack, and forgotten with it.
        EXPECT_TRUE(weapon->hitbox()->ignores(target));
        weapon->disable_hitbox();
        EXPECT_FALSE(weapon->hitbox()->ignores(target));
    }
}

TEST_F(WeaponAttackTest, UnderManualAimWeaponsAttackWithoutTargetsExceptDuringTheCleanUp) {
    struct Case {
        bool manual;
        bool cleaning_up;
        bool attacks;
    };
    // Without a target, automatic aim does not attack and manual aim does. The third case differs
    // from the second only in the clean-up, which therefore outweighs manual aim.
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.manual << c.cleaning_up);
        set_manual_aim(c.manual);
        run().effects.set("stat_max_hp", 100);
        auto* player = dynamic_cast<game::Player*>(
            root()->add_child(eng().scenes().instance(game::Player::SCENE)));
        player->set_position(ORIGIN);
        player->add_weapon(get<game::ItemService>().weapons.front());
        game::Weapon* weapon = player->current_weapons.front().get();
        player->cleaning_up = c.cleaning_up;
        weapon->_current_cooldown = 0;
        EXPECT_EQ(weapon->should_shoot(), c.attacks);
        player->queue_free();
        step();
    }
    // A melee weapon stops following the pointer while it strikes.
    auto* weapon = make_weapon<game::MeleeWeapon>(melee(150));
    // Manual aim is still on from the last case of the loop, so the cases must keep ending with it
    // switched on.
    EXPECT_TRUE(weapon->should_rotate_manual());
    weapon->shoot();
    EXPECT_FALSE(weapon->should_rotate_manual());
}

TEST_F(WeaponAttackTest, AccuracyTurnsEachAttackByAtMostItsShortfall) {
    for (const double accuracy : {1.0, 0.8}) {
        SCOPED_TRACE(accuracy);
        auto numbers = melee(150);
        numbers->accuracy = accuracy;
        auto* weapon = make_weapon<game::MeleeWeapon>(numbers);
        double widest = 0;
        for (int i = 0; i < 200; ++i) {
            weapon->shoot();
            widest = std::max(widest, std::abs(weapon->_current_shoot_spread));
        }
        EXPECT_LE(widest, 1.0 - accuracy + 1e-12);
        // For an accuracy of 0.8 the widest turn must lie between 0.18 and 0.2, to either side.
        // For 1.0 both bounds shrink to 0, and the tiny allowance above absorbs the rounding of
        // the subtraction.
        EXPECT_GE(widest, (1.0 - accuracy) * 0.9);
        weapon->queue_free();
        step();
    }
}

}  // namespace
