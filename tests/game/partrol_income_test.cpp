// Patrol income: the hourly rates by whole 10-minute blocks with the month cards' and the
// talents' bonuses, the collection from 10 minutes up to 12 hours, the rolls of pieces and
// crystals, a clock set back or far ahead, and the patrol clock across launches.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/random.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/mastery_manager.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/partrol_service.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/red_point/red_point_info.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/ui.h"
#include "support/game_fixture.h"
#include "support/launch_fixture.h"

namespace {

using game::PartrolService;

// The shipped patrol row of level 0: 300 gold, 100 experience, 1 piece and 5 crystals an hour.
constexpr int64_t GOLD_PER_HOUR = 300;
// The expected payments are worked out from these rates, so they have to be kept equal to the
// patrol row in the game's table.
constexpr int64_t EXPER_PER_HOUR = 100;
constexpr int64_t CRYSTALS_PER_HOUR = 5;

// Tests put the patrol clock in the past through patrolled(), then collect through the service and
// compare the player's totals. Totals are compared as differences, so the starting amounts don't
// matter.
class PartrolIncome : public test_support::GameTest {
protected:
    PartrolService& partrol() { return get<PartrolService>(); }
    game::App& app() { return get<game::App>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // Moves the stored start and leaves the game clock alone, so no step has to run to let hours
    // pass.
    int64_t now() { return app().get_timestamp(); }
    // The patrol clock started `seconds` ago.
    void patrolled(int64_t seconds) { player().partrol_start_time = now() - seconds; }
    // Returns -1 when there is no node, so a missing dot is not mistaken for one that is off,
    // which is 0.
    int64_t red_point() {
        const auto* node = get<game::RedPointManager>().get_red_point_node(
            game::RedPointManager::MAIN_BUTTON_PARTROL);
        return node ? node->point_num : -1;
    }
    int64_t dealt(const PartrolService::PieceMap& pieces) {
        int64_t total = 0;
        for (const auto& entry : pieces) total += entry.second;
        return total;
    }
};

TEST_F(PartrolIncome, PaysTheHourlyAmountByWholeBlocksRoundedHalfAwayFromZero) {
    // The payment is the hourly amount times the whole blocks of 600 s, divided by six, then
    // rounded. At 43200 s that is 72 blocks, twelve hours, and 300 x 12 = 3600.
    struct Case {
        int64_t seconds;
        double per_hour;
        double paid;
    } const cases[] = {
        {599, 60, 0},      // no whole block
        {600, 60, 10},     // one block: a sixth of the hour
        {1199, 60, 10},    // a started block pays nothing
        {3600, 100, 100},  // the hour pays the table's amount
        {600, 45, 8},      // 7.5 rounds up
        {43200, 300, 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.per_hour));
        EXPECT_DOUBLE_EQ(partrol().calc_reward(c.seconds, c.per_hour), c.paid);
    }
}

// The cards' 15 % and the talent's 10 % are multiplied, not added: 60 becomes 69, then 75.9, which
// rounds to 76. Adding them would give 60 x 1.25 = 75, so the case tells the two apart.
TEST_F(PartrolIncome, BothMonthCardsAndTenTalentPercentRaiseAnHourOfSixtyToSeventySix) {
    get<game::MonthCards>().enable_monthcard(std::string(game::PuchaseManager::iapId_monthcard1),
                                             false);
    get<game::MonthCards>().enable_monthcard(std::string(game::PuchaseManager::iapId_monthcard2),
                                             false);
    get<game::MasteryManager>().set_gain_mastery(20, 10, 0);  // the talent of +10 %
    // Makes sure the talent gives exactly 10 before the payment is checked, so that a change in
    // the talent table shows up here.
    ASSERT_EQ(get<game::MasteryManager>().get_stat_to_outof_game_effect("stat_patrol_income"), 10);
    // 60 x 1.15 x 1.1 = 75.9
    EXPECT_DOUBLE_EQ(partrol().calc_reward(3600, 60), 76);
}

// One second short of a block: the call returns no pieces, and the start, the gold and the popup
// must be untouched, so the player loses none of the time already passed.
TEST_F(PartrolIncome, IsRefusedBelowTenMinutesAndLeavesTheClockRunning) {
    patrolled(599);
    const int64_t start = player().partrol_start_time;
    const int64_t gold = player().gold;
    EXPECT_TRUE(partrol().collect_partrol(599).empty());
    EXPECT_EQ(player().partrol_start_time, start);
    EXPECT_EQ(player().gold, gold);
    EXPECT_EQ(get<game::UI>().get_ui(PartrolService::REWARD_PANEL), nullptr);
}

TEST_F(PartrolIncome, TenMinutesPayTheirBlockRestartTheClockAndCountTheCollection) {
    patrolled(600);
    const int64_t gold = player().gold;
    const int64_t exper = player().exper;
    partrol().collect_partrol(600);
    // One block is a sixth of an hour: 300 / 6 = 50 gold.
    EXPECT_EQ(player().gold, gold + GOLD_PER_HOUR / 6);
    // The division is by whole numbers, so 17 / 5 pays 3.
    EXPECT_EQ(player().exper, exper + 17 / 5);  // 16.67 rounds to 17, a fifth of it is paid
    EXPECT_EQ(player().partrol_start_time, now());
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("PATROL"), 1);
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("PATROL"), 1);
    auto* popup = get<game::UI>().get_ui(PartrolService::REWARD_PANEL);
    ASSERT_NE(popup, nullptr);
    // The collection was saved with the clock's restart: nothing is left to collect.
    EXPECT_TRUE(partrol().collect_partrol(600).empty());
}

TEST_F(PartrolIncome, PaysAtMostTwelveHoursAndTheTimeBeyondIsLost) {
    // 50000 s is nearly 13 hours 54 minutes, past the limit of 43200 s.
    patrolled(50000);
    step(60);  // a tick of the global timer lights the full patrol's dot
    EXPECT_EQ(red_point(), 1);
    const int64_t gold = player().gold;
    partrol().collect_partrol(50000);
    EXPECT_EQ(player().gold, gold + 12 * GOLD_PER_HOUR);
    // The clock restarts at the present moment, not at the start plus twelve hours, so the surplus
    // of 6800 s can't be collected later.
    EXPECT_EQ(player().partrol_start_time, now());
    EXPECT_EQ(partrol().partrol_span(), 0);
    EXPECT_EQ(red_point(), 0);
}

// The duration asked for is only an upper bound. 700 s have passed, so the request for twelve
// hours pays a single block, 50 gold.
TEST_F(PartrolIncome, NeverPaysMoreThanHasPassedWhateverTheScreenAsks) {
    patrolled(700);
    const int64_t gold = player().gold;
    partrol().collect_partrol(PartrolService::MAX_PARTROL_DURATION);
    EXPECT_EQ(player().gold, gold + GOLD_PER_HOUR / 6);
}

TEST_F(PartrolIncome, AClockSetBackAccruesNothingAndGivesNoBlockWhenItComesBack) {
    patrolled(0);
    const int64_t start = player().partrol_start_time;
    // The present now lies an hour before the patrol's start. The span has to come out as 0, not
    // as -3600.
    eng().clock().advance(-3600);
    EXPECT_EQ(partrol().partrol_span(), 0);
    EXPECT_TRUE(partrol().collect_partrol(3600).empty());
    // The refused collection must not move the start to the earlier time, or the hour would be
    // paid once the clock is put right.
    EXPECT_EQ(player().partrol_start_time, start);
    // Makes up for the hour taken away and adds 600 s, so exactly one block has accrued since the
    // unchanged start.
    eng().clock().advance(3600 + 600);
    EXPECT_EQ(partrol().partrol_span(), 600);
    // A clock set a year ahead pays the 12 hours.
    eng().clock().advance(365 * game::App::UNIX_DAY);
    EXPECT_EQ(partrol().partrol_span(), PartrolService::MAX_PARTROL_DURATION);
}

// Hours are rounded up for the rolls, unlike the blocks of gold: 3600 s give one roll and 3601 s
// give two.
TEST_F(PartrolIncome, RollsOnceAStartedHourWithOneDrawForPiecesAndCrystals) {
    struct Case {
        int64_t seconds;
        int rolls;
    } const cases[] = {{600, 1}, {3600, 1}, {3601, 2}, {18000, 5}, {43200, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s");
        // The rolls are the first draws of the shared generator.
        engine::RandomNumberGenerator rolls = eng().rng();
        int pieces = 0;
        int crystals = 0;
        for (int i = 0; i < c.rolls; ++i) {
            // One number decides both rewards, so a crystal roll always comes with a piece: 15
            // gives both, 30 gives a piece only, 70 gives nothing.
            const int64_t r = rolls.randi_range(0, 99);
            pieces += r < 40 ? 1 : 0;
            crystals += r < 20 ? 1 : 0;
        }
        const int64_t diamond = player().diamond;
        // Called directly and not through a collection, so neither the time passed nor the clock
        // limits the seconds handed in.
        const PartrolService::PieceMap dealt_pieces = partrol().send_partrol_reward(c.seconds);
        EXPECT_EQ(dealt(dealt_pieces), pieces);
        EXPECT_EQ(player().diamond, diamond + crystals * CRYSTALS_PER_HOUR);
    }
}

TEST_F(PartrolIncome, AnHourOfExperiencePaysAFifthOfTheRate) {
    const int64_t exper = player().exper;
    partrol().send_partrol_reward(3600);
    // An hour at 100 pays 20 experience.
    EXPECT_EQ(player().exper, exper + EXPER_PER_HOUR / 5);
}

class PartrolClock : public test_support::LaunchTest {
protected:
    // Fetches the player data anew on each call, so after a relaunch it reads what that launch
    // loaded.
    int64_t start() { return get<game::PlayerData>().getPlayer().partrol_start_time; }
};

TEST_F(PartrolClock, StartsAtTheFirstLaunchAndRunsOnAcrossLaunches) {
    launch();
    const int64_t first = start();
    EXPECT_EQ(first, get<game::App>().get_timestamp());
    // A start of 0 would count as a patrol running since the epoch and pay the full twelve hours
    // at once.
    EXPECT_NE(first, 0);
    // The half hour passes before the relaunch, so the later span of 1800 s shows that the stored
    // start was kept and not set again.
    eng().clock().advance(1800);
    relaunch();
    EXPECT_TRUE(eng().log().captured("player_data.partrol_start_time " + std::to_string(first)));
    EXPECT_EQ(start(), first);
    EXPECT_EQ(get<PartrolService>().partrol_span(), 1800);
}

TEST_F(PartrolClock, ACollectionIsPaidOnceAcrossARestart) {
    launch();
    eng().clock().advance(3600);
    get<PartrolService>().collect_partrol(3600);
    // Read after the collection, so the comparison after the restart catches both a lost payment
    // and a second one.
    const int64_t gold = get<game::PlayerData>().getPlayer().gold;
    const int64_t collected_at = start();
    relaunch();
    EXPECT_EQ(get<game::PlayerData>().getPlayer().gold, gold);
    EXPECT_EQ(start(), collected_at);
    // Empty because the restarted clock was saved along with the gold; had only the gold been
    // kept, the same hour would be paid again.
    EXPECT_TRUE(get<PartrolService>().collect_partrol(3600).empty());
}

}  // namespace
