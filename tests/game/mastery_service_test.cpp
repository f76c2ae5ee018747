// The mastery service: a talent is paid, recorded and on disk in one call, sold only in chain
// order, adds its stats to every run once, raises patrol income, survives a restart, skips saved
// talents the table no longer has, and counts the talent tab's red point. Nothing is written as
// the game closes, so a relaunch right after a call stands for the game killed there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_talent_gain_guide.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/rewards/partrol_income.h"
#include "game/singletons/run_data.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/main_ui/main_ui_button_container.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "support/launch_fixture.h"

namespace {

// Shipped rows the tests lean on:
//   row 1 (low, level 1): prices 300 400 500 600 700 800 tokens; talents 1 2 4 5 6 10
//                         (10 is patrol income, +3 at index 5; 1 is max HP, +1 at index 0)
//   row 2 (low, level 2): prices 600...1100
//   row 11 (high, level 1): 1 talent point (and 100 crystals), talent 2 (+3 % damage)
class MasteryService : public test_support::LaunchTest {
protected:
    static constexpr int64_t TINKER = 10001;

    void SetUp() override {
        launch();
        // Level 1 opens rows 1 and 11 and keeps row 2 shut, which the cases about unreached rows
        // count on.
        player().level = 1;
    }

    // This and the getters below look the singleton up at each call, so they go on giving the
    // running game's object after a relaunch().
    game::MasteryManager& mastery() { return get<game::MasteryManager>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::App& app() { return get<game::App>(); }
    game::UI& ui() { return get<game::UI>(); }
    game::RunData& run() { return get<game::RunData>(); }
    // Reads the run's effect table, where the stats of the robot and of the talents come together,
    // and not the saved talents.
    double table(const char* key) { return run().effects.get(key).to_real(); }
    bool bought(int64_t row, int64_t talent, int64_t index) {
        // Asks the saved record, in which a talent is found by row, talent and index together.
        return get<game::OtherData>().get_MasteryInfo().get_gained(row, talent, index);
    }
    int64_t red_point() {
        return get<game::RedPointManager>()
            .get_red_point_node(game::RedPointManager::MAIN_TALENT_BUTTON)
            ->point_num;
    }
    // Row 1 bought up to (not including) `index`, through the shop's own road.
    void buy_row_one_up_to(int64_t index) {
        // The low chain begins with row 1, so for the first six nodes the place in the chain is
        // also the index within the row. That makes 6 the highest useful argument.
        const std::vector<game::MasteryNode> chain = mastery().get_chain(true);
        for (int64_t i = 0; i < index; ++i) {
            const game::MasteryNode& node = chain[static_cast<size_t>(i)];
            // Exactly the price is added and spent again, so the player's gold ends where it
            // began: all six nodes take in and pay out 3300.
            player().gold += node.price;
            ASSERT_TRUE(mastery().check_gain_mastery_by_gold(node.price, 1, node.talent, i));
        }
    }
};

TEST_F(MasteryService, APurchaseIsPaidOnceAndOnDiskWhenItReturnsOrChangesNothing) {
    struct Case {
        const char* what;
        bool low;
        int64_t gold, talent, diamond;
        bool gained;
        int64_t gold_after, talent_after, diamond_after;
        const char* toast;      // null: none
        int64_t guide_missing;  // -1: no talent guide
    };
    // The order matters. Purchases last through the relaunches, so for each row the refused cases
    // stand before the one that buys the node.
    const Case cases[] = {
        {"a token short", true, 299, 0, 0, false, 299, 0, 0, nullptr, -1},
        {"exactly the tokens", true, 300, 0, 0, true, 0, 0, 0, nullptr, -1},
        {"a point short", false, 0, 0, 500, false, 0, 0, 500, nullptr, 1},
        {"a crystal short", false, 0, 1, 99, false, 0, 1, 99, "Not enough crystals", -1},
        {"exactly the points and crystals", false, 0, 1, 100, true, 0, 0, 0, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().level = 1;
        player().gold = c.gold;
        player().talent = c.talent;
        player().diamond = c.diamond;
        // Puts the case's balances on disk. A refused purchase need not write anything, and the
        // relaunch would then bring back older balances instead of these.
        get<game::PlayerData>().save();
        const int64_t row = c.low ? 1 : 11;
        const int64_t talent = c.low ? 1 : 2;
        // The call names just the price in tokens or points. The 100 crystals of row 11 are
        // charged as well, as the case one crystal short shows.
        const bool answer = c.low ? mastery().check_gain_mastery_by_gold(300, row, talent, 0)
                                  : mastery().check_gain_mastery_by_talent(1, row, talent, 0);
        EXPECT_EQ(answer, c.gained);
        auto* guide = ui().get_ui_as<game::PanelTalentGainGuide>(game::PanelTalentGainGuide::NAME);
        // One point short opens the guide with missing at 1; -1 stands for no guide, since a real
        // shortfall is positive.
        EXPECT_EQ(guide ? guide->missing : -1, c.guide_missing);
        auto* tip = ui().get_ui_as<game::PanelTipMessage>(game::PanelTipMessage::NAME);
        EXPECT_EQ(tip ? tip->label()->get_text() : std::string(), c.toast ? c.toast : "");
        // Memory is dropped here, so what follows is read from disk. It also clears the guide and
        // the toast, which the next case may expect to be absent.
        relaunch();
        EXPECT_EQ(bought(row, talent, 0), c.gained);
        EXPECT_EQ(player().gold, c.gold_after);
        EXPECT_EQ(player().talent, c.talent_after);
        EXPECT_EQ(player().diamond, c.diamond_after);
    }
}

TEST_F(MasteryService, OnlyTheNextNodeOfAChainAtAReachedLevelIsSold) {
    // Far more than any price used here, so a refusal comes from the chain, the level or the table
    // and not from a lack of tokens.
    player().gold = 100000;
    struct Case {
        const char* what;
        int64_t row, talent, index;
        bool sold;
    };
    // The cases build on one another: the first node is sold once and refused the second time, and
    // its purchase is what lets the last case succeed.
    const Case cases[] = {
        {"the second node before the first", 1, 2, 1, false},
        {"a row above the player's level", 2, 1, 0, false},
        {"another talent than the row's", 1, 4, 0, false},
        {"a row the table does not have", 99, 1, 0, false},
        {"the first node", 1, 1, 0, true},
        {"the first node again", 1, 1, 0, false},
        {"the second node after it", 1, 2, 1, true},
    };
    int64_t spent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t before = player().gold;
        EXPECT_EQ(mastery().check_gain_mastery_by_gold(c.index == 0 ? 300 : 400, c.row, c.talent,
                                                       c.index),
                  c.sold);
        spent += before - player().gold;
    }
    // 300 for the first node and 400 for the second; the five refusals add nothing.
    EXPECT_EQ(spent, 700);
    // The chain runs on across rows: the last node of row 1 leads to the first of row 2.
    player().level = 2;
    // The level is now high enough, but nodes 2 to 5 of row 1 are still missing, so the chain
    // holds row 2 back.
    EXPECT_FALSE(mastery().is_reachable(2, 1, 0));
    // Recorded directly and without payment. The loop starts at 2 because nodes 0 and 1 were
    // bought above.
    for (int64_t i = 2; i < 6; ++i)
        mastery().set_gain_mastery(1, mastery().get_chain(true)[static_cast<size_t>(i)].talent, i);
    EXPECT_TRUE(mastery().is_reachable(2, 1, 0));
}

TEST_F(MasteryService, BoughtTalentsJoinEveryRunOnceWhicheverRoadSetsTheRobot) {
    get<game::Characters>().add_temp_character(TINKER);
    // Taken with the robot already set up and before the purchase, so it holds the robot's own
    // value without the talent.
    const double base = table("stat_max_hp");
    player().gold = 300;
    ASSERT_TRUE(mastery().check_gain_mastery_by_gold(300, 1, 1, 0));  // +1 max HP
    struct Road {
        const char* what;
        std::function<void()> take;
    };
    // The roads are taken one after another on the same game, each starting from what the last one
    // left. Setting the robot again, for one, takes the character the previous roads put into the
    // run.
    const std::vector<Road> roads = {
        {"the robot set up for a run", [&] { get<game::Characters>().add_temp_character(TINKER); }},
        {"the robot selected", [&] { get<game::Characters>().character_select(TINKER); }},
        {"the robot set again without a fresh table",
         [&] { run().add_character(run().current_character, TINKER); }},
        {"the run restarted", [&] { run().reset(true); }},
        {"the character tab opened",
         [&] {
             // A failed ASSERT in here returns from the lambda alone; the check after road.take()
             // still runs.
             ASSERT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene),
                       engine::Error::OK);
             step(3);
             auto* title = dynamic_cast<game::TitleScreen*>(tree().current_scene());
             ASSERT_NE(title, nullptr);
             title->buttons_container->_on_MainUIButton1_pressed();
             step(2);
         }},
        {"a run started from home", [&] { app().new_game(); }},
        {"the game started again",
         [&] {
             relaunch();
             // After a relaunch the run's table is new, so the robot is set up again and the
             // talent has to come from the saved record.
             get<game::Characters>().add_temp_character(TINKER);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        road.take();
        // Plain base would mean the road forgot the talent; base + 2 would mean it was added on
        // top of an earlier helping.
        EXPECT_EQ(table("stat_max_hp"), base + 1);
    }
}

TEST_F(MasteryService, APatrolTalentRaisesPatrolIncomeAtOnceAndAfterARestart) {
    const auto hour_of_100 = [this] {
        // Built anew at each call from the current singletons, so the lambda also holds after the
        // relaunch. 3600 seconds at 100 an hour give 100, and 3 % more gives 103.
        return game::PartrolIncome(app(), get<game::PlayerData>(), &mastery())
            .calc_reward(3600, 100);
    };
    EXPECT_EQ(mastery().get_stat_to_outof_game_effect("stat_patrol_income"), 0);
    EXPECT_EQ(hour_of_100(), 100);
    buy_row_one_up_to(6);  // the sixth node teaches +3 % patrol income
    EXPECT_EQ(mastery().get_stat_to_outof_game_effect("stat_patrol_income"), 3);
    EXPECT_EQ(hour_of_100(), 103);
    relaunch();
    EXPECT_EQ(mastery().get_stat_to_outof_game_effect("stat_patrol_income"), 3);
    EXPECT_EQ(hour_of_100(), 103);
}

TEST_F(MasteryService, SavedTalentsTheTableNoLongerHasAreSkippedAndToldOnce) {
    get<game::Characters>().add_temp_character(TINKER);
    const double damage = table("stat_percent_damage");
    game::MasteryInfo& info = get<game::OtherData>().get_MasteryInfo();
    // Writes straight into the record, past the shop's checks, which is how entries can be saved
    // that the table has no place for.
    const auto saved = [&info](int64_t row, int64_t talent, int64_t index) {
        info.check_mastery_item(row, talent, index);
        info.set_gained(row, talent, index, true);
    };
    saved(1, 10, 5);  // still in the table: +3 % patrol income
    saved(99, 2, 0);  // a row that is gone
    saved(1, 2, 9);   // a row shorter than saved
    saved(1, 2, 5);   // another talent at that place now
    // Needed because direct writes to the record stay in memory and closing the game saves
    // nothing.
    get<game::OtherData>().save();
    relaunch();
    EXPECT_EQ(mastery().get_stat_to_outof_game_effect("stat_patrol_income"), 3);
    get<game::Characters>().add_temp_character(TINKER);
    // All three stale entries name talent 2, the damage talent, so one that was applied after all
    // would show in this figure.
    EXPECT_EQ(table("stat_percent_damage"), damage);
    std::vector<std::string> told;
    for (const auto& line : eng().log().lines()) {
        if (line.text.find("no longer in the table") != std::string::npos)
            told.push_back(line.text);
    }
    // One line names all the skipped entries as row_talent_index, and setting up the robot after
    // the relaunch does not repeat it.
    ASSERT_EQ(told.size(), 1u);
    for (const char* key : {"99_2_0", "1_2_9", "1_2_5"})
        EXPECT_NE(told[0].find(key), std::string::npos) << key;
    EXPECT_EQ(told[0].find("1_10_5"), std::string::npos);
}

TEST_F(MasteryService, TheRedPointCountsRowsWithAnAffordableNodeLeft) {
    struct Case {
        const char* what;
        int64_t level, gold, talent, row_one_bought;
        int64_t rows;
    };
    // Rows are weighed one by one. With 650 tokens both level 2 rows count, 300 and 600 each being
    // within reach though 900 together is not, and though row 2 is not yet next in the chain. A
    // point counts its row even without the crystals.
    const Case cases[] = {
        {"nothing held", 1, 0, 0, 0, 0},
        {"the first node's tokens", 1, 300, 0, 0, 1},
        {"a token short", 1, 299, 0, 0, 0},
        {"a point, no crystals", 1, 0, 1, 0, 1},
        {"two rows at level 2, neither begun", 2, 650, 0, 0, 2},
        {"a row bought through", 1, 5000, 0, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the balances of the case before, but not its purchases, which are on disk. The
        // one case that buys is therefore the last.
        relaunch();
        player().level = c.level;
        buy_row_one_up_to(c.row_one_bought);
        // Set after the purchases, which move the gold themselves, so that the count sees exactly
        // the case's amount.
        player().gold = c.gold;
        player().talent = c.talent;
        player().diamond = 0;
        // The fields were written directly, which triggers no count, so it is asked for here.
        mastery().check_unlock_talent();
        EXPECT_EQ(red_point(), c.rows);
    }
    // A spend is counted as it comes (row 1 is bought through by now).
    player().gold = 0;
    player().talent = 1;
    mastery().check_unlock_talent();
    ASSERT_EQ(red_point(), 1);
    // No recount is asked for this time: spending through the currencies has to bring it about.
    get<game::Currencies>().add_talent(-1);
    EXPECT_EQ(red_point(), 0);
}

}  // namespace
