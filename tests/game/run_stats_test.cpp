// Stats: the run's own value with its gain, the temporary and linked layers, and the numbers
// derived from stats.
#include <gtest/gtest.h>

#include <tuple>

#include "game/singletons/linked_stats.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/utils.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

// Fixture for the tests that need a run. Its accessors fetch the temporary and linked layers anew
// at the call, so a test holds no reference of its own to them.
class RunStatsTest : public test_support::GameTest {
protected:
    game::TempStats& temp() { return get<game::TempStats>(); }
    game::LinkedStats& linked() { return get<game::LinkedStats>(); }
    // Appends one row to the run's list of links, and rows add up until the run is reset.
    // link("stat_armor", 1, "materials", 30) means 1 armour for 30 gold held. The linked layer
    // shows the row after its own reset().
    void link(const char* raised, int64_t amount, const char* scaled, int64_t per) {
        run().effects["stat_links"].as_array().push_back(
            engine::Array{raised, amount, scaled, per});
    }
};

TEST_F(RunStatsTest, EveryLayerIsScaledByTheGain) {
    // A gain is a percentage: the run's max HP of 10 with a gain of 50 reads 10 x 1.5 = 15.
    run().effects.set("gain_stat_max_hp", 50);
    EXPECT_DOUBLE_EQ(run().get_stat("stat_max_hp"), 15.0);
    EXPECT_DOUBLE_EQ(run().get_stat("STAT_MAX_HP"), 15.0);  // keys are read in lower case

    run().effects.set("gain_stat_armor", 50);
    temp().add_stat("stat_armor", 3);
    EXPECT_EQ(temp().get_stat("stat_armor"), 4);  // 4.5 cut
    EXPECT_EQ(temp().get_stat("stat_cooldown"), 0);
    temp().add_stat("stat_cooldown", 5);  // outside the sixteen: ignored
    EXPECT_EQ(temp().stored("stat_cooldown"), 0);

    // The run's own 2 armour becomes 2 x 1.5 = 3, and the temporary layer adds its already cut 4.
    // Scaling the sum instead would give (2 + 3) x 1.5 = 7.5, so the sum of 7 shows that the
    // layers are scaled apart.
    run().effects.set("stat_armor", 2);
    EXPECT_DOUBLE_EQ(get<game::Utils>().get_stat("stat_armor"), 3.0 + 4.0);
}

TEST_F(RunStatsTest, LinkedStatsFollowTheirSource) {
    struct Case {
        const char* what;
        const char* raised;
        int64_t amount;
        const char* scaled;
        int64_t per;
        int64_t gold;
        int64_t own_armor;
        int64_t expected;
    };
    // The expected value is amount x source / per, cut toward zero: 95 / 30 gives 3, and -25 / 10
    // gives -2 where rounding down would give -3. A `per` of 0 yields nothing instead of dividing.
    const Case cases[] = {
        {"95 materials", "stat_armor", 1, "materials", 30, 95, 0, 3},
        {"89 materials", "stat_armor", 1, "materials", 30, 89, 0, 2},
        {"29 materials", "stat_armor", 1, "materials", 30, 29, 0, 0},
        {"negative amount", "stat_armor", -1, "materials", 10, 25, 0, -2},
        {"by own armor", "stat_max_hp", 2, "stat_armor", 5, 30, 7, 2},  // 2.8 cut
        {"per 0", "stat_max_hp", 2, "stat_armor", 0, 30, 7, 0},
        {"materials per 0", "stat_armor", 1, "materials", 0, 95, 0, 0},
        {"raised key outside the sixteen", "stat_cooldown", 2, "stat_armor", 1, 30, 7, 0},
    };
    for (const Case& c : cases) {
        // Clears the row of the case before, which would otherwise add its own share to this one.
        run().reset();
        run().effects.set("stat_armor", c.own_armor);
        temp().add_stat("stat_armor", 100);  // temporary armour does not count
        link(c.raised, c.amount, c.scaled, c.per);
        // A run starts with gold in hand, so it is emptied first to land exactly on the case's
        // amount.
        run().remove_gold(run().gold);
        run().add_gold(c.gold);
        // Comes last because it works out the links from the rows and the gold as they stand.
        linked().reset();
        EXPECT_EQ(linked().stored(c.raised), c.expected) << c.what;
        // The flag depends on the source alone: a link to materials sets it even when its `per` is
        // 0.
        EXPECT_EQ(linked().update_on_gold_chance, std::string(c.scaled) == "materials") << c.what;
    }
}

TEST_F(RunStatsTest, MaterialLinksFollowEveryChangeOfGold) {
    link("stat_armor", 1, "materials", 30);
    linked().reset();
    // Connected after the reset, so what they record comes from the gold changes below.
    test_support::SignalSpy updates(linked().linked_stat_updated);
    test_support::SignalSpy temp_updates(temp().temp_stat_updated);
    EXPECT_EQ(linked().stored("stat_armor"), 1);  // 30 to start with
    run().add_gold(60);
    EXPECT_EQ(linked().stored("stat_armor"), 3);
    run().remove_gold(80);
    EXPECT_EQ(linked().stored("stat_armor"), 0);
    ASSERT_FALSE(updates.empty());
    // The signal carries the stat's new total, 0, and not the change of -3.
    EXPECT_EQ(updates.last(), (std::tuple<std::string, int64_t>{"stat_armor", 0}));
    EXPECT_TRUE(temp_updates.empty());
}

TEST_F(RunStatsTest, AddingAndRemovingStatsIsAnnounced) {
    std::vector<std::string> journal;
    auto adding = run().stat_added.connect(nullptr, [&](const std::string& k, int64_t v) {
        journal.push_back("+" + k + std::to_string(v));
    });
    auto removing = run().stat_removed.connect(nullptr, [&](const std::string& k, int64_t v) {
        journal.push_back("-" + k + std::to_string(v));
    });
    run().add_stat("stat_luck", 4);
    // The removal is announced with the amount taken, 3, while the table ends at -3.
    run().remove_stat("stat_unknown", 3);  // a missing key starts at 0
    EXPECT_EQ(table("stat_luck"), 4);
    EXPECT_EQ(table("stat_unknown"), -3);
    EXPECT_EQ(journal, (std::vector<std::string>{"+stat_luck4", "-stat_unknown3"}));
}

TEST_F(RunStatsTest, MissingKeysArePrintedAndReadAsZero) {
    EXPECT_EQ(run().get_stat("stat_made_up"), 0.0);
    // A read of an unknown key also leaves the key's name in the log.
    EXPECT_TRUE(eng().log().captured("stat_made_up"));
    // The long name checks that neither the lower-casing nor the lookup of the gain cuts a key
    // short: 4 x 1.5 = 6.
    run().effects.set("stat_with_a_name_far_longer_than_any_of_the_real_ones", 4);
    run().effects.set("gain_stat_with_a_name_far_longer_than_any_of_the_real_ones", 50);
    EXPECT_EQ(run().get_stat("STAT_WITH_A_NAME_FAR_LONGER_THAN_ANY_OF_THE_REAL_ONES"), 6.0);
    // "stat_damage" has no gain: its gain reads as none.
    EXPECT_DOUBLE_EQ(run().get_stat_gain("stat_damage"), 1.0);
}

TEST_F(RunStatsTest, DamageWithThePercentDamageStat) {
    // The result is value x (1 + percent / 100), at least 1. Halves go down: 10 at 25 % is 12.5
    // and gives 12, 7 at 50 % is 10.5 and gives 10.
    const std::tuple<int64_t, int64_t, int64_t> cases[] = {
        {0, 0, 1}, {10, 0, 10}, {10, -50, 5}, {10, -100, 1}, {10, 25, 12}, {7, 50, 10},
    };
    for (const auto& [value, percent, expected] : cases) {
        run().effects.set("stat_percent_damage", percent);
        EXPECT_EQ(run().get_dmg(value), expected) << value << " at " << percent << "%";
    }
}

TEST(RunStatsFormulas, ArmorAndRegeneration) {
    // The values agree with 15 / (15 + armour) from zero up, and with 2 - 15 / (15 + |armour|)
    // below: 5 gives 15 / 20 = 0.75, and -10 gives 2 - 15 / 25 = 1.4.
    const std::pair<int64_t, double> armor[] = {
        {0, 1.0}, {5, 0.75}, {15, 0.5}, {-5, 1.25}, {-10, 1.4}};
    for (const auto& [a, coef] : armor)
        EXPECT_NEAR(game::RunData::get_armor_coef(a), coef, 1e-12) << a;
    // Zero or less gives the fixed 99 seconds. From 1 up the values agree with 5 / (1 + (r - 1) /
    // 2.25): for 10 that is 5 / 5 = 1 second. The tolerance allows for the four decimals written
    // here.
    const std::pair<int64_t, double> regen[] = {{0, 99},  {-3, 99}, {1, 5},      {2, 3.4615},
                                                {5, 1.8}, {10, 1},  {20, 0.5294}};
    for (const auto& [r, seconds] : regen)
        EXPECT_NEAR(game::RunData::get_hp_regeneration_timer(r), seconds, 1e-4) << r;
}

}  // namespace
