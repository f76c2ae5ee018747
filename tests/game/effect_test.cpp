// The effect base: applying and removing, texts with signs, the saved form and the registry.
#include <gtest/gtest.h>

#include "game/effects/effect_registry.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/text.h"
#include "support/game_fixture.h"

namespace {

using test_support::make_effect;

class EffectTest : public test_support::GameTest {
protected:
    const game::Text& text() { return get<game::Text>(); }
};

TEST_F(EffectTest, ApplyThenUnapplyRestoresTheEntry) {
    auto a = make_effect("stat_armor", 3);
    auto b = make_effect("stat_armor", -5);
    a->apply(effect_context(run()));
    b->apply(effect_context(run()));
    // The first one applied is taken off first. Plain effects add up, so no order has to be kept:
    // 3 - 5 is -2, and taking 3 off leaves -5.
    a->unapply(effect_context(run()));
    EXPECT_EQ(table("stat_armor"), -5);
    b->unapply(effect_context(run()));
    EXPECT_EQ(table("stat_armor"), 0);
    // A key that holds no number is left alone with a line.
    auto odd = make_effect("stat_links", 1);
    // The entry is a list. Adding a number to it must not replace the list, as the code reading it
    // would then find the wrong type.
    odd->apply(effect_context(run()));
    EXPECT_TRUE(run().effects.get("stat_links").is_array());
    EXPECT_TRUE(eng().log().captured("\"stat_links\" holds no number"));
}

TEST_F(EffectTest, TextsWithSignsAndColours) {
    eng().translation().add("en", "EFFECT_PLAIN", "Worth {0}");
    struct Case {
        int64_t value;
        game::Sign sign;
        bool colored;
        const char* key;
        std::string expected;
    };
    // The sign decides only the colour, never the number: NEGATIVE turns 3 red without a minus,
    // while 0 under FROM_VALUE stays plain. The "+" appears for a stat key but not for an ordinary
    // text.
    const Case cases[] = {
        {0, game::Sign::FROM_VALUE, true, "effect_plain", "Worth 0"},
        {-3, game::Sign::FROM_VALUE, true, "effect_plain", "Worth [color=red]-3[/color]"},
        {3, game::Sign::FROM_VALUE, true, "effect_plain", "Worth [color=#00ff00]3[/color]"},
        {3, game::Sign::NEGATIVE, true, "effect_plain", "Worth [color=red]3[/color]"},
        {3, game::Sign::NEUTRAL, true, "effect_plain", "Worth 3"},
        {3, game::Sign::POSITIVE, false, "effect_plain", "Worth 3"},
        // A signed stat: the value with its "+" goes before the stat's name.
        {3, game::Sign::FROM_VALUE, true, "stat_armor", "[color=#00ff00]+3[/color] Armor"},
        {-2, game::Sign::FROM_VALUE, false, "stat_armor", "-2 Armor"},
    };
    for (const Case& c : cases) {
        auto e = make_effect(c.key, c.value);
        e->effect_sign = c.sign;
        EXPECT_EQ(e->get_text(effect_context(text()), c.colored), c.expected)
            << c.key << " " << c.value;
    }
}

TEST_F(EffectTest, TextKeysFallBackToTheEffectKey) {
    eng().translation().add("en", "OWN_TEXT", "own {0}");
    eng().translation().add("en", "ROW_TEXT", "row {0}");
    auto e = make_effect("stat_luck", 4);
    // NEUTRAL keeps colour tags out of the expected texts.
    e->effect_sign = game::Sign::NEUTRAL;
    // The last argument asks for the alternative text. With neither text key set, the effect's own
    // key is used.
    EXPECT_EQ(e->get_text(effect_context(text()), true, true),
              "+4 Luck");  // no alternative key: the key
    e->text_key = "own_text";
    EXPECT_EQ(e->get_text(effect_context(text())), "own 4");
    // The alternative text does not fall back to text_key: without an alternative key it goes
    // straight to the effect's key, so "own 4" must not appear.
    EXPECT_EQ(e->get_text(effect_context(text()), true, true), "+4 Luck");
    e->alt_text_key = "row_text";
    EXPECT_EQ(e->get_text(effect_context(text()), true, true), "row 4");
}

TEST_F(EffectTest, SavedFormRoundTripsTheWrittenFields) {
    auto e = make_effect("stat_speed", 12);
    e->text_key = "SPEEDY";
    e->alt_text_key = "ALT";
    e->is_special_effect = true;
    e->effect_sign = game::Sign::NEGATIVE;
    e->replace_file = "effect_1000101_1";
    e->icon = "res://x.svg";
    const engine::Dictionary saved = e->serialize();
    // The alternative key, the special flag and the icon were set above but are not among the
    // stored keys, so they come back empty or false below.
    EXPECT_EQ(saved.keys(), (std::vector<std::string>{"effect_id", "key", "text_key", "value",
                                                      "effect_sign", "replace_file"}));
    EXPECT_EQ(saved.get("value"), engine::Variant("12"));  // decimal text, not a number
    EXPECT_EQ(saved.get("effect_id"), engine::Variant("effect"));

    // Through JSON, where the sign comes back as a real.
    engine::Dictionary reread = saved;
    // 1 is the stored number of NEGATIVE. Given as a real, it must still turn back into the enum.
    reread.set("effect_sign", 1.0);
    auto back = get<game::ItemService>().effects.rebuild(reread);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->key, "stat_speed");
    // The text "12" is read back as a number.
    EXPECT_EQ(back->value, 12);
    EXPECT_EQ(back->effect_sign, game::Sign::NEGATIVE);
    EXPECT_EQ(back->replace_file, "effect_1000101_1");
    EXPECT_TRUE(back->alt_text_key.empty());
    EXPECT_FALSE(back->is_special_effect);
    EXPECT_TRUE(back->icon.empty());

    reread.set("effect_id", "no_such_effect");
    // An unknown id gives a null pointer and not a plain effect, so callers have to check the
    // result.
    EXPECT_EQ(get<game::ItemService>().effects.rebuild(reread), nullptr);
}

TEST_F(EffectTest, DuplicateCopiesTheAuthoredFieldsOnly) {
    auto e = make_effect("stat_range", 7);
    e->text_key = "T";
    e->alt_text_key = "A";
    e->is_special_effect = true;
    e->effect_sign = game::Sign::POSITIVE;
    e->replace_file = "r";
    e->icon = "res://i.svg";
    e->effect_file = "effect_5_1";
    auto copy = e->duplicate();
    EXPECT_NE(copy, e);
    // The stored form leaves some fields out, so equal forms do not prove a full copy; the
    // alternative key, flag and icon are checked one by one.
    EXPECT_EQ(copy->serialize(), e->serialize());
    EXPECT_EQ(copy->alt_text_key, "A");
    EXPECT_TRUE(copy->is_special_effect);
    EXPECT_EQ(copy->icon, "res://i.svg");
    // effect_file was set on the original but is not carried over to the copy.
    EXPECT_TRUE(copy->effect_file.empty());
    // Writing to the copy shows that the two share no state.
    copy->value = 1;
    EXPECT_EQ(e->value, 7);
}

}  // namespace
