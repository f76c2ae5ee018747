// The item description cards: the header of every kind of resource, the bodies of the three
// variants for a weapon that burns and an item with a special effect, and the tier look.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/items/character_data.h"
#include "game/items/difficulty_data.h"
#include "game/items/upgrade_data.h"
#include "game/singletons/effect_context_source.h"
#include "game/singletons/item_service.h"
#include "game/singletons/text.h"
#include "game/ui/menus/ingame/effect_row.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/ingame/item_panel_ui.h"
#include "support/game_fixture.h"

namespace {

using game::Tier;

// Gives the tests a UI layer to put description cards on, and short ways to the shipped weapons
// and items and to the text service. A test adds a card, calls set_item on it and reads its
// labels. Most expected texts come from the resource itself with the same effect context, so these
// tests check which text lands in which label and not the wording.
class ItemCards : public test_support::GameTest {
protected:
    ItemCards() { layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1)); }
    // The layer owns the new card and the caller gets a plain pointer to it. The tests fill the
    // card straight away, without stepping a frame first.
    template <class T>
    T* add_card() {
        return layer_->add_child(std::make_unique<T>());
    }
    game::ItemService& items() { return get<game::ItemService>(); }
    // Looks up the shipped catalogue, so a test asserts the result before it reads the weapon.
    std::shared_ptr<game::WeaponData> weapon(const std::string& id) {
        return game::ItemService::get_element(items().weapons, id);
    }
    std::shared_ptr<game::ItemData> item(const std::string& id) {
        return game::ItemService::get_element(items().items, id);
    }
    const game::Text& text() { return get<game::Text>(); }
    static bool contains(const std::string& s, const std::string& part) {
        return s.find(part) != std::string::npos;
    }

    engine::CanvasLayer* layer_ = nullptr;
};

TEST_F(ItemCards, TheNameCarriesTheTiersNumeralAndColour) {
    auto* card = add_card<game::ItemDescription>();
    struct Case {
        Tier tier;
        const char* shown;
    };
    // The numeral is the tier's number plus one, and the first tier shows none: RARE is 2 and
    // gives "III", COMMON is 0 and gives the bare name.
    const Case cases[] = {{Tier::COMMON, "Rivet Gun"},
                          {Tier::UNCOMMON, "Rivet Gun II"},
                          {Tier::RARE, "Rivet Gun III"},
                          {Tier::LEGENDARY, "Rivet Gun IV"}};
    for (const Case& c : cases) {
        auto w = test_support::make_weapon("rivet", "rivet",
                                           {game::WeaponClass::GUN, game::WeaponClass::PRECISE},
                                           game::WeaponType::RANGED, c.tier);
        // The name is a translation key, which is why the check reads the displayed text.
        w->name = "WEAPON_RIVET_GUN";
        card->set_item(w);
        EXPECT_EQ(card->name_label()->get_displayed_text(), c.shown);
        EXPECT_EQ(card->name_label()->get_theme_color("font_color"),
                  game::ItemService::get_color_from_tier(static_cast<int>(c.tier)));
        // The classes appear in the order in which the weapon lists them.
        EXPECT_EQ(card->category_label()->get_text(), "Gun, Precise");
        // The expected texture is loaded by the path the service names for the tier, so the check
        // relies on two loads of one path comparing equal.
        EXPECT_EQ(
            card->background()->get_texture(),
            eng().textures().load(items().get_texture_from_tier(static_cast<int>(c.tier), true)));
    }
}

TEST_F(ItemCards, TheKindLineTellsWhatTheResourceIs) {
    auto* card = add_card<game::ItemDescription>();
    auto unique = test_support::make_item("u");
    unique->unique = true;
    auto limited = test_support::make_item("l");
    limited->max_nb = 3;
    auto difficulty = std::make_shared<game::DifficultyData>();
    difficulty->name = "DIFFICULTY_NAME";
    difficulty->value = 4;
    // The pairs hold the base type, so one card and one loop can take items, a character, an
    // upgrade and a difficulty.
    const std::pair<std::shared_ptr<game::ItemParentData>, std::string> cases[] = {
        {unique, "Unique"},
        {limited, "Limited to 3"},
        {test_support::make_item("plain"), "Item"},
        {std::make_shared<game::CharacterData>(), "Robot"},
        {std::make_shared<game::UpgradeData>(), "Upgrade"},
        {difficulty, "Danger level"},
    };
    for (const auto& [resource, kind] : cases) {
        card->set_item(resource);
        EXPECT_EQ(card->category_label()->get_text(), kind);
    }
    // The card still shows the last case of the table, so the difficulty has to stay last. Its
    // name comes from the translated key and its value, 4.
    EXPECT_EQ(card->name_label()->get_displayed_text(), "Danger 4");
}

TEST_F(ItemCards, ABurningWeaponShowsItsBurnInThePlainCardAndTheBoxesInTheRowsCard) {
    auto spark = weapon("spark_caster_2");
    ASSERT_TRUE(spark);
    const std::string burn = spark->get_effects_text(effect_context(text()));
    // With an empty burn text the comparisons below would pass for a card that shows no effect at
    // all.
    ASSERT_FALSE(burn.empty());

    auto* plain = add_card<game::ItemDescription>();
    plain->set_item(spark);
    EXPECT_EQ(plain->get_effects()->get_text(), burn);
    EXPECT_TRUE(plain->get_weapon_stats()->is_visible());
    EXPECT_EQ(plain->get_weapon_stats()->get_text(),
              spark->get_weapon_stats_text(effect_context(text())));

    auto* rows = add_card<game::new_item_description>();
    rows->set_item(spark);
    // This variant lists effects as rows, so its single effects label stays hidden.
    EXPECT_FALSE(rows->get_effects()->is_visible());
    EXPECT_TRUE(rows->weapon_parametres()->is_visible());
    // The text is asked for with "damage" and "critical" named, the two values that have labels of
    // their own in this card.
    EXPECT_EQ(rows->get_weapon_stats()->get_text(),
              spark->get_weapon_stats_text(effect_context(text()), {"damage", "critical"}));
    EXPECT_TRUE(contains(rows->damage_value()->get_text(), "[center]"));
    EXPECT_TRUE(contains(rows->critical_value()->get_text(), "[/right] "));

    auto* second = add_card<game::new_item_description2>();
    second->set_item(spark);
    // The third variant combines the two: the burn as one text, as in the plain card, and the
    // boxes of the rows card.
    EXPECT_TRUE(second->get_effects()->is_visible());
    EXPECT_EQ(second->get_effects()->get_text(), burn);
    EXPECT_TRUE(second->weapon_parametres()->is_visible());
}

TEST_F(ItemCards, AnItemListsOneRowPerEffectAndAShownItemReplacesThePreviousRows) {
    auto bomb = item("item_fizz_bomb");
    ASSERT_TRUE(bomb);
    auto* card = add_card<game::new_item_description>();
    card->set_item(bomb);
    ASSERT_EQ(card->effects_holder()->get_child_count(), bomb->effects.size());
    for (size_t i = 0; i < bomb->effects.size(); ++i) {
        // An effect with an alternative text key is expected in the form the two extra flags ask
        // for, any other in its plain form.
        const auto& effect = *bomb->effects[i];
        const std::string expected = effect.alt_text_key.empty()
                                         ? effect.get_text(effect_context(text()))
                                         : effect.get_text(effect_context(text()), true, true);
        // The cast is unchecked and holds because the card fills this holder with effect rows.
        auto* row = static_cast<game::EffectRow*>(card->effects_holder()->get_child(i));
        EXPECT_EQ(row->desc()->get_text(), expected);
    }
    EXPECT_FALSE(card->get_effects()->is_visible());

    auto one = test_support::make_item("one", {test_support::make_effect("stat_armor", 2)});
    card->set_item(one);
    // The frame gives the rows of the previous item time to leave the holder before they are
    // counted.
    step();
    EXPECT_EQ(card->effects_holder()->get_child_count(), 1u);
    auto* row = static_cast<game::EffectRow*>(card->effects_holder()->get_child(0));
    EXPECT_TRUE(contains(row->desc()->get_text(), "Armor"));
}

TEST_F(ItemCards, AnEffectWithAnAlternativeTextShowsItColouredInTheRows) {
    auto effect = test_support::make_effect("stat_armor", 3);
    // The key names another stat than the effect's own, which sends the row down the alternative
    // branch.
    effect->alt_text_key = "STAT_DODGE";
    auto* card = add_card<game::new_item_description>();
    card->set_item(test_support::make_item("alt", {effect}));
    auto* row = static_cast<game::EffectRow*>(card->effects_holder()->get_child(0));
    EXPECT_EQ(row->desc()->get_text(), effect->get_text(effect_context(text()), true, true));
    EXPECT_TRUE(contains(row->desc()->get_text(), "[color="));
}

TEST_F(ItemCards, ACardPanelKeepsItsOwnLookWhateverTheTier) {
    // The panel takes ownership of the description card it is built with.
    auto* panel = layer_->add_child(
        std::make_unique<game::ItemPanelUI>(std::make_unique<game::new_item_description>()));
    // Taken before set_data, so it is the look the panel had without an item.
    const auto look = panel->get_theme_stylebox("panel");
    auto rare = test_support::make_item("rare");
    rare->tier = Tier::RARE;
    panel->set_data(rare);
    EXPECT_EQ(panel->get_theme_stylebox("panel"), look);
    EXPECT_EQ(panel->item_data, rare);
    // The tier does reach the card inside, through the name's colour; 2 is the number of RARE.
    EXPECT_EQ(panel->description()->name_label()->get_theme_color("font_color"),
              game::ItemService::get_color_from_tier(2));
}

}  // namespace
