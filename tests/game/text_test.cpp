// Text formatting: signs, percentages and colours of arguments.
#include "game/singletons/text.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

class TextTest : public test_support::GameTest {
protected:
    game::Text& text() { return get<game::Text>(); }
};

// These lookups are static, so the test needs no game fixture. The keys are lower case here, while
// text() below finds the same marks for upper-case keys.
TEST(TextMarks, BothMapsHoldTheirKeys) {
    const char* both[] = {"xp_gain",
                          "items_price",
                          "number_of_enemies",
                          "map_size",
                          "enemy_speed",
                          "effect_piercing_damage",
                          "effect_deal_dmg_when_pickup_gold",
                          "effect_deal_dmg_when_death",
                          "effect_pickup_range",
                          "effect_chance_double_gold",
                          "effect_heal_when_pickup_gold",
                          "effect_gold_drops",
                          "effect_neutral_gold_drops",
                          "effect_enemy_gold_drops",
                          "effect_gain_pct_gold_start_wave",
                          "effect_instant_gold_attracting",
                          "explosion_size",
                          "explosion_damage",
                          "level_completed_reward"};
    for (const char* key : both) {
        // A position is the index of an argument: {0} means that only the first one gets the mark.
        EXPECT_EQ(game::Text::operator_positions(key), std::vector<int>{0}) << key;
        EXPECT_EQ(game::Text::percent_positions(key), std::vector<int>{0}) << key;
    }
    // Of the five arguments only {0} and {4} take a plus. The stat names and the step between them
    // stay bare.
    EXPECT_EQ(game::Text::operator_positions("effect_gain_stat_for_every_stat"),
              (std::vector<int>{0, 4}));
    EXPECT_EQ(game::Text::percent_positions("effect_remove_speed"), (std::vector<int>{0, 1}));
    EXPECT_EQ(game::Text::percent_positions("info_pos_stat_harvesting"), std::vector<int>{1});
    // The two maps are independent: this key has percent signs on both arguments and no plus on
    // either.
    EXPECT_TRUE(game::Text::operator_positions("effect_remove_speed").empty());
}

TEST_F(TextTest, ArgumentsGetTheMarksOfTheirKey) {
    // The templates are added under upper-case keys so that the expected texts depend on nothing
    // else. UNMARKED is in neither map and shows colouring and filling on their own.
    eng().translation().add("en", "XP_GAIN", "{0} experience");
    eng().translation().add("en", "EFFECT_GAIN_STAT_FOR_EVERY_STAT",
                            "{0} {1} for every {2} {3} ({4})");
    eng().translation().add("en", "EFFECT_REMOVE_SPEED", "Slows by {0}, at most {1}");
    eng().translation().add("en", "UNMARKED", "Got {0} and {1}");
    using S = game::Sign;
    struct Case {
        const char* key;
        std::vector<std::string> args;
        S sign;
        bool colored;
        std::string expected;
    };
    // Marks go on first and the colour tag wraps the result, so "3" becomes "+3" and then
    // "[color=#00ff00]+3[/color]". NEUTRAL adds no tag even when colouring is on. Surplus
    // arguments are dropped, an unknown key comes back as it is, and "[EMPTY]" gives an empty
    // text.
    const Case cases[] = {
        {"STAT_ARMOR", {"3"}, S::POSITIVE, true, "[color=#00ff00]+3[/color] Armor"},
        {"STAT_ARMOR", {"3"}, S::POSITIVE, false, "+3 Armor"},
        {"XP_GAIN", {"-10"}, S::NEGATIVE, false, "-10% experience"},
        {"XP_GAIN", {"0"}, S::NEUTRAL, true, "+0% experience"},
        {"XP_GAIN", {"5.5"}, S::NEUTRAL, true, "+5.5% experience"},
        {"XP_GAIN", {"-0.5"}, S::NEUTRAL, true, "-0.5% experience"},  // no "+-0.5%"
        {"EFFECT_GAIN_STAT_FOR_EVERY_STAT",
         {"1", "A", "2", "B", "3"},
         S::NEUTRAL,
         true,
         "+1 A for every 2 B (+3)"},
        {"EFFECT_REMOVE_SPEED", {"20", "50"}, S::NEUTRAL, true, "Slows by 20%, at most 50%"},
        {"UNMARKED",
         {"7", "x"},
         S::NEGATIVE,
         true,
         "Got [color=red]7[/color] and [color=red]x[/color]"},
        {"UNMARKED",
         {"7"},
         S::NEUTRAL,
         true,
         "Got 7 and {1}"},  // a placeholder without argument stays
        {"UNMARKED", {"7", "8", "9"}, S::NEUTRAL, true, "Got 7 and 8"},
        {"NO_SUCH_KEY", {"1"}, S::NEUTRAL, true, "NO_SUCH_KEY"},
        {"[EMPTY]", {"1"}, S::POSITIVE, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text().text(c.key, c.args, c.sign, c.colored), c.expected) << c.key;
}

TEST(TextValues, PlusAndPercent) {
    // The plus is left out only for the value with a leading minus. Zero gets one, and so does
    // "abc", so the value need not be a number. The percent sign is added independently: "-3" with
    // both flags gives "-3%".
    const std::tuple<const char*, bool, bool, const char*> cases[] = {
        {"5", true, false, "+5"},  {"5.5", true, false, "+5.5"}, {"-3", true, false, "-3"},
        {"0", true, false, "+0"},  {"abc", true, false, "+abc"}, {"5", false, true, "5%"},
        {"-3", true, true, "-3%"}, {"12", false, false, "12"},
    };
    for (const auto& [value, plus, percent, expected] : cases) {
        EXPECT_EQ(game::Text::get_value(value, plus, percent), expected) << value;
    }
}

}  // namespace
