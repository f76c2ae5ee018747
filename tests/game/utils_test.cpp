// Shared utilities: short number texts, the enemy scaling text, random picks and arena sides.
#include "game/singletons/utils.h"

#include <gtest/gtest.h>

#include <map>

#include "game/global/nearest_target.h"
#include "support/game_fixture.h"

namespace {

using engine::Vector2;
using game::Direction;
using game::Utils;

// Checks the utilities in two groups: plain tests call static and free functions with no game
// behind them, and the UtilsTest cases take the Utils instance from the game fixture. Exact
// results are probed at the borders where a text or a side changes. Random results are judged by
// their range, or by their share over many draws with a tolerance, so they don't depend on one
// particular sequence.
TEST(UtilsTexts, ShortNumbers) {
    // The pairs sit on both sides of a unit change. Digits are cut, not rounded: 999999 gives
    // 999K, not 1000K. From 1e9 on, each letter stands for another factor of 1000, so 1e36 is nine
    // letters after a, which is j.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {9999, "9999"},      {10000, "10K"}, {999999, "999K"},
        {1000000, "1M"}, {999999999, "999M"}, {1e9, "1a"},    {2.5e12, "2b"},
        {1e36, "1j"},    {-5, "-5"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(Utils::formatCash(n), text) << n;
    EXPECT_EQ(Utils::get_currency_text(-10000), "-10K");
    EXPECT_EQ(Utils::get_currency_text(1234), "1234");
}

TEST(UtilsTexts, EnemyScaling) {
    EXPECT_EQ(Utils::get_enemy_scaling_text(1.0, 1.0, 1.0), "");
    // The expected numbers fit the cube root of the product: 1.2 gives 1.063, hence 106%, where a
    // plain average would give 1.067. Two factors of 0.667 give 0.445, whose root is 0.763.
    EXPECT_EQ(Utils::get_enemy_scaling_text(1.2, 1.0, 1.0), " - 106%");
    EXPECT_EQ(Utils::get_enemy_scaling_text(1.2, 1.0, 1.0, false), "106%");
    EXPECT_EQ(Utils::get_enemy_scaling_text(0.667, 0.667, 1.0), " - 76%");
    // The product is 1.001 and its root 1.0003, so the text is left out as if nothing were scaled.
    EXPECT_EQ(Utils::get_enemy_scaling_text(1.1, 0.91, 1.0), "");  // rounds to 100
}

TEST(UtilsTexts, TaskCountsAndLanguageKeys) {
    EXPECT_EQ(Utils::task_text_format("Defeat {0} enemies, {0} times", 1),
              "Defeat 1 enemy, 1 time");
    EXPECT_EQ(Utils::task_text_format("Defeat {0} enemies, {0} times", 2),
              "Defeat 2 enemies, 2 times");
    EXPECT_EQ(Utils::task_text_format("Log in on {0} days", 1), "Log in on 1 day");
    EXPECT_EQ(Utils::task_text_format("Log in on {0} days", 3), "Log in on 3 days");
    EXPECT_EQ(Utils::get_lang_key("zh_TW"), "LANGUAGE_ZH_TW");
}

TEST(UtilsMaps, DeepMerge) {
    engine::Dictionary defaults{{"volume", engine::Dictionary{{"master", 0.5}, {"music", 0.5}}},
                                {"vibrate", true}};
    engine::Dictionary stored{{"volume", engine::Dictionary{{"music", 0.2}}}, {"extra", 1}};
    // Stored values win, but nested dictionaries are merged key by key: master keeps its default
    // 0.5 because stored has only music.
    engine::Dictionary merged = Utils::merge_dictionaries(defaults, stored);
    EXPECT_EQ(merged.get("volume").get("master").to_real(), 0.5);
    EXPECT_EQ(merged.get("volume").get("music").to_real(), 0.2);
    EXPECT_TRUE(merged.get("vibrate").to_bool());
    EXPECT_EQ(merged.get("extra").to_int(), 1);
    EXPECT_EQ(defaults.get("volume").get("music").to_real(), 0.5);  // a copy
}

TEST(UtilsGeometry, NearestAndRanges) {
    const std::vector<Vector2> targets = {{99.7, 0}, {100.4, 0}, {100.2, 0}};
    // The third argument is the least distance: 99.7 falls short of 100, and 100.2 is the nearer
    // of the other two.
    game::NearestTarget n = game::nearest_target(targets, {0, 0}, 100);
    EXPECT_EQ(n.index, 2);
    EXPECT_NEAR(n.distance, 100.2, 1e-9);
    // The limit is compared with the whole part of the distance: 99.7 counts as 99 and passes a
    // maximum of 99. Likewise 5.9 lies between 1 and 5 below.
    EXPECT_EQ(game::nearest_target(targets, {0, 0}, 0, 99).index, 0);
    EXPECT_EQ(game::nearest_target({}, {0, 0}).index, -1);
    EXPECT_TRUE(Utils::is_between(5.9, 1, 5));
    EXPECT_FALSE(Utils::is_between(5, 1, 5, false));
    EXPECT_TRUE(game::is_facing_right(89.9));
    EXPECT_FALSE(game::is_facing_right(90));
}

class UtilsTest : public test_support::GameTest {
protected:
    Utils& utils() { return get<Utils>(); }
};

TEST_F(UtilsTest, WeightedIndexFollowsTheWeights) {
    EXPECT_EQ(utils().get_rand_index({0, 0, 0}), 0u);
    int ones = 0;
    for (int i = 0; i < 4000; ++i) ones += utils().get_rand_index({1, 3}) == 1 ? 1 : 0;
    // Index 1 holds 3 of 4 parts of the weight. Over 4000 draws the standard deviation is about
    // 0.007, so 0.03 leaves ample room for chance.
    EXPECT_NEAR(ones / 4000.0, 0.75, 0.03);
    EXPECT_EQ(utils().get_rand_element(std::vector<int>{}), nullptr);
    const std::vector<int> one{7};
    EXPECT_EQ(*utils().get_rand_element(one), 7);
}

TEST_F(UtilsTest, CornersGiveEitherSide) {
    const Vector2 min{0, 0}, max{2000, 2000};
    std::map<Direction, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[utils().get_direction_from_pos({10, 10}, min, max, 100)];
    // Checked before the lookups below, because seen[...] would insert a missing side and change
    // the size.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[Direction::TOP] / 400.0, 0.5, 0.1);
    EXPECT_NEAR(seen[Direction::LEFT] / 400.0, 0.5, 0.1);
    EXPECT_EQ(utils().get_direction_from_pos({1000, 1950}, min, max, 100), Direction::BOTTOM);
    EXPECT_EQ(utils().get_direction_from_pos({1000, 1000}, min, max, 100), Direction::NONE);
}

TEST_F(UtilsTest, RandomPositionsNearASide) {
    const Vector2 min{0, 0}, max{1000, 800};
    for (int i = 0; i < 50; ++i) {
        Vector2 at =
            utils().get_rand_pos_from_direction_at_distance(Direction::RIGHT, min, max, 100);
        // The distance fixes x at 1000 - 100 and also keeps y 100 away from both ends, from 100 to
        // 700.
        EXPECT_EQ(at.x, 900);
        EXPECT_GE(at.y, 100);
        EXPECT_LE(at.y, 700);
        Vector2 band =
            utils().get_rand_pos_from_direction_within_distance(Direction::TOP, min, max, 300);
        EXPECT_GE(band.x, 64);
        EXPECT_LE(band.x, 936);
        EXPECT_GE(band.y, 64);
        EXPECT_LE(band.y, 300);
    }
    EXPECT_EQ(utils().get_rand_pos_from_direction_at_distance(Direction::NONE, min, max, 100),
              Vector2());
}

TEST_F(UtilsTest, ScalingStatIconAndProjectSize) {
    EXPECT_EQ(utils().get_scaling_stat_text("stat_melee_damage"),
              "[img=40x40]res://items/stats/icons/stat_melee_damage_small.svg[/img]");
    EXPECT_EQ(utils().project_width, 1080);
    EXPECT_EQ(utils().physics_fps, 60);
    // Turns seconds into physics frames: 1/30 s at 60 frames a second is 2.
    EXPECT_DOUBLE_EQ(utils().physics_one(1.0 / 30), 2.0);
}

}  // namespace
