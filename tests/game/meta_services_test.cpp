// What the run calls of the meta services: mastery stats and the speed challenges.
#include <gtest/gtest.h>

#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/mastery_manager.h"
#include "support/game_fixture.h"

namespace {

class MetaServicesTest : public test_support::GameTest {
protected:
    game::MasteryManager& mastery() { return get<game::MasteryManager>(); }
};

TEST_F(MetaServicesTest, OnlyBoughtNodesThatMatchTheTableAddRunStats) {
    const game::GameDRMastery* row = mastery().get_mastery_config(1);
    ASSERT_TRUE(row);
    const int64_t talent = row->exchange[0].id;
    const std::string stat = mastery().get_MasteryItem_config(talent)->mastery_type;
    const int64_t amount = row->exchange[0].num;

    EXPECT_FALSE(mastery().get_gain_mastery(1, talent, 0));  // asked about: recorded, not bought
    mastery().add_stat_to_run_data();
    const double before = table(stat);
    EXPECT_EQ(before, stat == "stat_max_hp" ? 10 : 0);

    mastery().set_gain_mastery(1, talent, 0);
    // A record that no longer matches its row (another talent at that index) adds nothing.
    auto& info = get<game::OtherData>().get_MasteryInfo();
    info.check_mastery_item(1, talent + 1000, 0);
    info.set_gained(1, talent + 1000, 0, true);
    EXPECT_TRUE(mastery().get_gain_mastery(1, talent, 0));
    mastery().add_stat_to_run_data();
    EXPECT_EQ(table(stat), before + static_cast<double>(amount));
    mastery().remove_stat_to_run_data();  // the run's stats stay
    EXPECT_EQ(table(stat), before + static_cast<double>(amount));
    EXPECT_EQ(mastery().get_stat_to_outof_game_effect("stat_patrol_income"), 0);
}

TEST_F(MetaServicesTest, SpeedGoalsAreAnnouncedOnceEach) {
    auto& challenges = get<game::ChallengeManager>();
    std::vector<std::string> announced;
    auto announcing = challenges.achievement_event.connect(
        nullptr, [&](const game::ItemConditionItem* c) { announced.push_back(c->key); });
    run().add_stat("stat_speed", 45);  // reaches the goals 20 and 40 of the shipped table
    EXPECT_EQ(announced, (std::vector<std::string>{"SPEED", "SPEED"}));
    EXPECT_EQ(challenges.get_challenge_count("SPEED"), 45);
    run().remove_stat("stat_speed", 45);
    EXPECT_EQ(challenges.get_challenge_count("SPEED"), 45);  // a state counter keeps its best
    run().add_stat("stat_speed", 45);
    EXPECT_EQ(announced.size(), 2u);
    run().add_stat("stat_speed", 20);
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_FALSE(challenges.trigger_challenge_state_event("SPEED", -5));
    EXPECT_EQ(challenges.get_challenge_count("SPEED"), 65);
    EXPECT_TRUE(challenges.trigger_challenge_event("BOSS", 1));  // the first boss goal
}

}  // namespace
