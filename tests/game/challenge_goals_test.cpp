// The goals of the challenge service over the shipped tables: the three kinds of counter, the
// notices of newly reached goals and when they are saved, the morning reset of the daily tasks,
// claims and their red points, the difficulty packages and the panels' closing count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scoped_connection.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/red_point/red_point_info.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "support/launch_fixture.h"

namespace {

using game::ChallengeManager;

class ChallengeGoals : public test_support::LaunchTest {
protected:
    ChallengeGoals() { launch(); }
    ChallengeManager& goals() { return get<ChallengeManager>(); }
    int64_t red_point(std::string_view key) {
        const game::RedPointInfo* node = get<game::RedPointManager>().get_red_point_node(key);
        return node ? node->point_num : -1;
    }
    // The device clock past the next 06:00, and the title menus' daily check that registers
    // the morning.
    void next_morning() {
        eng().clock().set(get<game::App>().get_next_morning_timestamp() + 1);
        get<game::OtherData>().check_Daily_state();
    }
    // The announced goals' event names, in order.
    std::vector<std::string> announced;
    engine::ScopedConnection listening;
    void listen() {
        listening = goals().achievement_event.connect(
            nullptr, [this](const game::ItemConditionItem* c) { announced.push_back(c->key); });
    }
};

TEST_F(ChallengeGoals, EachKindOfCounterAnnouncesTheGoalsItReachesOnce) {
    enum Kind { ADD, MAX, DAILY };
    struct Step {
        Kind kind;
        const char* key;
        int64_t value;
        bool reached;   // the answer
        int64_t count;  // the counter after it
    };
    // Shipped goals: bosses 1, 5, 10, 25; speed 20, 40, 60; daily power spent 15.
    const Step steps[] = {
        {ADD, "BOSS", 1, true, 1},
        {ADD, "BOSS", 3, false, 4},
        {ADD, "BOSS", 1, true, 5},
        {MAX, "SPEED", 25, true, 25},
        {MAX, "SPEED", 10, false, 25},
        {MAX, "SPEED", -4, false, 25},
        {MAX, "SPEED", 40, true, 40},
        {DAILY, "SPEND_POWER", 10, false, 10},
        {DAILY, "SPEND_POWER", 5, true, 15},
        {DAILY, "SPEND_POWER", 30, false, 45},
        // A name that no goal serves still counts: a goal added later finds it counted.
        {ADD, "CHARACTER27_PASS_QUALITY", 1, false, 1},
    };
    listen();
    size_t notices = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.key << " " << s.value);
        const bool reached = s.kind == ADD   ? goals().trigger_challenge_event(s.key, s.value)
                             : s.kind == MAX ? goals().trigger_challenge_state_event(s.key, s.value)
                                             : goals().trigger_task_daily_event(s.key, s.value);
        EXPECT_EQ(reached, s.reached);
        EXPECT_EQ(s.kind == DAILY ? goals().get_task_daily_count(s.key)
                                  : goals().get_challenge_count(s.key),
                  s.count);
        notices += s.reached ? 1 : 0;
        EXPECT_EQ(announced.size(), notices);
    }
    // A first state event below 0 stores 0.
    EXPECT_FALSE(goals().trigger_challenge_state_event("CANNON", -3));
    EXPECT_EQ(goals().get_challenge_count("CANNON"), 0);
}

TEST_F(ChallengeGoals, OneEventCanReachSeveralGoalsAtOnce) {
    listen();
    EXPECT_TRUE(goals().trigger_challenge_event("BOSS", 12));  // the goals 1, 5 and 10
    EXPECT_EQ(announced, (std::vector<std::string>{"BOSS", "BOSS", "BOSS"}));
    EXPECT_FALSE(goals().trigger_challenge_event("BOSS", 1));
    EXPECT_TRUE(goals().trigger_challenge_event("BOSS", 12));  // 25
    EXPECT_EQ(announced.size(), 4u);
}

TEST_F(ChallengeGoals, ACounterIsSavedWhenItReachesAGoalAndNotForTheHotInRunEvents) {
    goals().trigger_challenge_event("BOSS", 1);            // a goal: saved
    goals().trigger_task_daily_event("SPEND_POWER", 15);   // a daily goal: saved
    goals().trigger_challenge_event("ENEMY", 150, false);  // a goal, but a hot event
    goals().trigger_challenge_event("TREE", 3);            // no goal
    relaunch();
    EXPECT_EQ(goals().get_challenge_count("BOSS"), 1);
    EXPECT_EQ(goals().get_task_daily_count("SPEND_POWER"), 15);
    EXPECT_EQ(goals().get_challenge_count("ENEMY"), 0);
    EXPECT_EQ(goals().get_challenge_count("TREE"), 0);
    // Unsaved counts go with the next save by anyone.
    goals().trigger_challenge_event("ENEMY", 20, false);
    get<game::OtherData>().save();
    relaunch();
    EXPECT_EQ(goals().get_challenge_count("ENEMY"), 20);
}

TEST_F(ChallengeGoals, TheMorningWipesTheDayOnceAndItsGoalsAreAnnouncedAgain) {
    ASSERT_FALSE(goals().task_daily_config_Array().empty());
    // By id: the tables are built again at each launch.
    const int64_t first_task = goals().task_daily_config_Array().front().id;
    goals().trigger_task_daily_event("SPEND_POWER", 15);
    goals().trigger_challenge_event("BOSS", 1);
    goals().gained_task_daily(first_task);
    goals().gained_task_daily_reward(1);
    EXPECT_FALSE(goals().check_new_daily());  // no new morning yet

    next_morning();
    // The panel may be opened many times: the reset comes once.
    EXPECT_TRUE(goals().check_new_daily());
    EXPECT_FALSE(goals().check_new_daily());
    EXPECT_EQ(goals().get_task_daily_count("SPEND_POWER"), 0);
    EXPECT_EQ(goals().get_task_daily_count("LOGIN_COUNT"), 1);
    EXPECT_FALSE(goals().isGained_task_daily(first_task));
    EXPECT_FALSE(goals().isGained_task_daily_reward(1));
    EXPECT_EQ(goals().get_challenge_count("BOSS"), 1);  // the lifetime counters stay
    // The login goal is claimable from its counter; its red point shows once the red points are
    // counted again (the home page does so as it is set up).
    goals().check_exists_can_gain();
    EXPECT_EQ(red_point(game::RedPointManager::MAIN_CHALLENGE_DAILY), 1);
    // Today's goals are listed again while the game runs on: reaching one announces it.
    listen();
    EXPECT_TRUE(goals().trigger_task_daily_event("SPEND_POWER", 15));
    EXPECT_EQ(announced, (std::vector<std::string>{"SPEND_POWER"}));
    // The reset is saved with its login: a restart the same morning finds the day as it is.
    listening = {};
    relaunch();
    EXPECT_FALSE(goals().check_new_daily());
    EXPECT_EQ(goals().get_task_daily_count("LOGIN_COUNT"), 1);
    EXPECT_EQ(goals().get_task_daily_count("SPEND_POWER"), 15);
    EXPECT_EQ(goals().get_challenge_count("BOSS"), 1);
    EXPECT_FALSE(goals().isGained_task_daily(first_task));
}

TEST_F(ChallengeGoals, ClaimsAreKeptAndLightTheRedPointsOnlyWhileSomethingWaits) {
    const auto& tasks = goals().task_daily_config_Array();
    const auto& challenges = goals().challenge_config_Array();
    goals().check_exists_can_gain();
    EXPECT_EQ(red_point(game::RedPointManager::MAIN_CHALLENGE_COMMON), 0);
    // Each daily row claimed, and each reached: the chests' points come in.
    for (const game::GameDRTaskDaily& row : tasks) goals().gained_task_daily(row.id);
    int64_t points = 0;
    for (const game::GameDRTaskDaily& row : tasks) points += row.point;
    EXPECT_EQ(goals().get_task_daily_points(), points);
    EXPECT_EQ(red_point(game::RedPointManager::MAIN_CHALLENGE_DAILY), 0);
    EXPECT_EQ(red_point(game::RedPointManager::MAIN_CHALLENGE_TOP), 1);

    goals().trigger_challenge_event("BOSS", 1);
    EXPECT_EQ(red_point(game::RedPointManager::MAIN_CHALLENGE_COMMON), 1);
    const auto boss = std::find_if(challenges.begin(), challenges.end(), [&](const auto& row) {
        const game::ItemConditionItem* c = goals().condition_of(row.condition);
        return c && c->key == "BOSS";
    });
    ASSERT_NE(boss, challenges.end());
    const int64_t claims = get<game::PlayerData>().getPlayer().challenge_reward_count;
    const int64_t boss_id = boss->id;  // the tables are built again at the launch
    goals().gained_challenge(boss_id);
    EXPECT_EQ(red_point(game::RedPointManager::MAIN_CHALLENGE_COMMON), 0);
    relaunch();
    EXPECT_TRUE(get<ChallengeManager>().isGained_challenge(boss_id));
    EXPECT_EQ(get<game::PlayerData>().getPlayer().challenge_reward_count, claims + 1);
    // A claimed goal is never announced again.
    announced.clear();
    listen();
    get<ChallengeManager>().trigger_challenge_event("BOSS", 1);
    EXPECT_TRUE(announced.empty());
}

TEST_F(ChallengeGoals, DifficultyPassesAndPackagesKeepTheirBest) {
    EXPECT_FALSE(goals().is_pass_difficulty(1, 0));  // never passed, not even difficulty 0
    EXPECT_FALSE(goals().is_gained_difficulty(1, 0));
    goals().trigger_pass_difficulty(1, 3);
    goals().trigger_pass_difficulty(1, 2);
    EXPECT_TRUE(goals().is_pass_difficulty(1, 3));
    EXPECT_FALSE(goals().is_pass_difficulty(1, 4));
    EXPECT_FALSE(goals().is_pass_difficulty(2, 1));
    goals().gain_difficulty_package(1, 2);
    relaunch();
    EXPECT_TRUE(get<ChallengeManager>().is_gained_difficulty(1, 2));
    EXPECT_FALSE(get<ChallengeManager>().is_gained_difficulty(1, 3));
    ASSERT_NE(get<ChallengeManager>().get_unlock_difficulty(1, 3), nullptr);
    EXPECT_EQ(get<ChallengeManager>().get_unlock_difficulty(1, 3)->difficulty, 3);
    EXPECT_EQ(get<ChallengeManager>().get_unlock_difficulty(1, 99), nullptr);
}

TEST_F(ChallengeGoals, QualityGoalsNameTheQualityReached) {
    for (const game::GameDRChallenge& row : goals().challenge_config_Array()) {
        const game::ItemConditionItem* c = goals().condition_of(row.condition);
        if (!c || row.condition.id <= 71000 || row.condition.id >= 72000) continue;
        const std::string text = goals().get_challege_text(row, *c);
        const char* word = row.condition.num == 2 ? "Epic" : row.condition.num == 3 ? "Rare" : "";
        if (*word) {
            EXPECT_NE(text.find(word), std::string::npos) << text;
        }
    }
}

TEST_F(ChallengeGoals, EverySecondClosingOfTheTaskPanelsAsksForTheInterstitial) {
    get<game::PlayerData>().getPlayer().game_end_count = game::AdManager::INTER_MIN_GAME_END_COUNT;
    std::vector<bool> asked;
    for (int closing = 1; closing <= 4; ++closing) {
        eng().log().clear_lines();
        goals().close_challenge_panel();
        step(10);
        asked.push_back(eng().log().captured("Interstitial_Clicked adPlacement=TASK_INTER"));
    }
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(goals().challenge_inter_count(), 0);
}

}  // namespace
