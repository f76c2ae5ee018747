// The end of a run: the rewards it is worth, the end-of-run screen that grants them only on a
// claim (once, or three times for an ad) and leads back to the title, the quit dialog that
// grants nothing, the role-pack trigger, and the revive counter that starts over with every
// run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/label.h"
#include "game/UINew/game_end/game_end.h"
#include "game/UINew/game_end/game_end_animation.h"
#include "game/UINew/game_end/game_end_reward.h"
#include "game/assets/ui_res/panel_continue_game2.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/fade_cover.h"
#include "game/singletons/item_service.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/store_products.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "support/run_scene_fixture.h"

namespace {

// Each row builds a run and the rewards expected from it. The function under test takes the run as
// a plain value, so no scene or saved data is needed here.
TEST(GameEndRewards, FollowTheResultTheBonusAndTheMode) {
    struct Case {
        const char* name = "";
        game::GameEndRun run;
        game::GameEndRewards expected;
    };
    using R = game::GameEndRun;
    using G = game::GameEndRewards;
    // A win is worth 1000 experience and a loss 500, and a bonus of 50 lifts the 500 to 750.
    // Winning the second run adds 15000 gold, so 12 becomes 15012, while losing it or winning the
    // third leaves 12. A gold challenge pays gold alone: 7 x 4 = 28 with the bonus of 50 ignored,
    // and a last field of 0 still pays the 7 once.
    const Case cases[] = {
        {"won", R{true, false, 12, 3, 0, 0, 1, 5}, G{1000, 12, 3, 0}},
        {"lost", R{false, false, 12, 3, 0, 0, 1, 5}, G{500, 12, 3, 0}},
        // 41 x 1.5 = 61.5 and 3 x 1.5 = 4.5: halves go away from zero.
        {"lost with +50 %", R{false, false, 41, 3, 50, 0, 1, 5}, G{750, 62, 5, 0}},
        {"second run won", R{true, false, 12, 0, 0, 0, 2, 5}, G{1000, 15012, 0, 0}},
        {"second run lost", R{false, false, 12, 0, 0, 0, 2, 5}, G{500, 12, 0, 0}},
        {"third run won", R{true, false, 12, 0, 0, 0, 3, 5}, G{1000, 12, 0, 0}},
        {"gold challenge", R{true, true, 7, 4, 50, 0, 2, 4}, G{0, 28, 0, 0}},
        {"gold challenge at level 0", R{false, true, 7, 4, 0, 0, 1, 0}, G{0, 7, 0, 0}},
    };
    for (const Case& c : cases) {
        // The rows share the same checks, so the name tells which one failed.
        SCOPED_TRACE(c.name);
        const game::GameEndRewards got = game::compute_game_end_rewards(c.run);
        EXPECT_EQ(got.exper, c.expected.exper);
        EXPECT_EQ(got.gold, c.expected.gold);
        EXPECT_EQ(got.diamond, c.expected.diamond);
        // No row earns talent, so it is compared with a plain 0 instead of a field of the row.
        EXPECT_EQ(got.talent, 0);
    }
}

// Tests end a run through end_run, or load the run scene and leave it, then compare the player's
// wallet and the stored progress with what they were before.
class RunEnd : public test_support::RunSceneTest {
protected:
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // A run that picked up 20 coins and 2 diamond boxes, ended at wave 4.
    game::GameEnd* end_run(bool won) {
        // The run's numbers are in place before the scene changes, because the screen shows them
        // as soon as it opens. The step lets the change finish, and the cast gives null if the
        // current scene is of another type.
        run().run_won = won;
        run().current_wave = 4;
        run().gold_coin_drop = 20;
        run().diamond_drop = 2;
        EXPECT_EQ(tree().change_scene(game::GameEnd::PATH), engine::Error::OK);
        step();
        return dynamic_cast<game::GameEnd*>(tree().current_scene());
    }
    // The level is kept beside the currencies because experience can raise it and a new level pays
    // diamonds. The defaulted comparison covers all four numbers at once.
    struct Wallet {
        int64_t gold, diamond, exper, level;
        bool operator==(const Wallet&) const = default;
    };
    Wallet wallet() { return {player().gold, player().diamond, player().exper, player().level}; }
    // The assertion needs a function that returns void, and a failure in it leaves this helper
    // only, not the test that called it.
    void character(const char* my_id) {
        run().current_character =
            game::ItemService::get_element(get<game::ItemService>().characters, my_id);
        ASSERT_NE(run().current_character, nullptr) << my_id;
    }
};

TEST_F(RunEnd, TheTripleClaimIsOfferedFromTheSecondEndedRun) {
    // The screen counts the run that has just ended before it decides on the button: 0 becomes 1
    // and hides it, 1 becomes 2 and shows it.
    for (int64_t before : {0, 1, 4}) {
        SCOPED_TRACE(before);
        player().game_end_count = before;
        game::GameEnd* screen = end_run(false);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(player().game_end_count, before + 1);
        EXPECT_EQ(screen->normal_layout()->x3_button()->is_visible(), before >= 1);
        EXPECT_TRUE(screen->normal_layout()->is_visible());
        EXPECT_FALSE(screen->gold_challenge_layout()->is_visible());
    }
}

TEST_F(RunEnd, RewardsShowAtOnceAndAreGrantedOnlyByTheClaimOnceOrThrice) {
    struct Case {
        const char* name;
        bool triple;
        int64_t times;
    };
    for (const Case& c : {Case{"claim", false, 1}, Case{"triple claim", true, 3}}) {
        SCOPED_TRACE(c.name);
        // With three ended runs behind it, the screen offers both claims, so the two cases differ
        // only in the button pressed.
        player().game_end_count = 3;
        const Wallet before = wallet();
        game::GameEnd* screen = end_run(true);
        ASSERT_NE(screen, nullptr);
        game::GameEndReward* shown = screen->normal_layout()->reward();
        EXPECT_EQ(shown->count(game::GameEndReward::GOLD)->get_text(), "x20");
        EXPECT_EQ(shown->count(game::GameEndReward::DIAMOND)->get_text(), "x2");
        EXPECT_EQ(shown->count(game::GameEndReward::EXPER)->get_text(), "x1000");
        play(2);
        EXPECT_EQ(wallet(), before);  // nothing before the claim
        // A second press, a later claim and a late ad result grant nothing more.
        for (int press = 0; press < 2; ++press) {
            if (c.triple) {
                screen->_onclickClaimX3();
            } else {
                screen->_onClickClaim();
            }
        }
        step(6);
        // After a triple claim this plain one must not add a fourth share, and after a plain claim
        // the ad result below must not turn it into a triple.
        screen->_onClickClaim();
        get<game::AdManager>().ad_event.emit(std::string(game::AdManager::SETTLEMENT_TRIPLE), true);
        // The 20 coins pay 20 gold for a plain claim and 60 for a triple one.
        EXPECT_EQ(player().gold, before.gold + 20 * c.times);
        // The experience may raise the player's level, which brings diamonds of its own.
        const int64_t levels = player().level - before.level;
        EXPECT_EQ(player().diamond,
                  before.diamond + 2 * c.times + game::Currencies::LEVEL_UP_DIAMOND * levels);
        play(2);
        EXPECT_EQ(scene_path(), get<game::MenuData>().title_screen_scene);
        EXPECT_TRUE(app().is_from_game());
        EXPECT_EQ(run().gold_coin_drop, 0);  // the run was cleared
        // Panels left open on the title screen would still be there when the next case ends its
        // run.
        get<game::UI>().close_all();
        step();
    }
}

TEST_F(RunEnd, TheScreenReportsTheZonesBestWaveChestsAndUnlock) {
    character("character_brass");
    const int64_t index = get<game::Characters>().get_character_index_by_myId("character_brass");
    // The zone record is looked up under the default character although the run is played as
    // another one. The reference is kept, so it shows what each of the two runs writes.
    auto& zones = *get<game::OtherData>().get_ZoneInfo().get_zone_data(
        game::Characters::DEFAULT_CHARACTER_ID);
    // The win below can only unlock zone 2 if the game has one and the player still stands in zone
    // 1.
    ASSERT_GT(get<game::ZoneProgress>().game_max_zone_id, 1);
    ASSERT_EQ(get<game::ZoneProgress>().get_current_zone_id(), 1);

    end_run(false);  // lost at wave 4: three waves completed, nothing unlocked
    EXPECT_EQ(zones.get_max_wave(1), 3);
    EXPECT_EQ(get<game::ZoneProgress>().get_max_unlocked_zoned_id(), 1);
    // A value of -1 means that the run unlocked no zone.
    EXPECT_EQ(get<game::ZoneProgress>().unlocked_zone_id, -1);

    end_run(true);
    // A win replaces the 3 left by the lost run with a flag that marks the zone as passed.
    EXPECT_EQ(zones.get_max_wave(1), game::ZoneProgress::PASS_WAVE_FLAG);
    EXPECT_EQ(get<game::ZoneProgress>().get_max_unlocked_zoned_id(), 2);
    EXPECT_EQ(get<game::ZoneProgress>().get_current_zone_id(), 2);
    EXPECT_EQ(get<game::ZoneProgress>().unlocked_zone_id, 2);
    const std::string pass_key = "CHARACTER" + std::to_string(index) + "_PASS_DIFFICULTY";
    // Two runs have ended by now, but only the won one counts as a pass.
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count(pass_key), 1);
    EXPECT_EQ(get<game::OtherData>().get_DifficultyInfo().get_stat_event("pass_difficulty_" +
                                                                         std::to_string(index)),
              2);
}

TEST_F(RunEnd, ALostRunAsksForThePropertiesGuideFromWaveSeven) {
    for (int64_t wave : {6, 7}) {
        SCOPED_TRACE(wave);
        auto& statistics = get<game::OtherData>().get_StatisticsInfo();
        // The flag is cleared before each run, so what is read at the end comes from that run's
        // claim.
        statistics.showProperticesGuide = false;
        game::GameEnd* screen = end_run(false);
        // end_run writes wave 4, so the wave under test is set after it. The claim reads the wave
        // when it is pressed, not when the screen opened.
        run().current_wave = wave;
        screen->_onClickClaim();
        play(2);
        EXPECT_EQ(statistics.showProperticesGuide, wave == 7);
        get<game::UI>().close_all();
        step();
    }
}

TEST_F(RunEnd, TheSecondLostRunAsTheRangerInALaunchOpensItsPack) {
    auto& packs = get<game::OtherData>().get_RolePackInfo();
    packs.set_stat_event(game::RolePacks::ROLE_PACK_TIMESTAMP, 1000, true);
    // Two losses as another character come first, to show that they neither open the pack nor
    // count towards it.
    character("character_brass");
    end_run(false);
    end_run(false);
    EXPECT_EQ(get<game::RolePacks>().get_role_pack_4_start_time(), 0);
    character("character_ranger");
    // A win as the right character does not count either, so the pack opens at the second of the
    // two losses that follow and its start time stays 0 until then.
    end_run(true);
    EXPECT_EQ(get<game::RolePacks>().get_role_pack_4_start_time(), 0);
    end_run(false);
    EXPECT_EQ(get<game::RolePacks>().get_role_pack_4_start_time(), 0);
    end_run(false);
    EXPECT_GT(get<game::RolePacks>().get_role_pack_4_start_time(), 0);
    EXPECT_GT(get<game::RolePacks>().get_role_pack_4_last_show_time(), 0);
}

TEST_F(RunEnd, QuittingGrantsNothingClearsTheSavedRunAndCountsAnEndedRun) {
    player().game_end_count = 1;
    run().gold_coin_drop = 30;
    get<game::ProgressData>().current_run_state.set("has_run_state", true);
    load();
    // The wallet is read after the scene has loaded, so the comparison at the end covers the
    // quitting alone.
    const Wallet before = wallet();
    tree().set_pause(true);
    auto* dialog =
        get<game::UI>().open_as<game::PanelContinueGame2>(game::PanelContinueGame2::NAME);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dec()->get_text(), "This game will yield no earnings.\nBack to Home?");
    // Refusing closes the dialog but leaves the tree paused, since the dialog was opened over a
    // run that was already paused.
    dialog->_on_BtnNo_pressed();
    step();
    EXPECT_EQ(get<game::UI>().get_ui(game::PanelContinueGame2::NAME), nullptr);
    EXPECT_TRUE(tree().is_paused());

    dialog = get<game::UI>().open_as<game::PanelContinueGame2>(game::PanelContinueGame2::NAME);
    dialog->_on_BtnYes_pressed();
    // The second press comes before a frame has passed. It must not count another ended run, so
    // the count goes from 1 to 2 and not to 3.
    dialog->_on_BtnYes_pressed();
    play(2);
    EXPECT_FALSE(tree().is_paused());
    EXPECT_EQ(scene_path(), get<game::MenuData>().title_screen_scene);
    EXPECT_EQ(player().game_end_count, 2);
    EXPECT_EQ(wallet(), before);
    EXPECT_EQ(run().gold_coin_drop, 0);
    EXPECT_FALSE(get<game::ProgressData>().current_run_state.get("has_run_state").to_bool());
    EXPECT_EQ(get<game::UI>().get_ui(game::PanelContinueGame2::NAME), nullptr);
}

TEST_F(RunEnd, RevivesStartOverAtEveryRunsFirstWave) {
    struct Case {
        int64_t wave;
        int64_t revives_after;
    };
    for (const Case& c : {Case{2, 2}, Case{1, 0}}) {
        SCOPED_TRACE(c.wave);
        // The counter is set before the load, because loading the scene is what resets it: wave 1
        // brings the 2 back to 0, while wave 2 goes on with the same run and keeps it.
        get<game::CustomData>().revives_count.set_value(2);
        run().current_wave = c.wave;
        load();
        EXPECT_EQ(get<game::CustomData>().revives_count.value, c.revives_after);
    }
}

TEST_F(RunEnd, AnUnfocusedWindowHoldsTheRunOnlyWhileTheCoverShows) {
    // The cover is opened before the scene loads, so it is still showing when the focus is lost.
    ASSERT_NE(get<game::UI>().open(game::FadeCover::PANEL_NAME), nullptr);
    load();
    tree().focus_lost.emit();
    step();  // the window's focus settles for a frame first
    EXPECT_TRUE(tree().is_paused());
    tree().focus_gained.emit();
    // Getting the focus back resumes the run at once, with no frame in between.
    EXPECT_FALSE(tree().is_paused());
    play(1);  // the cover has faded out and closed itself
    // The last check means something only once the cover is gone, so the test stops here if it is
    // still open.
    ASSERT_EQ(get<game::UI>().get_ui(game::FadeCover::PANEL_NAME), nullptr);
    tree().focus_lost.emit();
    step();
    EXPECT_FALSE(tree().is_paused());
}

}  // namespace
