// The player's own rules: the moment out of reach after a hit, armour and App's invincibility,
// regeneration and torture, losing health, pickups drawn in and collected, the weapon ring, the
// standing-still bonuses, and death with its revive offer however the offer ends.
#include "game/entities/units/player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/timer.h"
#include "engine/scene2d/sprite.h"
#include "engine/ui/button.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/entities/units/player/item_attract_area.h"
#include "game/entities/units/player/weapons_container.h"
#include "game/items/pickups/consumable.h"
#include "game/items/pickups/gold.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/app.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/ui.h"
#include "game/weapons/weapon.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using engine::Vector2;

// A player standing in an arena with the run's numbers set by hand before it enters.
class PlayerTest : public test_support::GameTest {
protected:
    // The size given to init as the player's bounds; the player starts in the middle, at {1024,
    // 1120}.
    static constexpr Vector2 ARENA{2048, 2240};

    // A maximum of 100 and no dodge keep the sums in the tests plain: a hit of 15 lands and leaves
    // 85. They are set before make_player, which applies the effects to the player's stats.
    PlayerTest() {
        run().effects.set("stat_max_hp", 100);
        run().effects.set("stat_dodge", 0);
    }

    // The effects are applied after the player enters the tree and before init. The arena owns the
    // player, so a test that makes one per case frees it with queue_free and a step before the
    // next.
    game::Player* make_player() {
        auto* player = dynamic_cast<game::Player*>(
            arena_->add_child(eng().scenes().instance(game::Player::SCENE)));
        player->set_position(ARENA / 2);
        player->apply_items_effects();
        player->init({0, 0}, ARENA);
        return player;
    }
    game::App& app() { return get<game::App>(); }
    // A reference into the stored data, so tests set the count by assigning to the call.
    int64_t& revives() { return get<game::CustomData>().revives_count.value; }
    void set_play_count(int64_t count) { get<game::PlayerData>().getPlayer().play_count = count; }
    // Null while no offer is open, which is how the tests tell whether one is showing.
    game::PanelRevive* revive_panel() {
        return dynamic_cast<game::PanelRevive*>(
            get<game::UI>().get_node_or_null("Normal/" + std::string(game::PanelRevive::NAME)));
    }
    // Seconds become whole frames at 60 a second, rounded to the nearest: 1.02 seconds is 61.2, so
    // 61 frames. Small margins in the tests are therefore a few frames at most.
    void play(double seconds) { step(static_cast<int>(std::lround(seconds * 60))); }

    // Made before the fixture constructors' bodies run and owned by the root; players and pickups
    // are its children.
    engine::Node2D* arena_ = root()->add_child(std::make_unique<engine::Node2D>("Arena"));
};

// With a maximum of 100 the time grows as 0.4 * hit / 15, held between 0.2 and 0.4. A hit of 5
// would give 0.133 and is raised to 0.2, 10 gives 0.267, and 40 stays at 0.4. A dodged hit gives
// the shortest time whatever its size, and a hit that can't be dodged gives none.
TEST_F(PlayerTest, AHitPutsThePlayerOutOfReachForATimeThatGrowsWithTheHit) {
    struct Case {
        int64_t hit;
        bool dodgeable;
        double dodge;
        double seconds;  // 0: no time out of reach
    };
    for (const Case& c :
         {Case{5, true, 0, 0.2}, Case{10, true, 0, 0.4 * 10 / 15}, Case{15, true, 0, 0.4},
          Case{40, true, 0, 0.4}, Case{30, true, 1.0, 0.2}, Case{30, false, 0, 0.0}}) {
        SCOPED_TRACE(testing::Message()
                     << c.hit << (c.dodgeable ? " dodgeable" : "") << " dodge " << c.dodge);
        // The cap has to leave room for the case with a dodge of 1.0, which must dodge for
        // certain.
        run().effects.set("dodge_cap", 100);
        game::Player* player = make_player();
        player->current_stats.dodge = c.dodge;
        player->take_damage(c.hit, nullptr, c.dodgeable, false);
        // Read before a frame passes, so the whole time is still left on the timer.
        EXPECT_NEAR(player->invincibility_timer()->time_left(), c.seconds, 1e-9);
        step();  // the hurtbox switches at the end of the frame
        EXPECT_EQ(player->hurtbox()->is_disabled(), c.seconds > 0);
        // The step lets the freed player leave before the next case adds another to the same
        // arena.
        player->queue_free();
        step();
    }
}

TEST_F(PlayerTest, WhileOutOfReachAHitDoesNothingAndAfterwardsTheHurtboxComesBack) {
    game::Player* player = make_player();
    test_support::SignalSpy<game::Unit*, int64_t, Vector2, double, bool, bool, double,
                            game::HitType>
        took(player->took_damage);
    // An ASSERT, since the rest means nothing unless this hit lands and starts the time out of
    // reach.
    ASSERT_EQ(player->take_damage(15, nullptr, true, false), 15);
    EXPECT_EQ(player->take_damage(15, nullptr, true, false), 0);
    EXPECT_EQ(player->current_stats.health, 85);
    // The ignored hit returns 0 and also emits nothing, so listeners hear of one hit.
    EXPECT_EQ(took.count(), 1u);
    // Losing health strikes through it.
    EXPECT_EQ(player->take_damage(3, nullptr, false, false, nullptr, 1.0, true), 3);
    // The extra 0.05 seconds, three frames, carry the test past the timer's end and the later
    // switch of the hurtbox.
    play(game::Player::MAX_IFRAMES + 0.05);
    EXPECT_TRUE(player->invincibility_timer()->is_stopped());
    EXPECT_FALSE(player->hurtbox()->is_disabled());
    EXPECT_EQ(player->take_damage(1, nullptr, true, false), 1);
}

// A hit of 10 at armour 5 is 7.5 and becomes 8; at -5 it is 12.5 and becomes 13. The hits of 1 and
// 3 against heavy armour show the floor of one. With armor_applied false, armour 15 leaves the 10
// whole.
TEST_F(PlayerTest, ArmourScalesAHitRoundedHalfAwayFromZeroAndNeverBelowOne) {
    struct Case {
        int64_t armor, hit;
        bool armor_applied;
        int64_t dealt;
    };
    // Armour 5 takes a quarter off, 15 a half; -5 adds a quarter.
    for (const Case& c : {Case{5, 10, true, 8}, Case{15, 10, true, 5}, Case{-5, 10, true, 13},
                          Case{0, 10, true, 10}, Case{50, 1, true, 1}, Case{200, 3, true, 1},
                          Case{15, 10, false, 10}}) {
        SCOPED_TRACE(testing::Message() << "armour " << c.armor << " hit " << c.hit);
        game::Player* player = make_player();
        player->current_stats.armor = c.armor;
        // Asking for the figure directly keeps dodge and the time out of reach from affecting the
        // result.
        EXPECT_EQ(player->get_dmg_value(c.hit, c.armor_applied), c.dealt);
        player->queue_free();
        step();
    }
}

// This protection is stricter than the time after a hit: there a loss of health still gets
// through, here it deals 0 as well.
TEST_F(PlayerTest, DuringAppsInvincibilityEveryHitDealsNothingAndTheShieldShows) {
    game::Player* player = make_player();
    EXPECT_FALSE(player->shield()->is_visible());
    app().start_invincible_timer(3);
    EXPECT_TRUE(player->shield()->is_visible());
    EXPECT_EQ(player->take_damage(50, nullptr, true, true), 0);
    // Losing health does not pass App's invincibility either.
    EXPECT_EQ(player->take_damage(50, nullptr, false, false, nullptr, 1.0, true), 0);
    EXPECT_EQ(player->current_stats.health, 100);
    // 183 frames, three more than the 3 seconds asked for.
    play(3.05);
    EXPECT_FALSE(app().player_invincible());
    EXPECT_FALSE(player->shield()->is_visible());
    EXPECT_EQ(player->take_damage(50, nullptr, false, false), 50);
}

// The first count would have ended at 3 seconds. At 4.9 the player is still invincible because the
// second start counts anew, to 5, and by 5.1 it is over.
TEST_F(PlayerTest, ASecondInvincibilityRestartsTheCountAndEndsOnce) {
    test_support::SignalSpy<bool> changes(app().player_invincible_change);
    app().start_invincible_timer(3);
    play(2);
    app().start_invincible_timer(3);
    play(2.9);
    EXPECT_TRUE(app().player_invincible());
    play(0.2);
    EXPECT_FALSE(app().player_invincible());
    ASSERT_EQ(changes.count(), 3u);
    // Each start emits true, even when already invincible, but the replaced count emits no false
    // of its own.
    EXPECT_EQ(changes.emissions(), (std::vector<bool>{true, true, false}));
}

// More regeneration shortens the interval, from 5 seconds at 1 to 1 second at 10, while doubling
// raises the amount and leaves the interval alone. Torture 3 heals 3 each second even with no
// regeneration.
TEST_F(PlayerTest, RegenerationHealsEachIntervalUntilFullThenStops) {
    struct Case {
        int64_t regen;
        bool doubled;
        int64_t torture;
        double interval;
        int64_t per_tick;
    };
    for (const Case& c : {Case{1, false, 0, 5.0, 1}, Case{1, true, 0, 5.0, 2},
                          Case{10, false, 0, 1.0, 1}, Case{0, false, 3, 1.0, 3}}) {
        SCOPED_TRACE(testing::Message() << "regen " << c.regen << " torture " << c.torture);
        run().effects.set("stat_hp_regeneration", c.regen);
        run().effects.set("double_hp_regen", c.doubled ? 1 : 0);
        run().effects.set("torture", c.torture);
        game::Player* player = make_player();
        test_support::SignalSpy<game::Unit*, int64_t> healed(player->healed);
        // Two full ticks and one point short of the maximum, so the third tick has just 1 to
        // restore. With 3 a tick the health goes 93, 96, 99, 100.
        player->current_stats.health = 100 - 2 * c.per_tick - 1;
        // The health was written straight to the field, so the check that sets up the timer is
        // called by hand.
        player->check_hp_regen();
        EXPECT_DOUBLE_EQ(player->health_regen_timer()->wait_time, c.interval);
        // Stops just short of the first tick; the 0.1 seconds that follow cross it, and two more
        // intervals bring the second and third.
        play(c.interval - 0.05);
        EXPECT_EQ(healed.count(), 0u);
        play(0.1);
        EXPECT_EQ(player->current_stats.health, 100 - c.per_tick - 1);
        play(c.interval * 2);
        // The last tick restores only what was missing.
        EXPECT_EQ(player->current_stats.health, 100);
        ASSERT_EQ(healed.count(), 3u);
        // The signal carries what was really restored, 1, not the size of the tick.
        EXPECT_EQ(std::get<1>(healed.emissions()[2]), 1);
        EXPECT_TRUE(player->health_regen_timer()->is_stopped());
        player->queue_free();
        step();
    }
}

// Torture is looked up when a heal arrives, so clearing it in the run's effects works at once on a
// player already made.
TEST_F(PlayerTest, UnderTortureOnlyItsOwnTicksHealAndLifestealHealsOncePerInterval) {
    run().effects.set("torture", 3);
    game::Player* player = make_player();
    player->current_stats.health = 50;
    player->on_healing_effect(20);
    EXPECT_EQ(player->current_stats.health, 50);
    run().effects.set("torture", 0);
    player->on_lifesteal_effect(1);
    // Falls within the interval begun by the call before it and is dropped, so the health goes
    // from 50 to 51 and not 52.
    player->on_lifesteal_effect(1);
    EXPECT_EQ(player->current_stats.health, 51);
    play(game::Player::LIFESTEAL_INTERVAL + 0.02);
    player->on_lifesteal_effect(1);
    EXPECT_EQ(player->current_stats.health, 52);
    // Above a maximum that fell, the next heal brings it down silently.
    player->current_stats.health = 120;
    test_support::SignalSpy<game::Unit*, int64_t> healed(player->healed);
    player->on_healing_effect(5);
    EXPECT_EQ(player->current_stats.health, 100);
    EXPECT_EQ(healed.count(), 0u);
}

// The challenge adds up healing across calls: goal - 1, then 1, makes exactly the goal.
TEST_F(PlayerTest, HealingTheMedicineChallengesGoalInAWaveCompletesItOnce) {
    game::Player* player = make_player();
    const int64_t goal = player->_chal_medicine_value;
    // With a goal of 1 the first heal would be 0 and the step just below the goal would test
    // nothing.
    ASSERT_GT(goal, 1);
    player->current_stats.health = 1;
    player->on_healing_effect(goal - 1);
    EXPECT_FALSE(player->_chal_medicine_completed);
    // Lowering the health by hand makes room for the next heal and takes nothing off the wave's
    // total.
    player->current_stats.health = 1;
    player->on_healing_effect(1);
    EXPECT_TRUE(player->_chal_medicine_completed);
    EXPECT_EQ(player->_total_healed_this_wave, goal);
    // A dead player heals nothing.
    player->die();
    EXPECT_EQ(player->heal(10), 0);
}

TEST_F(PlayerTest, LosingHealthStrikesEverySecondAndCanKill) {
    run().effects.set("lose_hp_per_second", 40);
    game::Player* player = make_player();
    test_support::SignalSpy<game::Entity*> died(player->died);
    // 61 frames hold one strike of 40, from 100 to 60.
    play(1.02);
    EXPECT_EQ(player->current_stats.health, 60);
    // A loss of health gives no time out of reach, or it would shield the player from other hits
    // every second.
    EXPECT_TRUE(player->invincibility_timer()->is_stopped());
    play(2);
    // The next two strikes go to 20 and then past zero, where the health is held at 0.
    EXPECT_EQ(player->current_stats.health, 0);
    EXPECT_EQ(died.count(), 1u);  // a first run: no offer
}

TEST_F(PlayerTest, PickupsInRangeFlyInAndAreCollectedNearestFirst) {
    game::Player* player = make_player();
    const Vector2 at = player->get_global_position();
    const double range = player->item_attract_area()->radius();
    EXPECT_DOUBLE_EQ(range, game::ItemAttractArea::BASE_RADIUS);
    std::vector<std::string> order;
    // Puts a named piece of gold in the arena and notes its name when it is picked up. It returns
    // a handle because a collected pickup is freed; the handle then gives null where a plain
    // pointer would dangle.
    auto drop = [&](const char* name, Vector2 where) {
        auto* gold = arena_->add_child(std::make_unique<game::Gold>());
        gold->set_name(name);
        gold->push_back = false;
        gold->set_global_position(where);
        gold->picked_up.connect(gold,
                                [&order](game::Item* item) { order.push_back(item->get_name()); });
        return engine::Handle<game::Item>(gold);
    };
    // Far is dropped before Near but collected after it, so distance decides the order and not
    // age. Far lies 10 inside the edge of the range and Outside 60 beyond it.
    auto far = drop("Far", at + Vector2{range - 10, 0});
    auto near = drop("Near", at + Vector2{0, range / 2});
    auto outside = drop("Outside", at + Vector2{range + 60, 0});
    play(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Near", "Far"}));
    // An ASSERT, because the lines below use the pickup through this handle.
    ASSERT_NE(outside.get(), nullptr);
    EXPECT_EQ(outside.get()->attracted_by().get(), nullptr);
    // At the wave's end the player no longer sees gold.
    player->disable_gold_pickup();
    // Right on top of the player, where gold would surely be collected if it were still seen.
    outside.get()->set_global_position(at);
    play(0.5);
    EXPECT_NE(outside.get(), nullptr);
}

TEST_F(PlayerTest, AtFullHealthAConsumableWaitsUntilTheFirstDamagingHit) {
    game::Player* player = make_player();
    auto* consumable = arena_->add_child(std::make_unique<game::Consumable>());
    consumable->consumable_data = get<game::ItemService>().consumables.front();
    consumable->push_back = false;
    const Vector2 spot = player->get_global_position() + Vector2{100, 0};
    consumable->set_global_position(spot);
    // The pickup is freed once consumed, so the last checks go through this handle and not through
    // `consumable`.
    engine::Handle<game::Consumable> kept(consumable);
    play(0.5);
    // The consumable is noted as in range though it doesn't move; that list is what lets a later
    // hit call it in without it having to enter the range again.
    ASSERT_EQ(player->consumables_in_range.size(), 1u);
    EXPECT_EQ(consumable->get_global_position(), spot);
    // The damage makes room for healing, and the waiting consumable is then drawn in and used up.
    player->take_damage(5, nullptr, false, false);
    play(0.5);
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_TRUE(player->consumables_in_range.empty());
}

// The radius in these cases is 50 plus 5 for each weapon: 2 give 60, 3 give 65, 6 give 80 and 8
// give 90.
TEST_F(PlayerTest, WeaponsSitOnARingThatWidensWithTheirNumber) {
    struct Case {
        size_t count;
        double radius;
    };
    for (const Case& c : {Case{2, 60}, Case{3, 65}, Case{6, 80}, Case{8, 90}}) {
        SCOPED_TRACE(c.count);
        game::Player* player = make_player();
        const auto weapon = get<game::ItemService>().weapons.front();
        for (size_t i = 0; i < c.count; ++i) player->add_weapon(weapon);
        ASSERT_EQ(player->get_nb_weapons(), c.count);
        for (size_t i = 0; i < c.count; ++i) {
            game::Weapon* w = player->current_weapons[i].get();
            // The weapons share the circle evenly, starting at angle 0. With six, the second sits
            // at 60 degrees on radius 80, so its attach point is near {40, 69.28}.
            const double angle =
                static_cast<double>(i) * 2 * std::numbers::pi / static_cast<double>(c.count);
            EXPECT_NEAR(w->_idle_angle, angle, 1e-9);
            // It is the attach point that lies on the ring, not the weapon's origin. The point is
            // given in the weapon's own frame, so it is turned by the idle angle before being
            // added to the position.
            const Vector2 attach =
                w->get_position() + w->attach_point()->get_position().rotated(angle);
            EXPECT_NEAR(attach.x, c.radius * std::cos(angle), 1e-6);
            EXPECT_NEAR(attach.y, c.radius * std::sin(angle), 1e-6);
        }
        player->queue_free();
        step();
    }
}

// A single weapon doesn't use the ring: its attach point is laid on the container's point for a
// lone weapon.
TEST_F(PlayerTest, ALoneWeaponHangsAtItsPointAndRemovalGoesByTheVeryData) {
    game::Player* player = make_player();
    const auto& weapons = get<game::ItemService>().weapons;
    const auto first = weapons[0];
    // Built from the same ids but a separate object, to show that removal compares identity and
    // not content.
    const auto copy = test_support::make_weapon(first->my_id, first->weapon_id);
    player->add_weapon(first);
    game::Weapon* lone = player->current_weapons[0].get();
    EXPECT_EQ(lone->get_position() + lone->attach_point()->get_position(),
              player->weapons_container()->lone_attach_point()->get_position());
    EXPECT_EQ(lone->weapon_id, first->weapon_id);
    EXPECT_NE(lone->stats, first->stats);  // its own copy
    player->add_weapon(weapons[1]);
    player->remove_weapon(copy);  // equal, but not carried
    // A removal that finds nothing is logged and leaves both weapons in place.
    EXPECT_TRUE(eng().log().captured("remove_weapon failed"));
    EXPECT_EQ(player->get_nb_weapons(), 2u);
    player->remove_weapon(first);
    ASSERT_EQ(player->get_nb_weapons(), 1u);
    // The data list and the weapon list have to shrink together, so that the weapon left is the
    // second one in both.
    EXPECT_EQ(player->weapon_datas[0], weapons[1]);
    // No frame has passed since the removal, so the removed weapon's node leaves the container at
    // once.
    EXPECT_EQ(player->weapons_container()->get_child_count(), 2);  // "One" and the weapon
}

// The bonus effect is a list of pairs, each a stat and an amount, and counts as applied while
// update_animation is given no movement.
TEST_F(PlayerTest, StandingStillBonusesHoldExactlyWhileThePlayerStands) {
    engine::Array bonus;
    bonus.push_back(engine::Array{"stat_armor", 5});
    run().effects.set("temp_stats_while_not_moving", bonus);
    game::Player* player = make_player();
    player->add_weapon(get<game::ItemService>().weapons.front());
    game::Weapon* weapon = player->current_weapons[0].get();
    // Far above a full cooldown, so that the cut to one full cooldown on standing still can be
    // seen.
    weapon->_current_cooldown = 10 * weapon->full_cooldown();
    player->update_animation({});
    EXPECT_TRUE(player->not_moving_bonuses_applied);
    EXPECT_DOUBLE_EQ(weapon->_current_cooldown, weapon->full_cooldown());
    // A second standing frame must not add the bonus again. If it did, armour would be 10 and the
    // single removal on moving would leave 5 instead of 0.
    player->update_animation({});
    player->update_animation({1, 0});
    EXPECT_FALSE(player->not_moving_bonuses_applied);
    EXPECT_EQ(get<game::TempStats>().get_stat("stat_armor"), 0);
}

// ---- death and the revive offer

class PlayerReviveTest : public PlayerTest {
protected:
    // Meets the conditions for an offer: a play count past the first run and no revives taken yet.
    // It runs after PlayerTest's constructor, so the health and dodge set there hold too.
    PlayerReviveTest() {
        set_play_count(2);
        revives() = 0;
    }
};

// The fatal hit opens the offer within the same call, and death waits for the answer: `died` isn't
// emitted while the panel is open, nor after a revive.
TEST_F(PlayerReviveTest, ARevivedPlayerComesBackFullAfterTheOfferAndIgnoresHitsForASecond) {
    game::Player* player = make_player();
    player->add_weapon(get<game::ItemService>().weapons.front());
    test_support::SignalSpy<game::Entity*> died(player->died);
    test_support::SignalSpy<game::Unit*, int64_t> healed(player->healed);
    player->take_damage(500, nullptr, true, false);
    game::PanelRevive* panel = revive_panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(app().is_app_paused);
    EXPECT_TRUE(player->_reviveing);
    // The weapons are told to stop for as long as the offer is open and released by the revive.
    EXPECT_TRUE(player->current_weapons[0].get()->_stop_shoot);
    EXPECT_TRUE(panel->ad_button()->is_visible());
    // The count was spent when the offer opened, not when it was accepted: the button shows, yet
    // the count already reads 0.
    EXPECT_EQ(run().revive_remain_count, 0);
    step();  // the network's first video comes in
    panel->ad_button()->pressed.emit();
    // The ad's answer and the panel's closing take some frames, so the result is checked after six
    // and not right after the press.
    step(6);
    EXPECT_EQ(revive_panel(), nullptr);
    EXPECT_EQ(died.count(), 0u);
    EXPECT_FALSE(player->dead);
    EXPECT_EQ(player->current_stats.health, 100);
    // The revive is one heal from 0 to the maximum, so it is announced once with 100.
    ASSERT_EQ(healed.count(), 1u);
    EXPECT_EQ(std::get<1>(healed.last()), 100);
    EXPECT_FALSE(app().is_app_paused);
    EXPECT_FALSE(player->current_weapons[0].get()->_stop_shoot);
    EXPECT_EQ(revives(), 1);
    EXPECT_TRUE(app().player_invincible());
    // The flag outlasts the panel and drops only when the grace time has passed.
    EXPECT_TRUE(player->_reviveing);
    play(game::Player::REVIVE_GRACE);
    EXPECT_FALSE(player->_reviveing);
}

TEST_F(PlayerReviveTest, ARefusedOfferEndsInDeathAndTheNextOfferHasNoAdButton) {
    game::Player* player = make_player();
    test_support::SignalSpy<game::Entity*> died(player->died);
    // With no ad revive left the offer still opens, but without its ad button.
    run().revive_remain_count = 0;
    player->die();
    game::PanelRevive* panel = revive_panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ad_button()->is_visible());
    // Were this not ignored, a second panel or a second `died` could follow.
    player->die();  // a second death while the offer is open does nothing
    panel->close_button()->pressed.emit();
    step();
    EXPECT_EQ(died.count(), 1u);
    EXPECT_TRUE(player->dead);
    EXPECT_FALSE(player->_reviveing);
    EXPECT_FALSE(app().is_app_paused);
    EXPECT_EQ(revives(), 0);
    // Death also takes the weapons off the player; during the offer they are kept, since a revive
    // needs them back.
    EXPECT_TRUE(player->current_weapons.empty());
}

// The pause belongs to App, which outlives the player. If the player left without ending it, the
// game would stay paused with nobody to answer the offer.
TEST_F(PlayerReviveTest, APlayerLeavingDuringItsOfferTakesTheOfferAndTheSoftPauseWithIt) {
    game::Player* player = make_player();
    player->die();
    ASSERT_NE(revive_panel(), nullptr);
    ASSERT_TRUE(app().is_app_paused);
    player->queue_free();
    step();
    EXPECT_FALSE(app().is_app_paused);
    EXPECT_EQ(revive_panel(), nullptr);
}

TEST_F(PlayerReviveTest, TheCountdownRunningOutIsARefusal) {
    game::Player* player = make_player();
    player->die();
    ASSERT_NE(revive_panel(), nullptr);
    // The countdown has to run on during the soft pause. The refusal doesn't come at COUNTDOWN
    // itself but within the 1.1 seconds after it.
    play(game::PanelRevive::COUNTDOWN);
    EXPECT_FALSE(player->dead);
    play(1.1);
    EXPECT_TRUE(player->dead);
    EXPECT_EQ(revive_panel(), nullptr);
}

// Each case blocks the offer for one reason alone. Death then comes within die(), with no frame in
// between and no pause.
TEST_F(PlayerReviveTest, WithoutAnOfferThePlayerDiesAtOnceAndTheRunGoesOn) {
    struct Case {
        const char* why;
        int64_t play_count, revives_taken;
        bool panel_registered;
    };
    for (const Case& c : {Case{"first run", 1, 0, true}, Case{"three revives taken", 2, 3, true},
                          Case{"no panel", 2, 0, false}}) {
        SCOPED_TRACE(c.why);
        set_play_count(c.play_count);
        revives() = c.revives_taken;
        // Pointing the UI at a folder that doesn't exist keeps the panel from opening. It is set
        // in every case, so no case depends on the one before.
        get<game::UI>().ui_dir = c.panel_registered ? std::string(game::UI::DEFAULT_UI_DIR)
                                                    : std::string("res://nowhere");
        game::Player* player = make_player();
        test_support::SignalSpy<game::Entity*> died(player->died);
        player->die();
        EXPECT_EQ(revive_panel(), nullptr);
        EXPECT_EQ(died.count(), 1u);
        EXPECT_FALSE(player->_reviveing);
        EXPECT_FALSE(app().is_app_paused);
        // Death clears the revives taken: the second case starts with 3 and ends with 0.
        EXPECT_EQ(revives(), 0);
        player->queue_free();
        step();
    }
}

// The price is 15 plus 10 for each revive already taken: 15, 25, then 35. With one taken, 30
// diamonds leave 5; with two taken, 34 is one short, so the button is hidden and nothing is spent.
TEST_F(PlayerReviveTest, ADiamondReviveCostsMoreEachTimeAndShowsOnlyWhenAfforded) {
    struct Case {
        int64_t taken, diamonds;
        bool shown;
        int64_t left;
    };
    for (const Case& c : {Case{0, 15, true, 0}, Case{1, 30, true, 5}, Case{2, 35, true, 0},
                          Case{2, 34, false, 34}}) {
        SCOPED_TRACE(testing::Message() << c.taken << " taken, " << c.diamonds);
        revives() = c.taken;
        get<game::PlayerData>().getPlayer().diamond = c.diamonds;
        game::Player* player = make_player();
        player->die();
        game::PanelRevive* panel = revive_panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->diamond_button()->is_visible(), c.shown);
        // Where the diamond button is hidden the offer is refused instead, so every case ends with
        // an answered panel.
        engine::Button* answer = c.shown ? panel->diamond_button() : panel->close_button();
        answer->pressed.emit();
        step();
        EXPECT_EQ(get<game::PlayerData>().getPlayer().diamond, c.left);
        EXPECT_EQ(player->dead, !c.shown);
        player->queue_free();
        // App outlives the player and a revive leaves its invincibility running, so a little over
        // a second passes before the next case, not a single frame.
        step(70);
    }
}

}  // namespace
