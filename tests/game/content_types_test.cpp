// The content resource types: categories, effect texts, challenge texts, appearances, sets and
// the burning record, and how content files share or own what they hold.
#include <gtest/gtest.h>

#include "game/challenges/challenge_data.h"
#include "game/effects/burning_data.h"
#include "game/items/consumable_data.h"
#include "game/items/difficulty_data.h"
#include "game/items/upgrade_data.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/text.h"
#include "support/game_fixture.h"

namespace {

using test_support::make_effect;

// Checks the content records mostly on objects that each case fills by hand, then compares the
// texts, saved forms or bonus lists they give. Cases that need translations, the effect context,
// the loader or the running item service use this fixture; the others are plain tests that start
// no game. Only the last case reads shipped content, to compare the identity of the objects
// loaded.
class ContentTypesTest : public test_support::GameTest {};

// Characters, upgrades and consumables all answer as items, so code that goes by category alone
// cannot tell them apart. -1 is the answer of the types that have no category.
TEST(ContentCategories, ByClass) {
    EXPECT_EQ(game::WeaponData().get_category(), static_cast<int>(game::Category::WEAPON));
    EXPECT_EQ(game::CharacterData().get_category(), static_cast<int>(game::Category::ITEM));
    EXPECT_EQ(game::UpgradeData().get_category(), static_cast<int>(game::Category::ITEM));
    EXPECT_EQ(game::ConsumableData().get_category(), static_cast<int>(game::Category::ITEM));
    EXPECT_EQ(game::ChallengeData().get_category(), static_cast<int>(game::Category::CHALLENGE));
    EXPECT_EQ(game::DifficultyData().get_category(), -1);
    EXPECT_EQ(game::ItemParentData().get_category(), -1);
}

TEST_F(ContentTypesTest, EffectsTextSkipsEmptyTexts) {
    auto silent = make_effect("stat_luck", 1);
    // An effect with this key adds neither text nor a line break, so the expected result holds a
    // single line, for the armor effect.
    silent->text_key = "[EMPTY]";
    game::ItemData item;
    item.effects = {make_effect("stat_armor", 2), silent};
    item.level_effects = {make_effect("stat_speed", 9)};  // not part of the text
    EXPECT_EQ(item.get_effects_text(effect_context(get<game::Text>())),
              "[color=#00ff00]+2[/color] Armor\n");
}

TEST_F(ContentTypesTest, ChallengeTextArguments) {
    // The key is made up for this case, so its English text must be registered before the
    // description arguments are asked for.
    eng().translation().add("en", "CHARACTER_PLAIN", "Plain Robot");
    game::ChallengeData c;
    c.number = 3;
    c.value = 50;
    c.stat = "stat_speed";
    c.name = "CHAL_SPEEDY";
    EXPECT_EQ(c.get_title_args(), std::vector<std::string>{"3"});
    EXPECT_EQ(c.get_desc_args(get<game::Text>()), (std::vector<std::string>{"50", "% Speed"}));
    // Only the name changes. The value 50 and the stat are still set, yet the description now
    // takes the translated name as its one argument instead of those two.
    c.name = "CHARACTER_PLAIN";
    EXPECT_EQ(c.get_desc_args(get<game::Text>()), std::vector<std::string>{"Plain Robot"});
}

TEST(ContentRecords, AppearanceSavedForm) {
    game::ItemAppearanceData a;
    a.position = game::Position::HAT;
    a.display_priority = game::Priority::HIGH;
    a.depth = -2.5;
    // A record without a sprite leaves the key out of its saved form instead of storing an empty
    // one.
    EXPECT_FALSE(a.serialize().has("sprite"));
    a.sprite = "res://items/characters/dent/part_helmet.svg";
    game::ItemAppearanceData b;
    engine::Dictionary saved = a.serialize();
    // JSON has one number type, so an enum saved as a whole number may return as a double. Loading
    // must turn 4.0 back into the position, or the two saved forms below would differ.
    saved.set("position", 4.0);  // as JSON reads it back
    b.deserialize_and_merge(saved);
    EXPECT_EQ(b.serialize(), a.serialize());
}

TEST(ContentRecords, BurningMergesAndRemoves) {
    game::BurningData global(0.05, 1, 0, 0, game::BurningType::ELEMENTAL);
    const game::BurningData fire(0.1, 3, 2, 1, game::BurningType::ENGINEERING);
    // The numbers add up field by field: 0.05 + 0.1, 1 + 3, 0 + 2 and 0 + 1. The type is not
    // merged; the receiving record keeps its own.
    global.merge(fire);
    EXPECT_NEAR(global.chance, 0.15, 1e-12);
    EXPECT_EQ(global.damage, 4);
    EXPECT_EQ(global.duration, 2);
    EXPECT_EQ(global.spread, 1);
    EXPECT_EQ(global.type, game::BurningType::ELEMENTAL);
    global.remove(fire);
    // The chance is compared with a tolerance because adding 0.1 and taking it away again need not
    // give exactly 0.05 in floating point.
    EXPECT_NEAR(global.chance, 0.05, 1e-12);
    EXPECT_EQ(global.duration, 0);
    game::BurningData back;
    // Merging a saved form into a default record must restore each saved field, the type included,
    // although merge() above leaves the type alone.
    back.deserialize_and_merge(fire.serialize());
    EXPECT_EQ(back.serialize(), fire.serialize());
}

TEST(ContentRecords, SetBonusesByCount) {
    game::SetData set;
    set.set_bonuses = {{make_effect("stat_armor", 1)},
                       {make_effect("stat_armor", 2)},
                       {make_effect("stat_armor", 3)}};
    EXPECT_EQ(set.bonuses_for(1), nullptr);
    // The first bonus list belongs to two pieces, so a count maps to index count - 2. Five pieces
    // would be index 3, past the end, and get the last list instead. The result points into the
    // set's own vector, so it must not be kept across a change to that vector.
    EXPECT_EQ(set.bonuses_for(2), &set.set_bonuses[0]);
    EXPECT_EQ(set.bonuses_for(5), &set.set_bonuses[2]);
    set.set_bonuses.clear();
    // With no lists there is no last one to fall back on, so even a sufficient count gives null.
    EXPECT_EQ(set.bonuses_for(3), nullptr);
}

TEST_F(ContentTypesTest, PathsAreSharedAndInlineObjectsOwned) {
    auto& loader = eng().resources();
    auto template_a =
        loader.load_as<game::Effect>("res://effects/characters/effect_tinker_drive.json");
    auto template_b = loader.load_as<game::Effect>("effects/characters/effect_tinker_drive.json");
    EXPECT_EQ(template_a, template_b);
    const auto& res_effects = get<game::ItemService>().res_effects;
    // The service's list holds the very object the loader returns, so a change made through one
    // would show in the other.
    EXPECT_NE(std::find(res_effects.begin(), res_effects.end(), template_a), res_effects.end());
    const auto& upgrades = get<game::ItemService>().upgrades;
    auto one = game::ItemService::get_element(upgrades, "upgrade_armor_1");
    auto two = game::ItemService::get_element(upgrades, "upgrade_armor_2");
    EXPECT_NE(one->effects.front(), two->effects.front());  // inline effects belong to their holder
    EXPECT_EQ(one->resource_path(), "res://items/upgrades/armor/upgrade_armor_1.json");
}

}  // namespace
