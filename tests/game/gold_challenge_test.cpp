// The gold challenge: two tries a day counted as the run loads its first wave and one more for an
// advert, weaker enemies for that run only, random starting weapons raised by a tier draw, the
// selected zone left alone, revives reset on every road into a run, and the gold of its end.
#include "game/singletons/gold_challenge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "game/UINew/game_end/game_end_rewards.h"
#include "game/effects/effects_table.h"
#include "game/items/weapon_data.h"
#include "game/main/run_scene.h"
#include "game/singletons/app.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/zone_progress.h"
#include "game/singletons/zone_service.h"
#include "game/ui/menus/ingame/menu_restart.h"
#include "game/ui/menus/ingame/pause_menu.h"
#include "support/run_scene_fixture.h"

namespace {

using game::GoldChallenge;

// Starts gold challenges through their service and checks the run, the counters and the scenes
// that follow. new_gold_challenge() sets up the run at once but leaves the scene change pending,
// so run values can be read straight away, while the scene and the day's count need a step()
// first. Revive counts, power and the selected zone belong to other services and are checked
// there. Two tests, on raising a weapon and on the rewards of the end, pass their own values in
// and start no run.
class GoldChallengeTest : public test_support::RunSceneTest {
protected:
    GoldChallenge& challenge() { return get<GoldChallenge>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::CustomData& counters() { return get<game::CustomData>(); }
    // A missing key gives -1, which cannot be mistaken for the 1.0 or 0.667 that the tests expect.
    double scaling(const char* key) {
        return run().current_run_accessibility_settings.get(key, -1.0).to_real();
    }
};

TEST_F(GoldChallengeTest, TwoTriesADayCountedAsTheRunBeginsThenTheAdvertTry) {
    EXPECT_EQ(challenge().tries_left(), 2);
    // With used = 1 the count is still 0 after the start and becomes 1 after the step; with used =
    // 2 it goes from 1 to 2.
    for (int64_t used = 1; used <= 2; ++used) {
        ASSERT_TRUE(challenge().new_gold_challenge());
        EXPECT_EQ(player().gold_challenge, used - 1);  // not before the first wave loads
        step();
        ASSERT_NE(scene(), nullptr);
        EXPECT_EQ(player().gold_challenge, used);
    }
    EXPECT_FALSE(challenge().can_start_gole_challenge());
    EXPECT_FALSE(challenge().new_gold_challenge());
    // A refused start must not leave a scene change behind, or the next step would load a run
    // anyway.
    EXPECT_FALSE(tree().has_pending_scene_change());

    ASSERT_TRUE(challenge().has_ad_gold_challenge());
    challenge().start_ad_try();
    // Unlike the day's two tries, the advert's try is counted at the start and not when the wave
    // loads.
    EXPECT_EQ(player().gold_challenge_ad_count, 1);
    step();
    EXPECT_NE(scene(), nullptr);
    EXPECT_EQ(player().gold_challenge, 2);  // the advert's try is not one of the two
    EXPECT_FALSE(challenge().has_ad_gold_challenge());
    EXPECT_FALSE(challenge().can_start_gole_challenge());
    // A second advert try on the same day does nothing: the count stays at 1 and no scene change
    // is queued.
    challenge().start_ad_try();
    EXPECT_EQ(player().gold_challenge_ad_count, 1);
    EXPECT_FALSE(tree().has_pending_scene_change());

    // The next morning gives the day's tries again.
    eng().clock().set(get<game::App>().get_next_morning_timestamp() + 1);
    // Lets the running game notice that the clock has passed the morning.
    step(60);
    EXPECT_TRUE(challenge().can_start_gole_challenge());
    EXPECT_TRUE(challenge().has_ad_gold_challenge());
}

TEST_F(GoldChallengeTest, WeakensTheEnemiesForItsRunOnlyAndLeavesTheSelectedZone) {
    // Zone 4 becomes the selected zone, which gives the checks below a selection that the
    // challenge could wrongly change.
    ASSERT_TRUE(get<game::ZoneProgress>().unlock_max_zone(10001, 4));
    ASSERT_TRUE(challenge().new_gold_challenge());
    EXPECT_TRUE(run().is_gold_challenge);
    EXPECT_DOUBLE_EQ(scaling("health"), 0.667);
    EXPECT_DOUBLE_EQ(scaling("damage"), 0.667);
    EXPECT_DOUBLE_EQ(scaling("speed"), 1.0);
    EXPECT_EQ(run().current_zone, game::App::GOLD_CHALLENGE_ZONE_ID);
    ASSERT_NE(zones().current_zone, nullptr);
    EXPECT_EQ(zones().current_zone->my_id, game::App::GOLD_CHALLENGE_ZONE_ID);
    // The run's zone and the player's selected zone are separate values: the run plays the
    // challenge's zone while the selection stays at 4, and the drop rate comes from the row of
    // zone 4.
    EXPECT_EQ(get<game::ZoneProgress>().get_current_zone_id(), 4);
    const auto* zone_4 = get<game::App>().config()->DTGameZone.get(4);
    ASSERT_NE(zone_4, nullptr);
    EXPECT_DOUBLE_EQ(run().zone_drop_rate, zone_4->drop_rate);

    // The next normal run is back to full strength.
    get<game::PlayerData>().get_power_info().power = 25;
    // Nothing is reset by hand in between, so the flag and the factors have to be put back by the
    // start of the normal run.
    get<game::App>().new_game();
    EXPECT_FALSE(run().is_gold_challenge);
    EXPECT_DOUBLE_EQ(scaling("health"), 1.0);
    EXPECT_DOUBLE_EQ(scaling("damage"), 1.0);
}

TEST_F(GoldChallengeTest, FillsEverySlotWithAStartingWeaponRaisedAlongItsChain) {
    ASSERT_TRUE(challenge().new_gold_challenge());
    ASSERT_NE(run().current_character, nullptr);
    const auto& starting = run().current_character->starting_weapons;
    const int64_t slots = game::rule_whole(run().effects, game::rules::WEAPON_SLOT);
    // With no slots the loop below would check nothing and still pass.
    ASSERT_GT(slots, 0);
    ASSERT_EQ(static_cast<int64_t>(run().weapons.size()), slots);
    for (const auto& weapon : run().weapons) {
        bool found = false;
        for (const auto& base : starting) {
            // The draw is random, so the test asks whether the weapon can be reached from some
            // starting weapon in 0 to 3 steps. The !found condition also keeps a later base from
            // overwriting a match.
            for (int steps = 0; steps < 4 && !found; ++steps)
                found = GoldChallenge::raised_by(base, steps) == weapon;
        }
        EXPECT_TRUE(found) << weapon->my_id << " is no starting weapon raised";
    }
}

TEST_F(GoldChallengeTest, AWeaponIsRaisedByItsTierAndStopsAtTheTopOfItsChain) {
    auto top = test_support::make_weapon("w_3", "w");
    auto middle = test_support::make_weapon("w_2", "w");
    auto base = test_support::make_weapon("w_1", "w");
    base->upgrades_into = middle;
    middle->upgrades_into = top;
    EXPECT_EQ(GoldChallenge::raised_by(base, 0), base);
    EXPECT_EQ(GoldChallenge::raised_by(base, 1), middle);
    EXPECT_EQ(GoldChallenge::raised_by(base, 2), top);
    // From w_1 two steps reach w_3, which has nothing to upgrade into, so the third step stays
    // there and does not return null.
    EXPECT_EQ(GoldChallenge::raised_by(base, 3), top);  // a legendary draw on a short chain
}

TEST_F(GoldChallengeTest, RevivesStartAgainAtTheRunAndAtItsRestart) {
    // Starts from 2, so that the 0 below can only come from a reset.
    counters().revives_count.set_value(2);
    ASSERT_TRUE(challenge().new_gold_challenge());
    EXPECT_EQ(counters().revives_count.value, 0);
    step();
    ASSERT_NE(scene(), nullptr);
    counters().revives_count.set_value(1);
    // The pause menu's restart: free, and no revive carried over.
    const int64_t power = get<game::PlayerData>().get_power_info().power;
    // Emits the confirm button's signal directly, without opening the pause menu first.
    scene()->pause_menu()->menu_restart()->confirm_button()->pressed.emit();
    step(2);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(counters().revives_count.value, 0);
    EXPECT_EQ(get<game::PlayerData>().get_power_info().power, power);
}

TEST_F(GoldChallengeTest, BetweenWavesThePassThroughSavesNoShopAndPlaysTheNextWave) {
    ASSERT_TRUE(challenge().new_gold_challenge());
    step();
    // Set by hand to save playing the waves; the pass-through scene then raises it to 4.
    run().current_wave = 3;
    ASSERT_EQ(tree().change_scene(get<game::MenuData>().translation_scene), engine::Error::OK);
    step();
    const auto& saved = get<game::ProgressData>().current_run_state;
    ASSERT_TRUE(saved.get("has_run_state", false).to_bool());
    EXPECT_TRUE(saved.get("shop_items").as_array().empty());
    // The default of -1 tells a saved price of 0 from a price that was not saved.
    EXPECT_EQ(saved.get("reroll_price", -1).to_int(), 0);
    EXPECT_EQ(run().current_wave, 4);
    // The step before ran the pass-through scene; this one brings the run scene back.
    step();
    EXPECT_EQ(scene_path(), game::RunScene::PATH);
    EXPECT_TRUE(run().is_gold_challenge);
}

TEST_F(GoldChallengeTest, ItsEndPaysTheCoinsTimesThePlayerLevel) {
    game::GameEndRun ended;
    ended.gold_challenge = true;
    ended.gold_coin_drop = 40;
    ended.player_level = 3;
    // 40 coins times level 3 is 120. Level 0 counts as 1, so the same coins pay 40 and not
    // nothing.
    EXPECT_EQ(game::compute_game_end_rewards(ended).gold, 120);
    ended.player_level = 0;  // at least once
    EXPECT_EQ(game::compute_game_end_rewards(ended).gold, 40);
    EXPECT_EQ(game::compute_game_end_rewards(ended).diamond, 0);
}

}  // namespace
