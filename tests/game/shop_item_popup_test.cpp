// The tapped weapon's popup in the shop: the combine price by tier, the crystals offer when
// they fall short, recycling for bolts and for twice as many after an ad.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/assets/ui_widget/inventory_element.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/player_info.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/ingame/inventory_panels.h"
#include "game/ui/menus/ingame/new_item_popup.h"
#include "game/ui/menus/ingame/synergy.h"
#include "support/shop_fixture.h"

namespace {

// Drives the popup from a tap on a held weapon to its outcome in the run and the player's data.
// tap() fills the run, opens the shop, emits the cell's pressed signal and finds the popup by name
// under the root. The tests then call the button handlers directly and step the engine, so that
// closing and paying take effect before bolts, crystals and held weapons are compared. Weapons
// held from before stay held, so loops clear them between cases.
class ShopItemPopupTest : public test_support::ShopTest {
protected:
    // Holds the weapons, opens the shop and taps the first held cell of `id`.
    game::NewItemPopup* tap(const std::vector<std::string>& held, const std::string& id) {
        // The weapons go in before the shop opens, so that its cells show them.
        for (const std::string& w : held) run().add_weapon(weapon(w));
        open_shop();
        for (game::InventoryElement* cell : shop()->weapons_container()->get_weapon_items()) {
            if (cell->item && cell->item->my_id == id) {
                cell->pressed.emit();
                // A pair has two cells with the same id; stopping at the first keeps it to one tap
                // and one popup.
                break;
            }
        }
        step();
        // Null when no cell matched or no popup came up, so callers assert before using it.
        return dynamic_cast<game::NewItemPopup*>(root()->get_node_or_null("NewItemPopup"));
    }
    // A reference, so tests set the balance through it as well as read it.
    int64_t& diamonds() { return get<game::PlayerData>().getPlayer().diamond; }
};

TEST_F(ShopItemPopupTest, APairCombinesForFreeOrForCrystalsByItsTier) {
    struct Case {
        const char* weapon;
        int64_t cost;
        const char* into;
    };
    pass_shop_steps_but_lock();
    for (const Case& c : {Case{"nailer_1", 0, "nailer_2"}, Case{"nailer_2", 3, "nailer_3"},
                          Case{"nailer_3", 5, "nailer_4"}}) {
        SCOPED_TRACE(c.weapon);
        // Without this the nailer_2 made by the first case would join the second case's pair, and
        // one would be left after the combine where none is expected.
        run().weapons.clear();
        // Seven covers each price: the cases end with 7, 4 and 2 crystals.
        diamonds() = 7;
        game::NewItemPopup* popup = tap({c.weapon, c.weapon}, c.weapon);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->current_combine_cost, c.cost);
        // One of the two combine buttons shows, depending on whether the price is zero.
        EXPECT_EQ(popup->combine_free_button()->is_visible(), c.cost == 0);
        EXPECT_EQ(popup->combine_button()->is_visible(), c.cost != 0);
        if (c.cost != 0) {
            EXPECT_EQ(popup->combine_price()->get_text(), std::to_string(c.cost));
        }
        // The same handler serves the free and the paid combine.
        popup->_on_CombineButton_pressed();
        step();
        EXPECT_EQ(diamonds(), 7 - c.cost);
        EXPECT_EQ(count_held(c.weapon), 0);
        EXPECT_EQ(count_held(c.into), 1);
        EXPECT_EQ(root()->get_node_or_null("NewItemPopup"), nullptr);
    }
}

TEST_F(ShopItemPopupTest, CrystalsShortOfTheCombineOpenTheirOfferAndTheWeaponsStay) {
    pass_shop_steps_but_lock();
    // One short of the 3 crystals this pair costs.
    diamonds() = 2;
    game::NewItemPopup* popup = tap({"nailer_2", "nailer_2"}, "nailer_2");
    ASSERT_NE(popup, nullptr);
    popup->_on_CombineButton_pressed();
    step();
    EXPECT_EQ(diamonds(), 2);
    EXPECT_EQ(count_held("nailer_2"), 2);
    auto* offer =
        get<game::UI>().get_ui_as<game::PanelCrystalsOffer>(game::PanelCrystalsOffer::NAME);
    ASSERT_NE(offer, nullptr);
    // The offer records that it was opened from the shop.
    EXPECT_EQ(offer->previous_panel_type(), game::PanelCrystalsOffer::PREV_PANEL_TYPE::SHOP);
    // Bought, its crystals are the player's and the player stays in the shop.
    offer->buy_button()->pressed.emit();
    step();
    auto* store = get<game::UI>().get_ui_as<game::PanelStore>(game::PanelStore::NAME,
                                                              game::UI::UI_LAYER::MIDDLE);
    ASSERT_NE(store, nullptr);
    store->buy_button()->pressed.emit();
    // Gives the purchase time to go through and its panels time to close.
    step(3);
    // The amount is left open; it just has to exceed the 2 held before.
    EXPECT_GT(diamonds(), 2);
    EXPECT_EQ(get<game::UI>().get_ui(game::PanelCrystalsOffer::NAME), nullptr);
    EXPECT_NE(shop(), nullptr);
}

TEST_F(ShopItemPopupTest, AWeaponThatCannotCombineShowsOnlyItsRecycleButtons) {
    struct Case {
        std::vector<std::string> held;
        const char* tapped;
        double max_tier;
    };
    pass_shop_steps_but_lock();
    // Three reasons not to combine: a single copy, a nailer_4 pair with no next tier, and a pair
    // whose result lies above the cap. Caps count tiers from zero, so nailer_3 is tier 2 and a cap
    // of 1 rules it out.
    for (const Case& c :
         {Case{{"nailer_1"}, "nailer_1", 99}, Case{{"nailer_4", "nailer_4"}, "nailer_4", 99},
          Case{{"nailer_2", "nailer_2"}, "nailer_2", 1}}) {
        SCOPED_TRACE(c.tapped);
        run().weapons.clear();
        run().effects.set("max_weapon_tier", c.max_tier);
        game::NewItemPopup* popup = tap(c.held, c.tapped);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->combine_free_button()->is_visible());
        EXPECT_FALSE(popup->combine_button()->is_visible());
        EXPECT_TRUE(popup->discard_button()->is_visible());
        EXPECT_TRUE(popup->ad_discard_button()->is_visible());
        // Closes the popup so that the next case's lookup by name finds its own.
        popup->_on_CancelButton_pressed();
        step();
    }
}

TEST_F(ShopItemPopupTest, RecyclingPaysTheValueOnItsCaptionAndTheAdDoublesIt) {
    pass_shop_steps_but_lock();
    run().current_wave = 4;
    // Starting from nothing, the bolts afterwards are exactly what recycling paid.
    run().gold = 0;
    game::NewItemPopup* popup = tap({"nailer_2", "rivet_gun_1"}, "nailer_2");
    ASSERT_NE(popup, nullptr);
    // The value depends on the wave, so the 4 here must match current_wave above.
    const int64_t value =
        get<game::ItemService>().get_recycling_value(4, weapon("nailer_2")->value);
    // With a value of zero the doubled payment could not be told from the plain one.
    ASSERT_GT(value, 0);
    EXPECT_EQ(popup->discard_caption()->get_text(), "Recycle (+" + std::to_string(value) + ")");
    EXPECT_EQ(popup->ad_discard_caption()->get_text(),
              "Recycle (+" + std::to_string(2 * value) + ")");
    popup->_on_DiscardButton_pressed();
    step();
    EXPECT_EQ(run().gold, value);
    EXPECT_EQ(count_held("nailer_2"), 0);
    EXPECT_EQ(shop()->weapons_container()->get_weapon_items().size(), 1U);

    run().gold = 0;
    // Nothing is added this time: the shop reopens with the rivet gun left from the first half.
    popup = tap({}, "rivet_gun_1");
    ASSERT_NE(popup, nullptr);
    const int64_t rivet =
        get<game::ItemService>().get_recycling_value(4, weapon("rivet_gun_1")->value);
    // A paid ad of another placement changes nothing.
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::ITEM_REFRESH), true);
    EXPECT_EQ(count_held("rivet_gun_1"), 1);
    popup->_on_AdDiscardButton_pressed();
    // Six steps let the ad run through and report its reward before the bolts are read.
    step(6);
    EXPECT_EQ(run().gold, 2 * rivet);
    EXPECT_TRUE(run().weapons.empty());
    EXPECT_EQ(root()->get_node_or_null("NewItemPopup"), nullptr);
}

TEST_F(ShopItemPopupTest, AnItemShowsItsCardAndCancelOnly) {
    pass_shop_steps_but_lock();
    // Made for the test, so the result does not hang on a catalogue item.
    run().add_item(test_support::make_item("gear"));
    open_shop();
    auto cells = shop()->items_container()->elements()->get_items();
    ASSERT_FALSE(cells.empty());
    cells[0]->pressed.emit();
    step();
    auto* popup = dynamic_cast<game::NewItemPopup*>(root()->get_node_or_null("NewItemPopup"));
    ASSERT_NE(popup, nullptr);
    // An item can be neither combined nor recycled, so all four action buttons stay hidden.
    for (game::MyMenuButton* b : {popup->combine_free_button(), popup->combine_button(),
                                  popup->discard_button(), popup->ad_discard_button()}) {
        EXPECT_FALSE(b->is_visible()) << b->get_name();
    }
    EXPECT_TRUE(popup->cancel_button()->is_visible());
    EXPECT_FALSE(popup->synergies()->is_visible());
}

}  // namespace
