// The seven-day event: its start at the first launch (its module opened, the entry's eight
// days), one login counted a morning however often the panel opens, tabs unlocking by event day,
// task claims that pay once and add points, chests opened in order, the end reward once, and the
// claim-only eighth day after which the panel closes itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/seven_day/panel_seven_day.h"
#include "game/assets/ui_res/seven_day/seven_day_item.h"
#include "game/assets/ui_res/seven_day/seven_day_tab.h"
#include "game/assets/ui_res/seven_day/seven_day_task_item.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/red_point/red_point_info.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "support/game_fixture.h"

namespace {

using game::SevenDayManager;

constexpr int64_t DAY = 86400;

// The fixture works the real managers: tests move the engine clock, feed task events and press
// buttons, then read the managers' state or the open panel. The first launch has already happened
// when a test body starts, so day 1 and its login are counted.
class SevenDay : public test_support::GameTest {
protected:
    SevenDayManager& seven_day() { return get<SevenDayManager>(); }
    game::UI& ui() { return get<game::UI>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // The game on event day `day` (the first launch is day 1, at 10:00).
    void on_event_day(int64_t day) {
        // Whole days are added to one base time: day 1 adds 0 and day 3 adds 2 * 86400 = 172800
        // seconds. The clock has to move before the two checks run, or they would look at the old
        // date.
        eng().clock().set(test_support::TEST_LOCAL_TIME + (day - 1) * DAY);
        get<game::OtherData>().check_Daily_state();
        seven_day().check_new_daily();
    }
    game::PanelSevenDay* open_panel() {
        auto* panel = ui().open_as<game::PanelSevenDay>(game::PanelSevenDay::NAME);
        step();
        return panel;
    }
    void close_panel(game::PanelSevenDay* panel) {
        panel->close();
        step();
    }
    // The id must be in the table, as the row is dereferenced without a check. The tests use 12
    // and 22, the pest tasks of day 1 and day 2.
    const game::GameDRSevenDay& task(int64_t id) {
        return *get<game::App>().config()->DTSevenDay.get(id);
    }
    // The number is only as fresh as the last check_exists_can_seven_day(), so tests run that
    // check before they read it.
    int64_t red_point() {
        return get<game::RedPointManager>()
            .get_red_point_node(game::RedPointManager::MAIN_SEVEN_DAY_BUTTON)
            ->point_num;
    }
    // Marks claimed every task up to `points` points (ten each).
    void claim_points(int64_t points) {
        for (const auto& row : get<game::App>().config()->DTSevenDay.get_data_list()) {
            // The total is looked at before each row, so 90 points take nine rows. Gained_task is
            // called directly and not through claim_task, whose rule about open days would refuse
            // tasks of later days. A table that runs out ends the loop with fewer points.
            if (seven_day().claimed_points() >= points) return;
            seven_day().Gained_task(row.id);
        }
    }
};

TEST_F(SevenDay, TheFirstLaunchStartsTheEventOnceAndOpensItsModule) {
    const int64_t start = seven_day().get_start_stamp();
    EXPECT_EQ(start, get<game::App>().get_unix_timestamp());
    EXPECT_EQ(seven_day().get_end_stamp(), start + 8 * DAY);
    EXPECT_TRUE(
        get<game::TutorialManager>().is_module_unlock(game::TutorialManager::SEVENT_CHALLENGE));
    EXPECT_EQ(seven_day().event_day(), 1);
    on_event_day(4);
    EXPECT_EQ(seven_day().get_start_stamp(), start);
    EXPECT_EQ(seven_day().event_day(), 4);
}

TEST_F(SevenDay, TenOpeningsInOneMorningCountOneLogin) {
    EXPECT_EQ(seven_day().get_task_count("LOGIN_COUNT"), 1);  // the first launch
    for (int i = 0; i < 10; ++i) close_panel(open_panel());
    EXPECT_EQ(seven_day().get_task_count("LOGIN_COUNT"), 1);
    on_event_day(2);
    for (int i = 0; i < 10; ++i) close_panel(open_panel());
    EXPECT_EQ(seven_day().get_task_count("LOGIN_COUNT"), 2);
}

TEST_F(SevenDay, OnDayThreeTheFirstThreeTabsOpenAndTheThirdIsPicked) {
    on_event_day(3);
    // These kills also finish tasks of days still locked, so the dot check below proves that
    // locking hides the dot and not merely that nothing is done.
    seven_day().trigger_task_event("ENEMY", 5000);
    auto* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Tab i stands for event day i + 1: on day 3 tabs 0 to 2 are open and tab 2 is today's.
        EXPECT_EQ(panel->tab(i)->locking(), i >= 3);
        EXPECT_EQ(panel->tab(i)->selected(), i == 2);
        // Day 4 and day 6 have done tasks too, but a locked tab shows no dot.
        if (i >= 3) {
            EXPECT_FALSE(panel->tab(i)->red_dot()->is_visible());
        }
    }
    EXPECT_TRUE(panel->tab(0)->red_dot()->is_visible());
    // A locked tab ignores its press.
    panel->tab(4)->pressed.emit();
    EXPECT_TRUE(panel->tab(2)->selected());
    EXPECT_EQ(panel->shown_tasks().front()->config()->day, 3);
}

TEST_F(SevenDay, ADoneTaskPaysOnceAddsItsPointsAndMovesToTheClaimedRows) {
    seven_day().trigger_task_event("ENEMY", 200);  // day 1's second task
    auto* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    std::vector<game::SevenDayTaskItem*> rows = panel->shown_tasks();
    ASSERT_GE(rows.size(), 2u);
    // Claimable rows come first: the login and the pests.
    ASSERT_EQ(rows[0]->state(), game::SevenDayTaskItem::State::CLAIM);
    ASSERT_EQ(rows[1]->state(), game::SevenDayTaskItem::State::CLAIM);
    // The order of the two claimable rows is left open, so the pest task is picked by its id.
    game::SevenDayTaskItem* pests = rows[0]->config()->id == 12 ? rows[0] : rows[1];
    EXPECT_EQ(pests->progress_text()->get_text(), "200/200");
    const int64_t gold = player().gold;
    pests->button()->pressed.emit();
    EXPECT_EQ(player().gold, gold + 2000);
    EXPECT_TRUE(seven_day().isGained_task(12));
    EXPECT_EQ(panel->active_point(), 10);
    // A claim reorders the rows, so the list is fetched again instead of reading the earlier
    // `rows`.
    EXPECT_EQ(panel->shown_tasks().back()->config()->id, 12);
    EXPECT_EQ(panel->shown_tasks().back()->state(), game::SevenDayTaskItem::State::DONE);
    EXPECT_FALSE(seven_day().claim_task(task(12)));
    EXPECT_EQ(player().gold, gold + 2000);
}

TEST_F(SevenDay, ATaskOfALockedDayCannotBeClaimedAndALateClaimStillCounts) {
    // 500 kills meet the goal of task 22 on day 1 already, so only the day refuses the first
    // claim. The count is kept, and the same claim succeeds on day 5.
    seven_day().trigger_task_event("ENEMY", 500);  // day 2's pests
    EXPECT_FALSE(seven_day().claim_task(task(22)));
    on_event_day(5);
    EXPECT_TRUE(seven_day().claim_task(task(22)));
    EXPECT_EQ(seven_day().claimed_points(), 10);
}

TEST_F(SevenDay, ChestsOpenInOrderAndTheEndRewardOnceItsPointsAreThere) {
    // 90 points reach the first two chests but not the third at 120, so the first refusal of
    // chests[1] comes from the order alone, chests[0] being still shut.
    claim_points(90);
    const auto chests = seven_day().chests();
    ASSERT_EQ(chests.size(), 4u);
    EXPECT_FALSE(seven_day().claim_chest(*chests[1]));
    EXPECT_TRUE(seven_day().claim_chest(*chests[0]));
    EXPECT_FALSE(seven_day().claim_chest(*chests[0]));
    EXPECT_TRUE(seven_day().claim_chest(*chests[1]));
    EXPECT_FALSE(seven_day().claim_chest(*chests[2]));  // 120 points not reached
    EXPECT_FALSE(seven_day().claim_end_reward());
    claim_points(220);
    // The third and fourth chests are still shut here: the end reward asks for points, not for the
    // chests before it.
    EXPECT_TRUE(seven_day().claim_end_reward());
    EXPECT_FALSE(seven_day().claim_end_reward());
}

TEST_F(SevenDay, TheBarStandsAtTheRowsReachedPlusTheWayToTheNext) {
    struct Case {
        int64_t points;
        double value;
    };
    // Points only add up from case to case, so the cases must rise. With rows at 40 and 80, 20
    // points give 20 / 40 = 0.5 and 60 give 1 + 20 / 40 = 1.5; 280 lies past the last of the five
    // rows and stays at 5.
    for (const Case c : {Case{20, 0.5}, Case{40, 1.0}, Case{60, 1.5}, Case{280, 5.0}}) {
        SCOPED_TRACE(c.points);
        claim_points(c.points);
        auto* panel = open_panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->progress_bar()->get_max(), 5.0);
        EXPECT_DOUBLE_EQ(panel->progress_bar()->get_value(), c.value);
        close_panel(panel);
    }
}

TEST_F(SevenDay, DayEightOnlyClaimsWithACountdownAndDayNineClosesThePanel) {
    // The task is finished on day 1, so its refusal on day 9 can come only from the event being
    // over.
    seven_day().trigger_task_event("ENEMY", 200);
    on_event_day(8);
    auto* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->countdown()->is_visible());
    EXPECT_TRUE(panel->tab(6)->selected());
    ui().close(*panel);
    step();
    on_event_day(9);
    EXPECT_FALSE(seven_day().claim_task(task(12)));
    seven_day().check_exists_can_seven_day();
    EXPECT_EQ(red_point(), 0);
    ui().open(game::PanelSevenDay::NAME);
    // The panel takes itself away within these two frames, so it is looked up afresh by name
    // instead of through a pointer kept from its opening.
    step(2);
    EXPECT_EQ(ui().get_ui(game::PanelSevenDay::NAME), nullptr);
}

TEST_F(SevenDay, TheRedPointLightsForADoneTaskOfAnOpenDayOnly) {
    seven_day().trigger_task_event("ENEMY", 500);
    seven_day().Gained_task(11);
    seven_day().check_exists_can_seven_day();
    // Day 1's pests (200) are done as well.
    EXPECT_EQ(red_point(), 1);
    seven_day().Gained_task(12);
    seven_day().check_exists_can_seven_day();
    EXPECT_EQ(red_point(), 0);  // day 2's pests wait for day 2
    on_event_day(2);
    seven_day().check_exists_can_seven_day();
    EXPECT_EQ(red_point(), 1);
}

TEST_F(SevenDay, TheHomePageShowsTheEntryForTheEventsEightDays) {
    auto* home = root()->add_child(std::make_unique<game::HomePage>());
    step();
    EXPECT_TRUE(home->seven_day_button->is_visible());
    eng().clock().set(seven_day().get_end_stamp() + 1);
    // The button follows the global tick and not the clock directly, so just over a second of
    // frames has to pass.
    step(61);  // a global tick
    EXPECT_FALSE(home->seven_day_button->is_visible());
}

TEST_F(SevenDay, EverySecondClosingCountedWithTheChallengePanelAsksForTheTasksInterstitial) {
    get<game::PlayerData>().getPlayer().game_end_count = game::AdManager::INTER_MIN_GAME_END_COUNT;
    auto& challenges = get<game::ChallengeManager>();
    close_panel(open_panel());
    EXPECT_EQ(challenges.challenge_inter_count(), 1);
    step(10);
    EXPECT_EQ(get<game::AdManager>().current_inter_place_id, "");
    challenges.close_challenge_panel();  // the challenge panel's closing
    // Both panels share one counter: the event panel's closing made it 1, and this second closing
    // asks for the ad and starts the count over at 0.
    EXPECT_EQ(challenges.challenge_inter_count(), 0);
    step(10);
    EXPECT_EQ(get<game::AdManager>().current_inter_place_id, game::AdManager::TASK_INTER);
}

}  // namespace
