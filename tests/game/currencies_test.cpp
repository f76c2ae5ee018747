// Gold, diamonds and talent points, the player's experience and level: what each change sets
// off, the level-up popup it opens, and that every gain is on disk as soon as it is made.
#include "game/singletons/currencies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/assets/ui_res/player_level_up.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/power.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "support/file_lines.h"
#include "support/game_fixture.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using test_support::SignalSpy;

// Drives the currency service inside a running game: a case sets balances straight in the player
// record, puts spies on the signals, calls the service and then checks the record, the counters,
// the popup or the save file. Setting the record directly neither emits nor saves, so whatever the
// spies and the file show was caused by the call under test. The last case uses a separate launch
// fixture, because it has to close the game and start it again.
class Currencies : public test_support::GameTest {
protected:
    game::Currencies& currencies() { return get<game::Currencies>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // A field of the player record as save.json holds it.
    engine::Variant stored(const char* field) {
        // Goes to the file instead of the live record, so it gives only what has really been
        // saved. Each record is one line of JSON, and the loop reads up to the wanted line,
        // keeping the last one read.
        std::ifstream in(user_dir() / "user" / "save.json");
        std::string line;
        for (int i = 0; i <= PLAYER_LINE; ++i) std::getline(in, line);
        return test_support::parse(line).get(field);
    }
    // Counted from 0, so the player record is the twelfth line. It has to follow any change in the
    // order in which records are saved.
    static constexpr int PLAYER_LINE = 11;
    // The toast's text, empty when none was shown.
    std::string toast() {
        // The panel is null until a first toast is shown. After that its label keeps the old text,
        // so a case that expects no toast must clear it first.
        auto* tip = get<game::UI>().get_ui_as<game::PanelTipMessage>("PanelTipMessage");
        return tip ? tip->label()->get_text() : "";
    }
    // Null when the popup is not open, which is how the cases tell that no level was gained.
    game::PlayerLevelUpPanel* level_up_popup() {
        return get<game::UI>().get_ui_as<game::PlayerLevelUpPanel>("player_level_up");
    }
};

TEST_F(Currencies, GainsAnnounceThemselvesOnlyByTheirFlyInAndSpendsAtOnce) {
    struct Case {
        const char* what;
        int64_t num;
        bool play_anim;
        bool announced;
    };
    // Only the silent gain emits nothing. A spend emits whichever way play_anim is set, so that
    // flag matters for gains alone.
    const Case cases[] = {{"gain with fly-in", 30, true, true},
                          {"silent gain", 30, false, false},
                          {"spend", -30, true, true},
                          {"spend without fly-in", -30, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().gold = 100;
        player().diamond = 100;
        // Created after the balances are reset and destroyed at the end of each pass, so a spy
        // counts only the two calls of its own case.
        SignalSpy gold(currencies().gold_changed_event);
        SignalSpy diamonds(currencies().diamond_changed_event);
        currencies().add_gold(c.num, c.play_anim);
        currencies().add_diamond(c.num, c.play_anim);
        EXPECT_EQ(player().gold, 100 + c.num);
        EXPECT_EQ(player().diamond, 100 + c.num);
        // The signals carry the change, not the new balance: a gain of 30 on 100 emits 30, not
        // 130.
        const std::vector<int64_t> expected =
            c.announced ? std::vector<int64_t>{c.num} : std::vector<int64_t>{};
        EXPECT_EQ(gold.emissions(), expected);
        EXPECT_EQ(diamonds.emissions(), expected);
    }
}

TEST_F(Currencies, GainsAndSpendsMoveTheirOwnCounters) {
    auto& challenges = get<game::ChallengeManager>();
    auto& seven_day = get<game::SevenDayManager>();
    currencies().add_diamond(40);
    currencies().add_diamond(-15);
    currencies().add_gold(70);
    currencies().add_gold(-20);
    // Gained and spent diamonds feed different counters: the seven-day task gets the 40 gained,
    // while the challenge gets the 15 spent, as a positive amount.
    EXPECT_EQ(seven_day.get_task_count("DIAMOND_2"), 40);
    EXPECT_EQ(challenges.get_challenge_count("DIAMOND"), 15);
    // Spent gold counts toward nothing.
    EXPECT_EQ(challenges.get_challenge_count("GOLD"), 70);
    EXPECT_EQ(seven_day.get_task_count("GOLD"), 70);
}

TEST_F(Currencies, TalentChangesAreAnnouncedBothWays) {
    SignalSpy talent(currencies().talent_changed_event);
    currencies().add_talent(4);
    // Talent points have no silent form here; the spend is emitted with its sign, and 4 - 3 leaves
    // 1.
    currencies().add_talent(-3);
    EXPECT_EQ(player().talent, 1);
    EXPECT_EQ(talent.emissions(), (std::vector<int64_t>{4, -3}));
}

TEST_F(Currencies, ATrySpendsOnlyWhenAskedAndRefusesWithItsToast) {
    struct Case {
        const char* what;
        int64_t held;
        bool is_sub_db, is_not_tip;
        bool answer;
        int64_t left;
        bool toast;
    };
    // The price is 100 in every case, so holding exactly 100 is enough and 99 is one short. The
    // amount leaves the balance only when is_sub_db is set; without it the call just answers
    // whether it could be paid. is_not_tip silences the toast but does not change the answer.
    const Case cases[] = {{"asked, enough", 100, false, false, true, 100, false},
                          {"spent, enough", 100, true, false, true, 0, false},
                          {"asked, short", 99, false, false, false, 99, true},
                          {"spent, short", 99, true, false, false, 99, true},
                          {"short without tip", 99, true, true, false, 99, false}};
    const std::string diamond_tip = eng().translation().tr("DIAMOND_NOT_ENOUGH");
    const std::string gold_tip = eng().translation().tr("GOLD_NOT_ENOUGH");
    // Makes sure that the tip has a real translation. If tr() merely gave the key back, the toast
    // checks would pass on an untranslated text.
    ASSERT_NE(diamond_tip, "DIAMOND_NOT_ENOUGH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().diamond = c.held;
        player().gold = c.held;
        // Wipes the toast left by the case before, since the label keeps its text. The panel does
        // not exist before the first refusal, hence the null check.
        if (auto* tip = get<game::UI>().get_ui_as<game::PanelTipMessage>("PanelTipMessage"))
            tip->label()->set_text("");
        EXPECT_EQ(currencies().try_sub_diamond(100, c.is_sub_db, c.is_not_tip), c.answer);
        EXPECT_EQ(player().diamond, c.left);
        EXPECT_EQ(toast(), c.toast ? diamond_tip : "");
        // The gold call comes after the diamond toast has been checked, as both use the same panel
        // and the second text replaces the first.
        EXPECT_EQ(currencies().try_sub_gold(100, c.is_sub_db, c.is_not_tip), c.answer);
        EXPECT_EQ(player().gold, c.left);
        EXPECT_EQ(toast(), c.toast ? gold_tip : "");
    }
}

TEST_F(Currencies, OnlyGoldAndDiamondsAreCurrenciesByRewardId) {
    player().gold = 0;
    player().diamond = 0;
    EXPECT_TRUE(currencies().add_currency_by_reward_id(game::Currencies::REWARD_ID_GOLD, 5, false));
    EXPECT_TRUE(
        currencies().add_currency_by_reward_id(game::Currencies::REWARD_ID_DIAMOND, 7, false));
    // An id that is neither gold nor diamonds is refused with false, and both balances stay as
    // they were.
    EXPECT_FALSE(currencies().add_currency_by_reward_id(13000, 5));
    EXPECT_EQ(player().gold, 5);
    EXPECT_EQ(player().diamond, 7);
    EXPECT_TRUE(currencies().sub_currency_by_reward_id(game::Currencies::REWARD_ID_GOLD, 5));
    // Eight are asked for with seven held: the refusal takes nothing, not even the part that could
    // be paid.
    EXPECT_FALSE(currencies().sub_currency_by_reward_id(game::Currencies::REWARD_ID_DIAMOND, 8));
    EXPECT_FALSE(currencies().sub_currency_by_reward_id(13000, 1));
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(player().diamond, 7);
}

TEST_F(Currencies, ARunsExperienceAndTheLevelThresholds) {
    // The amount is 500 plus 50 for each unit of the second argument, doubled when the first is
    // true: 500 + 3 * 50 = 650, and twice that is 1300.
    EXPECT_EQ(game::Currencies::get_game_completed_for_exp(false, 3), 650);
    EXPECT_EQ(game::Currencies::get_game_completed_for_exp(true, 3), 1300);
    EXPECT_EQ(game::Currencies::get_game_completed_for_exp(false, 0), 500);
    EXPECT_EQ(game::Currencies::get_game_completed_for_exp(false, 1), 550);
    struct Case {
        int64_t level;
        double need;
    };
    // Level 0 needs a flat 500. From level 1 each step needs 1.3 times the one before: 2340 * 1.3
    // = 3042 and 3042 * 1.3 = 3954.6. The argument is the level being left, not the one being
    // reached.
    const Case cases[] = {{0, 500},    {1, 2340},    {2, 3042},
                          {3, 3954.6}, {5, 6683.27}, {10, 24814.53}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_NEAR(game::Currencies::get_level_exper(c.level), c.need, 0.01);
    }
}

TEST_F(Currencies, ExperienceRaisesTheLevelWithItsRewardsAndOpensOnePopup) {
    struct Case {
        // exper is the progress within the current level, not a total over all levels, so it drops
        // when a level is gained.
        int64_t level, exper, gain;
        int64_t level_after, exper_after;
    };
    const Case cases[] = {
        {0, 0, 500, 1, 0},     // exactly one level
        {0, 0, 3000, 2, 160},  // 500, then 2340 of the 2500 left
        {2, 0, 3100, 3, 57},   // 3042.0000000000005 leaves 57.99..., kept whole
        {1, 100, 200, 1, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gain);
        // Closes the popup that the case before may have opened. The last case gains no level and
        // expects none, so a leftover popup would make it fail.
        get<game::UI>().close("player_level_up");
        player().level = c.level;
        player().exper = c.exper;
        // Diamonds and power start from zero so that the level rewards can be compared as plain
        // multiples below.
        player().diamond = 0;
        get<game::PlayerData>().get_power_info().power = 0;
        // The spies come after the resets and before the gain, so that each list holds the
        // emissions of this one add_exper call.
        SignalSpy level_ups(currencies().player_levelUp_event);
        SignalSpy exper(currencies().player_exper_event);
        SignalSpy diamonds(currencies().diamond_changed_event);
        SignalSpy power(get<game::Power>().power_modify_event);
        currencies().add_exper(c.gain);
        const int64_t gained = c.level_after - c.level;
        EXPECT_EQ(player().level, c.level_after);
        EXPECT_EQ(player().exper, c.exper_after);
        // Each level gained is worth 20 diamonds and 5 power, already in the record when add_exper
        // returns, whether or not the popup is ever tapped.
        EXPECT_EQ(player().diamond, 20 * gained);
        EXPECT_EQ(get<game::PlayerData>().get_power_info().power, 5 * gained);
        // The level's rewards fly in from the popup, not here; the experience flies in.
        EXPECT_TRUE(diamonds.empty());
        EXPECT_TRUE(power.empty());
        EXPECT_EQ(exper.count(), 2u);  // the fly-in's landing and the change itself
        // Level and experience are read back from disk, so a gain that raises no level has to be
        // saved as well.
        EXPECT_EQ(stored("level"), engine::Variant(c.level_after));
        EXPECT_EQ(stored("exper"), engine::Variant(c.exper_after));
        // The service keeps the state before and after the gain. It is filled even when no level
        // was gained, as the last case shows with level 1 at both ends.
        const engine::Dictionary& info = currencies().get_levelup_info();
        EXPECT_EQ(info.get("start_exp"), engine::Variant(c.exper));
        EXPECT_EQ(info.get("final_exp"), engine::Variant(c.exper_after));
        EXPECT_EQ(info.get("start_level"), engine::Variant(c.level));
        EXPECT_EQ(info.get("final_level"), engine::Variant(c.level_after));
        game::PlayerLevelUpPanel* popup = level_up_popup();
        if (gained == 0) {
            EXPECT_EQ(popup, nullptr);
            EXPECT_TRUE(level_ups.empty());
            continue;
        }
        ASSERT_NE(popup, nullptr);
        // The popup knows the final level but starts with the first one gained: from 0 to 2 it
        // shows 1 with 2 as its target.
        EXPECT_EQ(popup->target_level(), c.level_after);
        EXPECT_EQ(popup->shown_level(), c.level + 1);
        // One emission with the final level, however many levels the gain spanned.
        EXPECT_EQ(level_ups.emissions(), (std::vector<int64_t>{c.level_after}));
    }
}

TEST_F(Currencies, TheLevelsGainedCountOnceEachAndUnlockTheirModules) {
    auto& tutorials = get<game::TutorialManager>();
    // The module must be locked beforehand, or finding it unlocked after the gain would say
    // nothing.
    ASSERT_FALSE(tutorials.is_module_unlock(game::TutorialManager::TALENT));
    // From level 0 this reaches level 2 with 160 left over, which is enough for the talent modules
    // but not yet for the fund.
    currencies().add_exper(3000);
    EXPECT_TRUE(tutorials.is_module_unlock(game::TutorialManager::TALENT));
    EXPECT_TRUE(tutorials.is_module_unlock(game::TutorialManager::TALENT_MODULE_UNLOCK));
    EXPECT_FALSE(tutorials.is_module_unlock(game::TutorialManager::FUND));
    // One call that spans two levels moves the counters by two, not by one.
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("PLAYER_LEVEL"), 2);
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("PLAYER_LEVEL"), 2);
    EXPECT_EQ(get<game::SevenDayManager>().get_task_count("PLAYER_LEVEL"), 2);
    currencies().add_exper(5000);  // 160 + 5000 leaves level 2 and reaches 3
    // 5160 - 3042 leaves 2118, short of the 3954.6 needed to leave level 3, so only one more level
    // is gained and the challenge counter goes from 2 to 3.
    EXPECT_EQ(player().level, 3);
    EXPECT_TRUE(tutorials.is_module_unlock(game::TutorialManager::FUND));
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("PLAYER_LEVEL"), 3);
}

TEST_F(Currencies, NoExperienceIsAnnouncedOnceWithoutAFlyInAndSaved) {
    player().exper = 42;  // not yet on disk
    SignalSpy exper(currencies().player_exper_event);
    // A gain of zero still saves, which is how the 42 set by hand gets to disk. It emits once,
    // with 0, whereas a real gain emits twice because of its fly-in.
    currencies().add_exper(0);
    EXPECT_EQ(exper.emissions(), (std::vector<int64_t>{0}));
    EXPECT_EQ(stored("exper"), engine::Variant(42));
    EXPECT_EQ(level_up_popup(), nullptr);
}

TEST_F(Currencies, ThePopupShowsOneLevelATapAndFliesItsRewardsIn) {
    currencies().add_exper(3000);
    game::PlayerLevelUpPanel* popup = level_up_popup();
    ASSERT_NE(popup, nullptr);
    // Lets the game run briefly before the popup's labels are read.
    step(2);
    // Looks for the digit alone, so the check does not depend on the words that surround the
    // level.
    EXPECT_NE(popup->level_label()->get_text().find('1'), std::string::npos);
    EXPECT_EQ(popup->diamond_label()->get_text(), "+20");
    EXPECT_EQ(popup->power_label()->get_text(), "+5");
    // Put on after the gain, so that they see only what the popup emits.
    SignalSpy diamonds(currencies().diamond_changed_event);
    SignalSpy power(get<game::Power>().power_modify_event);
    // Emits the button's signal directly in place of a tap. The first tap flies in the rewards of
    // level 1 and turns the same popup to level 2; the second flies in those of level 2 and, as
    // that is the target, closes it.
    popup->tap_area()->pressed.emit();
    EXPECT_EQ(diamonds.emissions(), (std::vector<int64_t>{20}));
    EXPECT_EQ(power.emissions(), (std::vector<int64_t>{5}));
    EXPECT_EQ(popup->shown_level(), 2);
    EXPECT_NE(popup->level_label()->get_text().find('2'), std::string::npos);
    // The same object is still open, so the next level is shown in place and not in a second
    // popup.
    EXPECT_EQ(level_up_popup(), popup);
    popup->tap_area()->pressed.emit();
    EXPECT_EQ(diamonds.count(), 2u);
    EXPECT_EQ(power.count(), 2u);
    EXPECT_FALSE(get<game::UI>().is_has_showing_ui());
    // What the popup flew in was already in the record: it is not added twice.
    EXPECT_EQ(player().level, 2);
    // The player starts this case with 25 power, and the two levels add 5 each. Had the popup's
    // fly-ins added theirs again, this would be 45.
    EXPECT_EQ(get<game::PlayerData>().get_power_info().power, 25 + 10);
}

// A gain held only in memory would be lost if the game closed before some later save: every
// gain is on disk when it is made.
class SavedGrants : public test_support::LaunchTest {};

TEST_F(SavedGrants, AGrantSurvivesAClosedGameWithoutAnotherSave) {
    // Holds the call as a plain function pointer, which a lambda without captures converts to, and
    // names the field it raises by a pointer to member. One loop can then check different
    // currencies.
    struct Grant {
        const char* what;
        void (*grant)(game::Currencies&);
        int64_t game::PlayerInfo::*field;
        int64_t amount;
    };
    // The silent grant is listed because it announces nothing: saving must not depend on the
    // signal or on its fly-in.
    const Grant grants[] = {
        {"diamonds", [](game::Currencies& currencies) { currencies.add_diamond(100); },
         &game::PlayerInfo::diamond, 100},
        {"silent diamonds", [](game::Currencies& currencies) { currencies.add_diamond(30, false); },
         &game::PlayerInfo::diamond, 30},
        {"gold", [](game::Currencies& currencies) { currencies.add_gold(250); },
         &game::PlayerInfo::gold, 250},
        {"gold by reward id",
         [](game::Currencies& currencies) {
             currencies.add_currency_by_reward_id(game::Currencies::REWARD_ID_GOLD, 40);
         },
         &game::PlayerInfo::gold, 40},
        {"talent", [](game::Currencies& currencies) { currencies.add_talent(3); },
         &game::PlayerInfo::talent, 3},
    };
    launch();
    for (const Grant& g : grants) {
        SCOPED_TRACE(g.what);
        // Grants pile up in the same save, so each one is measured as a difference: the silent
        // diamonds start from a balance that already holds the 100 of the first row.
        const int64_t before = get<game::PlayerData>().getPlayer().*g.field;
        g.grant(get<game::Currencies>());
        // Nothing asks for a save between the grant and this restart. The player data is then
        // fetched anew, so the balance compared below is the one loaded from disk.
        relaunch();
        EXPECT_EQ(get<game::PlayerData>().getPlayer().*g.field, before + g.amount);
    }
}

}  // namespace
