// The lucky wheel's rolls: grades and their guaranteed counts across a ten-roll, the free first
// roll, the price taken once (a key, a free roll or diamonds, never two), the advert roll used
// only by the advert's reward, and the featured tab moving one cycle at a time.
#include "game/singletons/lottery.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_reward_anim.h"
#include "game/assets/ui_res/gatcha/panel_gatcha.h"
#include "game/assets/ui_res/gatcha/panel_gatcha_reward.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "support/game_fixture.h"

namespace {

using game::Characters;
using game::Lottery;

// Rolls the wheel from a fixed seed and checks what a roll gives, what it costs and what it
// counts. launch takes a payment and a number of rolls, and returns the rewards or, when the
// payment cannot be made, nothing. The roll counter, the keys and the advert roll are kept in the
// custom data and the diamonds with the player, and tests set them directly before rolling. A
// counter moved off zero stands for a player whose first roll is over, so the first-roll rules
// stay out of the way. The last two tests press the panel's buttons, which work on this same
// state.
class LotteryTest : public test_support::GameTest {
protected:
    // A fixed seed makes the draws left to chance come out the same each time the tests run.
    void SetUp() override { eng().rng().set_seed(99); }
    Lottery& lottery() { return get<Lottery>(); }
    game::CustomData& counters() { return get<game::CustomData>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // A reward id is a character id plus an offset, one for whole characters and another for
    // pieces. An id that is not a whole character is taken for a piece without a check, so this is
    // for the wheel's rewards alone.
    int64_t character_of(const game::RewardEntry& entry) {
        return Characters::is_character_by_rewardid(entry.id)
                   ? entry.id - Characters::CHARACTER_REWARD_OFFSET
                   : entry.id - Characters::PIECE_REWARD_OFFSET;
    }
    bool in_grade(Lottery::Grade grade, int64_t id) {
        for (int64_t c : Lottery::grade_characters(grade)) {
            if (c == id) return true;
        }
        // The featured character passes as S even when the grade's own list does not hold it.
        return grade == Lottery::Grade::S && id == lottery().featured_character();
    }
};

TEST_F(LotteryTest, GradesComeByChanceOrAtEveryTenthAndFiftiethCount) {
    struct Case {
        int64_t c;
        double x;
        Lottery::Grade grade;
    };
    // A draw of 0.9 is too high to give S or A by chance, so those rows show the counter at work;
    // 41 is no multiple of ten, so its rows show the chance. 0, 50 and 100 are multiples of ten
    // too, and there S goes before A. 49 shows that nothing is given one count early.
    for (const Case k : {Case{0, 0.9, Lottery::Grade::S}, Case{50, 0.9, Lottery::Grade::S},
                         Case{100, 0.9, Lottery::Grade::S}, Case{10, 0.9, Lottery::Grade::A},
                         Case{40, 0.9, Lottery::Grade::A}, Case{60, 0.9, Lottery::Grade::A},
                         Case{41, 0.9, Lottery::Grade::B}, Case{41, 0.006, Lottery::Grade::S},
                         Case{41, 0.05, Lottery::Grade::A}, Case{49, 0.9, Lottery::Grade::B}}) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(Lottery::grade_of(k.c, k.x), k.grade);
    }
}

TEST_F(LotteryTest, ATenRollSeesEachCountOnceSoNoGuaranteeIsSkipped) {
    struct Case {
        int64_t c0;
        int64_t s_roll;  // the roll that sees a multiple of 50
    };
    // A roll sees the counter as it stands before that roll raises it. From 41 the rolls see 41 to
    // 50, so index 9 meets the 50; from 49 index 0 sees 49 and index 1 sees 50.
    for (const Case k : {Case{41, 9}, Case{49, 1}}) {
        SCOPED_TRACE(k.c0);
        counters().gatcha_counter.set_value(k.c0);
        // Exactly the price, so the 0 found afterwards shows that the ten rolls were paid for
        // once.
        player().diamond = Lottery::TEN_ROLL_PRICE;
        const auto rolls = lottery().launch(Lottery::Payment::DIAMONDS, Lottery::TEN_ROLLS);
        ASSERT_TRUE(rolls);
        ASSERT_EQ(rolls->size(), 10u);
        EXPECT_EQ(player().diamond, 0);
        EXPECT_EQ(counters().gatcha_counter.value, k.c0 + 10);
        EXPECT_TRUE(in_grade(Lottery::Grade::S, character_of((*rolls)[k.s_roll])));
    }
}

TEST_F(LotteryTest, TheFirstRollIsFreeNamesItsRobotAndUsesTheAdvertRoll) {
    ASSERT_TRUE(lottery().is_first_roll());
    EXPECT_TRUE(lottery().ad_roll_available());
    const int64_t diamonds = player().diamond;
    const auto rolls = lottery().launch(Lottery::Payment::FIRST_FREE);
    ASSERT_TRUE(rolls);
    ASSERT_EQ(rolls->size(), 1u);
    EXPECT_EQ(character_of(rolls->front()), Lottery::FIRST_ROLL_CHARACTER);
    EXPECT_EQ(get<Characters>().get_unlock_status(Lottery::FIRST_ROLL_CHARACTER), 2);
    EXPECT_EQ(player().diamond, diamonds);
    EXPECT_FALSE(lottery().ad_roll_available());
    // The first roll is over, so the same payment is turned down and nothing is returned.
    EXPECT_FALSE(lottery().launch(Lottery::Payment::FIRST_FREE));
    // Read after the refused launch, so it also shows that a refusal is not counted as an opening.
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("CHEST_OPEN"), 1);
}

TEST_F(LotteryTest, AFirstActionTenRollNamesTheFirstRobotInItsFirstRollOnly) {
    player().diamond = Lottery::TEN_ROLL_PRICE;
    const auto rolls = lottery().launch(Lottery::Payment::DIAMONDS, Lottery::TEN_ROLLS);
    ASSERT_TRUE(rolls);
    // The counter is still at 0, so the rule of the first roll holds even though this one is paid
    // for with diamonds.
    EXPECT_EQ(character_of((*rolls)[0]), Lottery::FIRST_ROLL_CHARACTER);
    // Ten rolls bought together count as one opening for the daily task.
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("CHEST_OPEN"), 1);
}

TEST_F(LotteryTest, AgainTakesAKeyWhenOneIsOwnedElseTheDiamondsNeverBoth) {
    counters().gatcha_counter.set_value(5);
    struct Case {
        int64_t keys;
        int64_t diamonds;
        bool rolls;
        int64_t keys_after;
        int64_t diamonds_after;
    };
    // With two keys one is spent and the 500 diamonds stay. Without keys the roll costs 150, which
    // leaves 350 of 500, and 149 is one short, so nothing is taken.
    for (const Case k :
         {Case{2, 500, true, 1, 500}, Case{0, 500, true, 0, 350}, Case{0, 149, false, 0, 149}}) {
        SCOPED_TRACE(k.keys);
        counters().gatcha_keys_count.set_value(k.keys);
        player().diamond = k.diamonds;
        // Asked before again() is called, since that call changes the very amounts it looks at;
        // the answer and the outcome must agree.
        EXPECT_EQ(lottery().can_again(), k.rolls);
        EXPECT_EQ(lottery().again().has_value(), k.rolls);
        EXPECT_EQ(counters().gatcha_keys_count.value, k.keys_after);
        EXPECT_EQ(player().diamond, k.diamonds_after);
    }
}

TEST_F(LotteryTest, TheAdvertRollIsUsedOnlyByTheAdvertsReward) {
    counters().gatcha_counter.set_value(3);
    EXPECT_TRUE(lottery().ad_roll_available());
    // Asked for and not paid: still there.
    get<game::AdManager>().show_reward(game::AdManager::AD_GATCHA_OFFER);
    EXPECT_TRUE(lottery().ad_roll_available());
    // This launch is what uses the roll up, so the same payment is refused when it is tried once
    // more below.
    ASSERT_TRUE(lottery().launch(Lottery::Payment::ADVERT));
    EXPECT_FALSE(lottery().ad_roll_available());
    EXPECT_FALSE(lottery().launch(Lottery::Payment::ADVERT));
}

TEST_F(LotteryTest, AnOwnedRobotGivesFourToTenPieces) {
    counters().gatcha_counter.set_value(7);
    for (int64_t id = 10001; id <= 10009; ++id) {
        // Raises each robot step by step until its status reaches 2, the same status the free
        // first roll leaves behind. With all of them there, a roll has no new robot to give and
        // turns to pieces.
        while (get<Characters>().get_unlock_status(id) < 2)
            get<Characters>().character_evoluation_direct(id);
    }
    // The amount is drawn by chance, so thirty rolls test its bounds better than one. The key is
    // set again on each turn because the roll spends it.
    for (int i = 0; i < 30; ++i) {
        counters().gatcha_keys_count.set_value(1);
        const auto rolls = lottery().launch(Lottery::Payment::KEY);
        ASSERT_TRUE(rolls);
        EXPECT_TRUE(Characters::is_piece_by_rewardid(rolls->front().id));
        EXPECT_GE(rolls->front().amount, Lottery::MIN_PIECES);
        EXPECT_LE(rolls->front().amount, Lottery::MAX_PIECES);
    }
}

TEST_F(LotteryTest, TheFeaturedTabMovesByOneCycleHoweverLongItWasAway) {
    const int64_t now = get<game::App>().get_timestamp();
    // The first tick starts the cycle at this moment, and the seconds left below are counted from
    // it.
    lottery().tick(now);
    EXPECT_EQ(lottery().featured_tab(), 0);
    EXPECT_EQ(lottery().seconds_left(now + 100), game::App::GATCHA_REFRESH_DURATION - 100);
    // Marked as used, so that the 1 found after the next tick can only have come from the new
    // cycle.
    counters().gatcha_ad_view_available.set_value(0);
    // The time is passed in, so ten days need no waiting. The tab goes from 0 to 1 and does not
    // catch up on the time away.
    EXPECT_TRUE(lottery().tick(now + 10 * game::App::UNIX_DAY));
    EXPECT_EQ(lottery().featured_tab(), 1);
    EXPECT_EQ(counters().gatcha_ad_view_available.value, 1);
    // The new cycle starts when the lottery is next looked at.
    EXPECT_FALSE(lottery().tick(now + 10 * game::App::UNIX_DAY + 5));
    EXPECT_EQ(lottery().featured_tab(), 1);
    // One step back from the first tab wraps round to the last, size - 1, so the stored tab
    // remains a valid index.
    lottery().set_featured_tab(-1);
    EXPECT_EQ(lottery().featured_tab(),
              static_cast<int64_t>(Lottery::featured_characters().size()) - 1);
}

TEST_F(LotteryTest, ThePanelOffersTheFreeFirstRollThenKeysInPlaceOfTheSingleDiamondRoll) {
    auto& ui = get<game::UI>();
    auto* panel = ui.open_as<game::PanelGatcha>(game::PanelGatcha::NAME);
    ASSERT_NE(panel, nullptr);
    step();
    // The free first roll is offered on the advert's button in place of the single diamond roll,
    // while the ten-roll stays beside it.
    EXPECT_TRUE(panel->ad_button()->is_visible());
    EXPECT_FALSE(panel->open_button()->is_visible());
    EXPECT_TRUE(panel->open10_button()->is_visible());
    panel->ad_button()->pressed.emit();
    // Looked up with no step in between, so the free roll and the opening of its result both
    // happen during the press.
    auto* result = ui.get_ui_as<game::PanelGatchaReward>(game::PanelGatchaReward::NAME);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->reveal()->cells().size(), 1u);
    // The cycle's advert roll went with the first one: the diamond roll shows.
    EXPECT_TRUE(panel->open_button()->is_visible());
    EXPECT_FALSE(panel->ad_button()->is_visible());
    counters().gatcha_keys_count.set_value(2);
    // Refreshes the buttons, so that they are judged by the new number of keys.
    panel->update_view();
    EXPECT_TRUE(panel->keys_button()->is_visible());
    EXPECT_FALSE(panel->open_button()->is_visible());
    EXPECT_TRUE(panel->open10_button()->is_visible());
    // Lets the reveal run on before the again button is looked for.
    step(60);
    // Again with keys owned takes a key and no diamonds.
    const int64_t diamonds = player().diamond;
    ASSERT_TRUE(result->again_button()->is_visible());
    result->again_button()->pressed.emit();
    EXPECT_EQ(counters().gatcha_keys_count.value, 1);
    EXPECT_EQ(player().diamond, diamonds);
}

TEST_F(LotteryTest, ThePanelShortOfDiamondsLeadsToTheShopAndCloses) {
    // With the counter off zero and the advert roll used up, the panel is left with the single
    // diamond roll, and the 100 diamonds set below fall short of the 150 it costs.
    counters().gatcha_counter.set_value(4);
    counters().gatcha_ad_view_available.set_value(0);
    get<game::PlayerData>().getPlayer().play_count = 2;
    player().diamond = 100;
    auto& ui = get<game::UI>();
    auto* panel = ui.open_as<game::PanelGatcha>(game::PanelGatcha::NAME);
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> targets;
    // Connected before the press, because the signal comes during it and the names are read right
    // after, without a step.
    get<game::App>().shop_scroll_target.connect(
        panel, [&targets](const std::string& name) { targets.push_back(name); });
    panel->open_button()->pressed.emit();
    // Comparing the whole list shows that the shop was asked for once, and for diamonds.
    EXPECT_EQ(targets, std::vector<std::string>{"diamond"});
    EXPECT_EQ(player().diamond, 100);
    // The panel is looked for a step after the press, which gives its closing time to finish.
    step();
    EXPECT_EQ(ui.get_ui(game::PanelGatcha::NAME), nullptr);
}

}  // namespace
