// Prices, values and presentation of the item service: values at a wave, the price factor,
// reroll sequences, recycling with its rules, tier colours, frames and texts, weapon classes.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/style_box.h"
#include "game/singletons/item_service.h"
#include "support/game_fixture.h"

namespace {

using game::ItemService;
using game::WeaponClass;

// Checks the sums and look-ups of ItemService against expectations worked out by hand. The
// constructor resets the run before each test body, and rule() sets one run effect, which the
// catalogue takes into account at its next calculation. The value at a wave is the base of the
// rest: an offer costs that value times the price factor, and recycling pays a share of it. The
// frame test edits the catalogue's own records in place, so its steps depend on their order.
class ItemPricesTest : public test_support::GameTest {
protected:
    ItemPricesTest() { run().reset(); }
    ItemService& catalogue() { return get<ItemService>(); }
    void rule(const char* key, int64_t value) { run().effects.set(key, value); }
};

TEST_F(ItemPricesTest, ValueAtAWave) {
    struct Case {
        int64_t wave, base, inflation;
        bool affected;
        int64_t expected;
    };
    // The rows fit base + wave + base x wave x (10 % + inflation %), cut to a whole number and
    // never below 1. Wave 10 with base 35 gives 35 + 10 + 35 = 80; inflation 10 doubles the last
    // term, giving 115, unless affected is false. Wave 7, base 13 and inflation 7 give 35.47, cut
    // to 35.
    const Case cases[] = {
        {1, 10, 0, true, 12},    {5, 10, 0, true, 20},    {10, 35, 0, true, 80},
        {10, 35, 10, true, 115}, {10, 35, 10, false, 80}, {0, 0, 0, true, 1},
        {3, 0, 0, true, 3},      {7, 13, 7, true, 35},    {20, 130, 0, true, 410},
        {1, -50, 0, true, 1},
    };
    for (const Case& c : cases) {
        // The effect outlasts one pass of the loop, so each row sets it, even to 0; otherwise the
        // 10 of an earlier row would raise later values.
        rule("inflation", c.inflation);
        EXPECT_EQ(catalogue().get_value(c.wave, c.base, c.affected), c.expected)
            << "wave " << c.wave << " base " << c.base << " inflation " << c.inflation;
    }
}

TEST_F(ItemPricesTest, PriceFactorAndOfferPrices) {
    EXPECT_DOUBLE_EQ(catalogue().get_value_factor(), 1.0);
    // Wave 10 and value 35 repeat the table row worth 80, so the factor alone accounts for the
    // changes in price below.
    auto offer = game::ShopOffer{test_support::make_item("gear"), 10};
    offer.item->value = 35;
    EXPECT_EQ(catalogue().get_offer_price(offer), 80);
    rule("items_price", -10);
    EXPECT_DOUBLE_EQ(catalogue().get_value_factor(), 0.9);
    EXPECT_EQ(catalogue().get_offer_price(offer), 72);
    // Setting the rule replaces the earlier -10: 80 x 1.15 = 92, where adding the two up would
    // give 84.
    rule("items_price", 15);
    EXPECT_EQ(catalogue().get_offer_price(offer), 92);
    // 150 % off would come to -40, so the price stops at 0.
    rule("items_price", -150);
    EXPECT_EQ(catalogue().get_offer_price(offer), 0);  // free, never paid for
    run().effects.erase("items_price");
    EXPECT_DOUBLE_EQ(catalogue().get_value_factor(), 1.0);
}

TEST_F(ItemPricesTest, RerollSequences) {
    // The opening price at each wave is get_reroll_price(wave, wave).
    const std::pair<int64_t, int64_t> opening[] = {{1, 2}, {2, 3}, {3, 4},
                                                   {4, 6}, {5, 7}, {10, 15}};
    // One reroll adds half the wave in whole numbers, but at least 1: wave 1 goes from 1 to 2,
    // wave 5 from 5 to 7, wave 10 from 10 to 15.
    for (const auto& [wave, price] : opening)
        EXPECT_EQ(ItemService::get_reroll_price(wave, wave), price) << wave;
    // Each paid reroll passes the price just paid; the half of odd waves is lost every time.
    const std::pair<int64_t, std::vector<int64_t>> runs[] = {
        {3, {4, 5, 6, 7}}, {5, {7, 9, 11}}, {8, {12, 16, 20}}};
    for (const auto& [wave, prices] : runs) {
        // Starting from the wave itself makes the first result the opening price; each result then
        // goes back in as the price just paid.
        int64_t last = wave;
        for (int64_t expected : prices) {
            last = ItemService::get_reroll_price(wave, last);
            EXPECT_EQ(last, expected) << "wave " << wave;
        }
    }
    EXPECT_EQ(ItemService::get_reroll_price(0, 0), 1);
    EXPECT_EQ(ItemService::get_reroll_price(4, 0), 2);  // after a free reroll at wave 4
    // -20 plus a step of 1 would be -19; the result is held at 1.
    EXPECT_EQ(ItemService::get_reroll_price(0, -20), 1);
}

TEST_F(ItemPricesTest, RecyclingValues) {
    struct Case {
        int64_t gains, recycle, recycle_gain;
        int64_t wave, base, expected;
    };
    // The share is 25 % plus the gains, kept within 1 and 100 %, and the amount is cut to a whole
    // number of at least 1. That amount is then raised by the recycle percentage, itself first
    // raised by its gain. At wave 10 and base 35 the value is 80, so the plain amount is 20;
    // recycle 10 with gain 50 counts as 15, and 20 x 115 % = 23.
    const Case cases[] = {
        {0, 0, 0, 10, 35, 20},   {-30, 0, 0, 10, 35, 1},   // the share floors at 1 %
        {-24, 0, 0, 10, 35, 1},                            // 1 % of 80 is below 1
        {0, 50, 0, 10, 35, 30},  {100, 0, 0, 10, 35, 80},  // the share stops at 100 %
        {75, 0, 0, 10, 35, 80},  {0, 10, 0, 10, 35, 22},   // 20 x 110 %, not rounded up past 22
        {0, 10, 50, 10, 35, 23},  // read with its gain: 15 %, 23 rounded up
        {5, 0, 0, 1, 10, 3},      // 30 % of 12 is 3.6, cut to 3
        {0, -300, 0, 10, 35, 0},  // never pays less than nothing
        {0, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        rule("recycling_gains", c.gains);
        rule("weapon_recycle_price", c.recycle);
        rule("gain_weapon_recycle_price", c.recycle_gain);
        EXPECT_EQ(catalogue().get_recycling_value(c.wave, c.base), c.expected)
            << "gains " << c.gains << " recycle " << c.recycle << " gain " << c.recycle_gain;
    }
    // Inflation raises what recycling pays, through the value.
    rule("recycling_gains", 0);
    rule("weapon_recycle_price", 0);
    rule("gain_weapon_recycle_price", 0);
    rule("inflation", 10);
    // The value is now 115, and a quarter of it is 28.75, cut to 28.
    EXPECT_EQ(catalogue().get_recycling_value(10, 35), 28);
}

TEST_F(ItemPricesTest, TierColours) {
    using engine::Color;
    struct Case {
        int tier = 0;
        Color normal, dark;
    };
    // Tiers 1 to 6 have their own pair of colours; 0 and numbers outside the range give white for
    // both, so a bad tier still yields a usable colour.
    const Case cases[] = {
        {0, engine::colors::WHITE, engine::colors::WHITE},
        {1, Color::from_rgba8(90, 190, 255), Color::from_rgba8(15, 32, 40)},
        {2, Color::from_rgba8(173, 90, 255), Color::from_rgba8(16, 10, 27)},
        {3, Color::from_rgba8(255, 59, 59), Color::from_rgba8(36, 9, 9)},
        {4, Color::from_rgba8(255, 119, 59), Color::from_rgba8(36, 17, 8)},
        {5, Color::from_rgba8(208, 193, 66), Color::from_rgba8(26, 24, 8)},
        {6, Color::from_rgba8(230, 230, 230), Color::from_rgba8(0, 0, 0)},
        {7, engine::colors::WHITE, engine::colors::WHITE},
        {-1, engine::colors::WHITE, engine::colors::WHITE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemService::get_color_from_tier(c.tier), c.normal) << c.tier;
        EXPECT_EQ(ItemService::get_color_from_tier(c.tier, true), c.dark) << c.tier;
    }
    EXPECT_EQ(ItemService::get_color_from_tier(2).to_html(), "#ad5aff");
    EXPECT_EQ(ItemService::TIER_LEGENDARY_COLOR.to_html(), "#ff3b3b");
}

TEST_F(ItemPricesTest, TierFramesFallBackToTheFirstRecordExceptTheSign) {
    auto& records = catalogue().quailtyRes;
    ASSERT_GE(records.size(), 4u);
    // Plain auto copies the element out of the vector, so the erase and clear below cannot leave
    // this name pointing at another slot.
    const auto first = records.front();
    const auto rare = records[2];
    EXPECT_EQ(catalogue().get_texture_from_tier(2), rare->frame_bg);
    EXPECT_EQ(catalogue().get_texture_from_tier(2, true), rare->icon_bg);
    EXPECT_EQ(catalogue().get_item_frame_from_tier(2), rare->item_frame_bg);
    EXPECT_EQ(catalogue().get_sign_texture_from_tier(2), rare->hub_bg);
    // The record of tier 3 now slides into index 2. Tier 2 still gets the first record's textures
    // and not those, so the look-up goes by the tier a record holds, not by its position.
    records.erase(records.begin() + 2);
    EXPECT_EQ(catalogue().get_texture_from_tier(2), first->frame_bg);
    EXPECT_EQ(catalogue().get_texture_from_tier(2, true), first->icon_bg);
    EXPECT_EQ(catalogue().get_item_frame_from_tier(2), first->item_frame_bg);
    EXPECT_EQ(catalogue().get_sign_texture_from_tier(2), "");

    engine::StyleBoxTexture panel, cell;
    // Tier 3 is found although its record now sits at index 2, which is why the expectations read
    // records[2].
    catalogue().change_panel_stylebox_from_tier(panel, 3, 0.5);
    catalogue().change_inventory_element_stylebox_from_tier(cell, 3);
    EXPECT_EQ(panel.get_texture(), eng().textures().load(records[2]->frame_bg));
    EXPECT_EQ(cell.get_texture(), eng().textures().load(records[2]->icon_bg));
    // Two placeholders could also compare equal above; this shows that a real image was loaded.
    EXPECT_FALSE(panel.get_texture()->is_placeholder());
    const auto legendary_frame = panel.get_texture();
    // With no records there is not even a first one to fall back on: the path is empty and the
    // style box keeps its texture.
    records.clear();
    EXPECT_EQ(catalogue().get_texture_from_tier(0), "");
    catalogue().change_panel_stylebox_from_tier(panel, 0);
    EXPECT_EQ(panel.get_texture(), legendary_frame);  // left alone
}

TEST_F(ItemPricesTest, TierAndCategoryTexts) {
    // Tier 0 has a text but no numeral, and tier 5 shares both with tier 3.
    const std::tuple<int, const char*, const char*> tiers[] = {
        {0, "", "TIER_COMMON"},      {1, "II", "TIER_UNCOMMON"},  {2, "III", "TIER_RARE"},
        {3, "IV", "TIER_LEGENDARY"}, {5, "IV", "TIER_LEGENDARY"},
    };
    for (const auto& [tier, number, key] : tiers) {
        EXPECT_EQ(ItemService::get_tier_number(tier), number);
        EXPECT_EQ(ItemService::get_tier_text(tier), key);
    }
    EXPECT_EQ(ItemService::get_category_text(static_cast<int>(game::Category::ITEM)),
              "CATEGORY_ITEM");
    EXPECT_EQ(ItemService::get_category_text(static_cast<int>(game::Category::WEAPON)),
              "CATEGORY_WEAPON");
    EXPECT_EQ(ItemService::get_category_text(static_cast<int>(game::Category::CHALLENGE)),
              "CATEGORY_WEAPON");
}

TEST_F(ItemPricesTest, WeaponClassTexts) {
    // The position in this list is the number of the class, so the order matters, and a new class
    // needs both an entry here and a higher loop bound.
    const char* names[] = {"GUN",     "PRIMITIVE", "HEAVY",   "ELEMENTAL", "UNARMED",
                           "PRECISE", "BLUNT",     "SUPPORT", "MEDICAL",   "ETHEREAL",
                           "TOOL",    "EXPLOSIVE", "BLADE"};
    for (int c = 0; c < 13; ++c) {
        const std::string key = ItemService::get_weapon_class_text(c);
        EXPECT_EQ(key, std::string("WEAPON_CLASS_") + names[c]);
        // The key must also exist in the translations.
        EXPECT_TRUE(eng().translation().has_translation(key)) << key;
    }
    EXPECT_EQ(ItemService::get_weapon_class_text(13), "WEAPON_CLASS_NONE");
    EXPECT_EQ(ItemService::get_weapon_class_text(-1), "WEAPON_CLASS_NONE");
    // The list is translated and joined with commas in the order given.
    EXPECT_EQ(catalogue().get_weapon_classes_text({WeaponClass::GUN, WeaponClass::BLADE}),
              "Gun, Blade");
    EXPECT_EQ(catalogue().get_weapon_classes_text({WeaponClass::TOOL}), "Tool");
    EXPECT_EQ(catalogue().get_weapon_classes_text({}), "");
}

}  // namespace
