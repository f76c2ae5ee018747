// The between-wave shop: prices, rerolls and their surcharges, buying and placing weapons,
// the tier cap of the combines, leaving, and the buying hint of the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "game/assets/ui_res/ui_ad_weapon_upgrade/ui_ad_weapon_upgrade.h"
#include "game/assets/ui_widget/inventory_element.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/main/run_scene.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/panel_tutorial.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/menus/global/price_buttons.h"
#include "game/ui/menus/ingame/inventory_panels.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/shop/gold_label.h"
#include "support/shop_fixture.h"

namespace {

using test_support::make_item;

// Sets up the run's wave, bolts, effects and weapons, opens the shop and then works its cards and
// buttons, either through their signals or by calling the handlers. Run state has to be set before
// open_shop(), which draws the offers and the reroll price from it. put_on_sale() replaces the
// drawn offers with known ones, and card(i) counts from zero. step() lets deferred work such as
// purchases and scene changes happen, and play() lets timed appearances finish. The last tests lay
// the shop out at 1080 by 1920 and measure its rectangles.
class ShopTest : public test_support::ShopTest {};

// Gives an item a chosen base value and an id made from it, so price tests do not depend on the
// catalogue.
std::shared_ptr<game::ItemData> part(int64_t base) {
    auto item = make_item("part_" + std::to_string(base));
    item->value = base;
    return item;
}

TEST_F(ShopTest, AnOffersPriceIsItsValueAtItsWaveAndUnderThePayWithHealthRuleATwentieth) {
    struct Case {
        int64_t base;
        int64_t wave;
        bool hp_shop;
        int64_t price;
    };
    open_shop();
    // The first three prices fit value + wave + a tenth of value times wave: 30 at wave 5 is 30 +
    // 5 + 15 = 50. Under hp_shop that 50 is divided by 20, and 2.5 rounds up to 3.
    for (const Case& c : {Case{10, 1, false, 12}, Case{30, 5, false, 50}, Case{100, 20, false, 320},
                          Case{30, 5, true, 3}}) {
        SCOPED_TRACE(c.base);
        // Must come before set_shop_item, which works out the price under the rule then in force.
        run().effects.set("hp_shop", c.hp_shop ? 1 : 0);
        card(0)->set_shop_item(part(c.base), c.wave);
        EXPECT_EQ(card(0)->value, c.price);
    }
    // Under the rule the label still shows bolts.
    run().add_gold(5);
    EXPECT_EQ(shop()->gold_label()->get_text(), std::to_string(run().gold));
}

TEST_F(ShopTest, TheOpeningRerollPriceGrowsWithTheWave) {
    // The figures fit the wave plus half of it, dropping fractions but adding at least 1: wave 1
    // gives 1 + 1, wave 5 gives 5 + 2, wave 6 gives 6 + 3.
    const std::vector<int64_t> expected = {2, 3, 4, 6, 7, 9};
    for (size_t i = 0; i < expected.size(); ++i) {
        run().current_wave = static_cast<int64_t>(i) + 1;
        run().gold = 1000;
        open_shop();
        EXPECT_EQ(shop()->_reroll_price, expected[i]) << "wave " << i + 1;
        // _reroll_price is the base and _used_reroll_price what a press charges; they agree here
        // as no card is locked and no free reroll is held.
        EXPECT_EQ(shop()->_used_reroll_price, expected[i]) << "wave " << i + 1;
    }
}

TEST_F(ShopTest, EachRerollChargesItsPriceAndRaisesTheNext) {
    struct Case {
        int64_t wave;
        std::vector<int64_t> prices;
    };
    // The step is constant within a visit and grows with the wave: 1 at wave 3, 2 at wave 5 and 5
    // at wave 10, half the wave without its fraction.
    for (const Case& c :
         {Case{3, {4, 5, 6, 7}}, Case{5, {7, 9, 11, 13}}, Case{10, {15, 20, 25, 30}}}) {
        SCOPED_TRACE(c.wave);
        run().current_wave = c.wave;
        // Covers the dearest sequence, 15 + 20 + 25 + 30 = 90, so no reroll falls back on the free
        // refresh.
        run().gold = 1000;
        // Opening again starts the price over for the new wave.
        open_shop();
        for (int64_t price : c.prices) {
            EXPECT_EQ(shop()->_used_reroll_price, price);
            const int64_t before = run().gold;
            shop()->_on_RerollButton_pressed();
            EXPECT_EQ(before - run().gold, price);
        }
    }
}

TEST_F(ShopTest, EachLockedCardAddsAFifthToTheRerollPrice) {
    struct Case {
        int64_t price;
        std::vector<int64_t> with_locks;  // 0, 1, 2 cards locked
    };
    run().gold = 1000;
    // Fractions are dropped: a base of 7 gives 8.4 with one lock and 9.8 with two, charged as 8
    // and 9.
    for (const Case& c : {Case{10, {10, 12, 14}}, Case{7, {7, 8, 9}}}) {
        SCOPED_TRACE(c.price);
        open_shop();
        shop()->_reroll_price = c.price;
        // Writing _reroll_price alone does not touch the charged price, which has to be worked out
        // again.
        shop()->refresh_reroll_price();
        EXPECT_EQ(shop()->_used_reroll_price, c.with_locks[0]);
        // set_pressed runs the button's toggle handler, so the price follows without another
        // refresh.
        card(0)->lock_button()->set_pressed(true);
        EXPECT_EQ(shop()->_used_reroll_price, c.with_locks[1]);
        card(1)->lock_button()->set_pressed(true);
        EXPECT_EQ(shop()->_used_reroll_price, c.with_locks[2]);
        EXPECT_EQ(run().locked_shop_items.size(), 2U);
        // Buying a locked card releases its lock and its surcharge.
        run().gold = 1000;
        pass_steps({Tutorial::SHOP_BUY});
        card(1)->_on_BuyButton_pressed();
        EXPECT_EQ(run().locked_shop_items.size(), 1U);
        EXPECT_EQ(shop()->_used_reroll_price, c.with_locks[1]);
        // An offer still locked here would be carried into the next case's visit.
        run().locked_shop_items.clear();
    }
}

TEST_F(ShopTest, ARerollTheBoltsDoNotCoverIsFreeOncePerVisitAndSellsItsNewOffersForAnAd) {
    run().current_wave = 3;
    run().shop_free_refresh_count = 1;
    open_shop();
    shop()->_reroll_price = 10;
    card(0)->lock_button()->set_pressed(true);
    // Eleven covers the base of 10 but not the 12 charged with one lock, so the surcharged price
    // decides whether the free refresh is offered.
    run().gold = 11;
    shop()->refresh_reroll_price();
    EXPECT_EQ(shop()->reroll_button()->label()->get_text(), "Free");
    // Keeps the offer itself, to show that the reroll passes the locked card over.
    const auto kept = card(0)->item_data;

    shop()->_on_RerollButton_pressed();
    EXPECT_EQ(run().gold, 11);
    EXPECT_EQ(run().shop_free_refresh_count, 0);
    // The locked offer keeps the ordinary rule and its lock.
    EXPECT_EQ(card(0)->item_data, kept);
    EXPECT_FALSE(card(0)->is_force_ad());
    EXPECT_TRUE(card(0)->lock_button()->is_visible());
    // The two cards that were not locked hold new offers, to be had for an ad instead of bolts,
    // and these cannot be locked.
    for (size_t i : {1U, 2U}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(card(i)->is_force_ad());
        EXPECT_TRUE(card(i)->ad_container()->is_visible());
        EXPECT_FALSE(card(i)->buy_button()->is_visible_in_tree());
        EXPECT_FALSE(card(i)->lock_button()->is_visible());
    }
    // The free refresh is spent: a reroll the bolts do not cover does nothing.
    EXPECT_GT(shop()->_used_reroll_price, run().gold);
    // A copy, not a reference, or the comparison below would hold the list against itself.
    const auto offers = shop()->_shop_items;
    shop()->_on_RerollButton_pressed();
    EXPECT_EQ(run().gold, 11);
    EXPECT_EQ(shop()->_shop_items.size(), offers.size());
    EXPECT_EQ(shop()->_shop_items[1].item, offers[1].item);
}

TEST_F(ShopTest, AFreeRerollOfTheRunsEffectsComesFirstThenThePricesGoOn) {
    run().current_wave = 4;
    run().gold = 100;
    run().effects.set("free_rerolls", 1);
    open_shop();
    // With a free reroll in hand the charged price is zero although the base is not.
    EXPECT_EQ(shop()->_used_reroll_price, 0);
    shop()->_on_RerollButton_pressed();
    EXPECT_EQ(run().gold, 100);
    EXPECT_TRUE(card(0)->is_force_ad());
    // Six is wave 4's opening price, so the free reroll did not move the price up a step.
    EXPECT_EQ(shop()->_used_reroll_price, 6);
}

TEST_F(ShopTest, WithEverySlotTakenOnlyACopyOfAHeldWeaponIsBoughtAndItCombinesAtOnce) {
    pass_shop_steps_but_lock();
    // Six weapons fill the six slots. The nailer_1 pair stays as it is, since add_weapon by itself
    // does not combine.
    for (const char* id :
         {"rivet_gun_1", "nailer_1", "nailer_1", "nailer_2", "nailer_3", "shock_rod_1"}) {
        run().add_weapon(weapon(id));
    }
    run().gold = 1000;
    open_shop();
    // The number beside each weapon is the wave its price is reckoned at.
    put_on_sale({{weapon("rivet_gun_1"), 1}, {weapon("bolt_thrower_2"), 1}});
    EXPECT_EQ(shop()->weapons_container()->label()->get_text(), "Weapons (6/6)");

    card(1)->_on_BuyButton_pressed();
    EXPECT_EQ(run().gold, 1000);
    // A refused card stays on sale.
    EXPECT_TRUE(card(1)->active);
    EXPECT_EQ(toast(), "No free weapon slot: recycle a weapon first");

    step(4);  // past the purchase guard
    // Read before buying, while the card still carries this offer.
    const int64_t price = card(0)->value;
    card(0)->_on_BuyButton_pressed();
    EXPECT_EQ(run().gold, 1000 - price);
    // Six held plus one bought, less the one used up by the combine, is six again.
    EXPECT_EQ(run().weapons.size(), 6U);
    EXPECT_EQ(count_held("rivet_gun_1"), 0);
    EXPECT_EQ(count_held("rivet_gun_2"), 1);
    EXPECT_EQ(shop()->weapons_container()->get_weapon_items().size(), 6U);
}

TEST_F(ShopTest, TheWeaponCheckKeepsToTheRunsTierLimits) {
    struct Case {
        bool full;
        double max_tier;
        const char* offer;
        bool bought;
        bool toast;
    };
    // A full set buys a held copy only when its next tier is within the cap; with room, a
    // weapon above the cap is refused without a word.
    for (const Case& c :
         {Case{true, 1, "nailer_2", false, true}, Case{true, 2, "nailer_2", true, false},
          Case{false, 0, "nailer_2", false, false}, Case{false, 1, "nailer_2", true, false}}) {
        SCOPED_TRACE(std::string(c.offer) + " cap " + std::to_string(c.max_tier));
        run().weapons.clear();
        // One slot with one weapon held makes a full set; six leave room.
        run().effects.set("weapon_slot", c.full ? 1 : 6);
        run().add_weapon(weapon("nailer_2"));
        run().effects.set("max_weapon_tier", c.max_tier);
        run().gold = 1000;
        open_shop();
        // Clears the UI before the press, so that a toast from the previous case is not read as
        // this one's.
        get<game::UI>().close_all();
        put_on_sale({{weapon(c.offer), 1}});
        // The only offer bought, the row refills itself: the bolts tell.
        card(0)->_on_BuyButton_pressed();
        EXPECT_EQ(run().gold < 1000, c.bought);
        EXPECT_EQ(!toast().empty(), c.toast);
    }
}

TEST_F(ShopTest, ABoughtSecondCopyCombinesWithinTheTierCapAndOffersTheAdTierUpEveryOtherTime) {
    struct Case {
        double max_tier;
        int64_t combine_ads_left;
        bool panel;
        const char* held_after;  // with the ad watched
        int copies;
    };
    pass_steps({Tutorial::SHOP_BUY, Tutorial::SHOP_COMBINE1, Tutorial::SHOP_COMBINE2,
                Tutorial::SHOP_COMBINE3, Tutorial::SHOP_LOCK});
    // The panel needs room for two tiers and an ad left. A cap of 1 allows rivet_gun_2 but not
    // rivet_gun_3, so the pair combines without the panel, as it also does with no ads left. A cap
    // of 0 forbids even the first combine, and both copies stay.
    for (const Case& c :
         {Case{99, 999, true, "rivet_gun_3", 1}, Case{1, 999, false, "rivet_gun_2", 1},
          Case{0, 999, false, "rivet_gun_1", 2}, Case{99, 0, false, "rivet_gun_2", 1}}) {
        SCOPED_TRACE(std::to_string(c.max_tier) + " / " + std::to_string(c.combine_ads_left));
        run().weapons.clear();
        run().add_weapon(weapon("rivet_gun_1"));
        run().effects.set("max_weapon_tier", c.max_tier);
        run().combine_ad_count = c.combine_ads_left;
        // The offer comes on even counts, so without this reset the outcome would depend on the
        // case before.
        get<game::CustomData>().autocombine_offers_count.set_value(0);
        run().gold = 1000;
        open_shop();
        put_on_sale({{weapon("rivet_gun_1"), 1}});
        card(0)->_on_BuyButton_pressed();
        step();
        auto* panel =
            get<game::UI>().get_ui_as<game::UiAdWeaponUpgrade>(game::UiAdWeaponUpgrade::NAME);
        ASSERT_EQ(panel != nullptr, c.panel);
        if (panel) {
            EXPECT_EQ(count_held("rivet_gun_1"), 2);  // waiting for the answer
            // Watching the ad lifts the pair two tiers at once, from two rivet_gun_1 to one
            // rivet_gun_3.
            panel->_on_AdButton_pressed();
            // The ad has to finish and pay before the combine happens.
            step(6);
            EXPECT_EQ(run().combine_ad_count, c.combine_ads_left - 1);
        }
        EXPECT_EQ(count_held(c.held_after), c.copies);
        EXPECT_EQ(run().weapons.size(), static_cast<size_t>(c.copies));
        // The shop's cells must follow the run's list, not merely the list be right.
        EXPECT_EQ(shop()->weapons_container()->get_weapon_items().size(),
                  static_cast<size_t>(c.copies));
    }
}

TEST_F(ShopTest, TheAdTierUpRefusedLeavesBothCopiesAndIsNotOfferedTheNextTime) {
    pass_steps({Tutorial::SHOP_BUY, Tutorial::SHOP_COMBINE1, Tutorial::SHOP_COMBINE2,
                Tutorial::SHOP_COMBINE3, Tutorial::SHOP_LOCK});
    get<game::CustomData>().autocombine_offers_count.set_value(0);
    run().add_weapon(weapon("rivet_gun_1"));
    run().gold = 1000;
    open_shop();
    // Both nailers go on sale now, so the second half needs no new offers after the counter has
    // moved.
    put_on_sale({{weapon("rivet_gun_1"), 1}, {weapon("nailer_1"), 1}, {weapon("nailer_1"), 1}});
    card(0)->_on_BuyButton_pressed();
    step();
    auto* panel = get<game::UI>().get_ui_as<game::UiAdWeaponUpgrade>(game::UiAdWeaponUpgrade::NAME);
    ASSERT_NE(panel, nullptr);
    // Refuses through the close widget's event, the other way out besides the ad button.
    panel->close_widget()->close_event.emit(game::UiAdWeaponUpgrade::NAME);
    step(2);
    // A refusal does not fall back on the ordinary combine: neither copy is used up.
    EXPECT_EQ(count_held("rivet_gun_1"), 2);
    EXPECT_EQ(get<game::UI>().get_ui(game::UiAdWeaponUpgrade::NAME), nullptr);
    // A bought copy of the nailer: the counter is odd now, nothing is offered, both stay.
    step(4);
    card(1)->_on_BuyButton_pressed();
    step(4);
    card(2)->_on_BuyButton_pressed();
    step();
    EXPECT_EQ(get<game::UI>().get_ui(game::UiAdWeaponUpgrade::NAME), nullptr);
    // On an odd turn the pair is left alone altogether, unlike the capped and ad-less cases of the
    // test above, which combine without asking.
    EXPECT_EQ(count_held("nailer_1"), 2);
}

TEST_F(ShopTest, TheAdRerollShowsFromWaveFiveOncePerVisitAndBringsARareOffer) {
    pass_steps({Tutorial::SHOP_BUY});
    run().current_wave = 4;
    open_shop();
    // Long enough for the button to have appeared if it were due, so its absence means something.
    play(0.6);
    EXPECT_FALSE(shop()->ad_reroll_button()->is_visible());
    run().current_wave = 5;
    open_shop();
    // At wave 5 the button is still hidden right after opening; it appears with a delay.
    EXPECT_FALSE(shop()->ad_reroll_button()->is_visible());
    play(0.6);
    ASSERT_TRUE(shop()->ad_reroll_button()->is_visible());
    // Kept to show that the ad reroll neither counts as a reroll nor raises the price.
    const int64_t price = shop()->_reroll_price;
    shop()->ad_reroll_button()->pressed.emit();
    step(6);
    EXPECT_FALSE(shop()->ad_reroll_button()->is_visible());
    EXPECT_EQ(shop()->_reroll_count, 0);
    EXPECT_EQ(shop()->_reroll_price, price);
    ASSERT_EQ(shop()->_shop_items.size(), 3U);
    // Counts offers of RARE or any higher tier; one among the three is enough.
    const auto rare =
        std::count_if(shop()->_shop_items.begin(), shop()->_shop_items.end(),
                      [](const game::ShopOffer& o) { return o.item->tier >= game::Tier::RARE; });
    EXPECT_GE(rare, 1);
}

TEST_F(ShopTest, GoSavesTheVisitAndPlaysTheNextWaveOnceHoweverOftenItIsPressed) {
    run().current_wave = 2;
    open_shop();
    // Read before Go is pressed, to compare with what the save holds.
    const size_t on_sale = shop()->_shop_items.size();
    shop()->go_button()->pressed.emit();
    // Pressed again with no step between, before the scene has changed; a second advance would
    // make the wave 4.
    shop()->go_button()->pressed.emit();
    EXPECT_EQ(run().current_wave, 3);
    const engine::Dictionary& state = get<game::ProgressData>().current_run_state;
    // The save keeps the visit's own wave, 2, although the run has already moved to 3.
    EXPECT_EQ(state.get("current_wave").to_int(), 2);
    EXPECT_EQ(state.get("shop_items").as_array().size(), on_sale);
    // The scene change happens on the next step, not inside the press.
    step();
    EXPECT_EQ(scene_path(), game::RunScene::PATH);
    EXPECT_EQ(run().current_wave, 3);
}

TEST_F(ShopTest, LockedOffersComeBackFirstAtTheNextVisitUnlockedAndAtTheirOwnPrice) {
    pass_steps({Tutorial::SHOP_BUY});
    run().current_wave = 2;
    open_shop();
    card(0)->lock_button()->set_pressed(true);
    card(2)->lock_button()->set_pressed(true);
    // Copied now, because the next opening gives the cards new offers.
    const auto first = card(0)->offer();
    const auto second = card(2)->offer();
    run().current_wave = 6;
    open_shop();
    // Coming back uses the locks up; an offer wanted for yet another visit has to be locked again.
    EXPECT_TRUE(run().locked_shop_items.empty());
    ASSERT_EQ(shop()->_shop_items.size(), 3U);
    // Cards 0 and 2 were locked, and their offers return in that order on cards 0 and 1, closing
    // the gap.
    EXPECT_EQ(card(0)->item_data, first.item);
    EXPECT_EQ(card(1)->item_data, second.item);
    // The returned offer is still priced at wave 2, while the newly drawn third card is priced at
    // wave 6.
    EXPECT_EQ(card(0)->wave_value, 2);
    EXPECT_EQ(card(2)->wave_value, 6);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(card(i)->locked) << i;
}

TEST_F(ShopTest, APlayerBuysWhatTheBoltsCoverThroughTheButtonsAndGoesOnToTheNextWave) {
    pass_shop_steps_but_lock();
    run().current_wave = 1;
    run().gold = 60;
    open_shop();
    game::PanelShop* visit = shop();
    // Six rounds bound the loop, since a row bought empty refills and could keep it going while
    // the bolts last.
    for (int round = 0; round < 6; ++round) {
        bool bought = false;
        for (int i = 1; i <= 3; ++i) {
            // Buttons are reached by their node paths, so a renamed or moved node in the scene
            // fails here. The card nodes are numbered from 1.
            auto* buy = dynamic_cast<game::ButtonWithIcon*>(
                visit->get_node_or_null("Content/ShopItemsContainer/ShopItem" + std::to_string(i) +
                                        "/BuyContainer/BuyButton"));
            ASSERT_NE(buy, nullptr);
            // Two levels up from the button, past BuyContainer, stands the card.
            auto* card_node = dynamic_cast<game::ShopItem*>(buy->get_parent()->get_parent());
            // Passes over cards already sold, buttons that are hidden and prices above the bolts
            // left.
            if (!card_node->active || !buy->is_visible_in_tree() || buy->value() > run().gold)
                continue;
            const int64_t before = run().gold;
            // Taken before the press, as the button may show another price afterwards.
            const int64_t price = buy->value();
            buy->pressed.emit();
            EXPECT_EQ(run().gold, before - price);
            bought = true;
            // Waits out the purchase guard; otherwise the next press could be ignored.
            step(4);
        }
        // A whole round without a purchase means that nothing left can be bought.
        if (!bought) break;
    }
    EXPECT_FALSE(run().items.empty() && run().weapons.empty());
    auto* go = dynamic_cast<game::MyMenuButton*>(visit->get_node_or_null("Content/GoButton"));
    ASSERT_NE(go, nullptr);
    go->pressed.emit();
    step();
    EXPECT_EQ(scene_path(), game::RunScene::PATH);
    EXPECT_EQ(run().current_wave, 2);
}

TEST_F(ShopTest, BuyingTheLastCardRefillsTheRowForNothingAndRaisesTheRerollPrice) {
    pass_shop_steps_but_lock();
    run().current_wave = 3;
    run().gold = 1000;
    open_shop();
    // With a single offer on sale, buying it empties the row at once.
    put_on_sale({{part(1), 1}});
    // Taken before the purchase, because the refill changes it.
    const int64_t before_refill = shop()->_reroll_price;
    const int64_t price = card(0)->value;
    card(0)->_on_BuyButton_pressed();
    // Just the offer's price is gone, so the refill itself cost nothing.
    EXPECT_EQ(run().gold, 1000 - price);
    EXPECT_EQ(shop()->_shop_items.size(), 3U);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(card(i)->active) << i;
    // The refill moves the price on as one reroll would, although it is free.
    EXPECT_EQ(shop()->_reroll_price, game::ItemService::get_reroll_price(3, before_refill));
}

TEST_F(ShopTest, ATappedBuyingHintBuysTheFirstOfferAndCompletesItsStep) {
    run().gold = 1000;
    open_shop();
    auto& tutorials = get<Tutorial>();
    ASSERT_EQ(tutorials.panels.size(), 1U);
    // A handle notices when its object is gone, which a plain pointer could not tell at the check
    // below.
    engine::Handle<game::PanelTutorial> hint(tutorials.panels.front());
    // Gives the hint time to come up before it is tapped.
    play(0.3);
    const int64_t price = card(0)->value;
    // The tap goes to the hint, not to the card, and still has to buy card 0.
    hint->_on_TextureButton_pressed();
    play(0.1);
    EXPECT_TRUE(tutorials.is_complete_tutorial(Tutorial::SHOP_BUY));
    EXPECT_FALSE(card(0)->active);
    EXPECT_EQ(run().gold, 1000 - price);
    EXPECT_FALSE(hint.is_valid());
    // Completed, the hint is not asked for again.
    shop()->_on_RerollButton_pressed();
    play(0.3);
    EXPECT_TRUE(tutorials.panels.empty());
}

// Whether every word of the label's text fits its width at the size it is drawn with, so that
// its lines break only at blanks.
::testing::AssertionResult words_fit(engine::Label& label) {
    // Being a child of the label, the probe can take over its theme, so words are measured in the
    // same font.
    auto* probe = label.add_new<engine::Label>("Probe");
    // The drawn size may have been shrunk for this label, so it is set on the probe explicitly.
    probe->add_theme_font_size_override("font_size", label.get_theme_font_size());
    const std::string text = label.get_displayed_text();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    size_t start = 0;
    while (start < text.size()) {
        // The last word has no blank after it: find gives npos, and min turns that into the end of
        // the text. For "Bolt Thrower" the words are 0 to 4 and 5 to 12, then start is 13 and the
        // loop ends.
        const size_t end = std::min(text.find(' ', start), text.size());
        probe->set_text(text.substr(start, end - start));
        if (probe->measure_text().x > label.get_size().x) {
            // The loop goes on after a failure, so the message names the last word that is too
            // wide.
            result = ::testing::AssertionFailure()
                     << "\"" << probe->get_text() << "\" is wider than " << label.get_size().x;
        }
        start = end + 1;
    }
    // Reached on every path, as the loop does not return early, so no probe stays behind in the
    // card.
    label.remove_child(probe);
    return result;
}

// Whether the card's texts end within its body, that is none is cut at the card's bottom.
::testing::AssertionResult body_fits(game::ShopItem& card) {
    game::ItemDescription* description = card.description();
    const double bottom = description->scrolled_area()->get_global_rect().end().y;
    // The two texts are of different types, so both are cast to their common base to share one
    // list.
    for (engine::Control* text : {static_cast<engine::Control*>(description->get_effects()),
                                  static_cast<engine::Control*>(description->get_weapon_stats())}) {
        // A hidden text cannot be cut off, so its rectangle is not looked at.
        if (text->is_visible_in_tree() && text->get_global_rect().end().y > bottom) {
            return ::testing::AssertionFailure()
                   << text->get_name() << " ends at " << text->get_global_rect().end().y
                   << ", below the card's body at " << bottom;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ShopTest, ACardsNameBreaksOnlyBetweenWordsAndShrinksOnlyForAWordTooWide) {
    pass_steps({Tutorial::SHOP_BUY});
    // Set before the shop opens, so that its layout is made for this size from the start.
    eng().display().set_headless_size({1080, 1920});
    open_shop();
    const auto item = [this](const char* id) {
        return game::ItemService::get_element(get<game::ItemService>().items, id);
    };
    put_on_sale(
        {{weapon("wrench_1"), 1}, {item("item_magnet_strip"), 1}, {weapon("bolt_thrower_2"), 1}});
    // Sizes and line breaks settle over the next steps; measured sooner they could be the old
    // ones.
    step(2);
    for (size_t i = 0; i < 3; ++i) {
        engine::Label* name = card(i)->description()->name_label();
        SCOPED_TRACE(name->get_text());
        EXPECT_TRUE(words_fit(*name));
        // Names whose words fit keep the card's size.
        EXPECT_EQ(name->get_theme_font_size(), game::ItemDescription::NAME_FONT_SIZE);
    }
    EXPECT_EQ(card(0)->description()->name_label()->get_line_count(), 1);
    put_on_sale({{item("item_coffee_thermos"), 1}});
    step(2);
    // Here the name may be drawn smaller, so its words are held to the width and the font size is
    // left open.
    EXPECT_TRUE(words_fit(*card(0)->description()->name_label()));
}

TEST_F(ShopTest, EveryOfferOfTheCatalogueShowsItsWholeTextOnItsCard) {
    pass_steps({Tutorial::SHOP_BUY});
    for (const char* id :
         {"rivet_gun_1", "nailer_2", "shock_rod_3", "wrench_1", "rivet_gun_1", "nailer_2"}) {
        // An id the catalogue does not know is passed over.
        if (auto w = weapon(id)) run().add_weapon(w);
    }
    auto& catalogue = get<game::ItemService>();
    for (size_t i = 0; i < 12 && i < catalogue.items.size(); ++i)
        run().add_item(catalogue.items[i]);
    eng().display().set_headless_size({1080, 1920});
    run().current_wave = 12;
    open_shop();
    // Weapons and items go into one list of their common base type, so both kinds take the same
    // check.
    std::vector<std::shared_ptr<game::ItemParentData>> offers(catalogue.weapons.begin(),
                                                              catalogue.weapons.end());
    offers.insert(offers.end(), catalogue.items.begin(), catalogue.items.end());
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer->my_id);
        // The same offer fills all three cards and the middle one is measured, with neighbours of
        // equal content on both sides.
        put_on_sale({{offer, 12}, {offer, 12}, {offer, 12}});
        step(2);
        EXPECT_TRUE(body_fits(*card(1)));
        // However tall the cards grow, Go stays on the screen.
        EXPECT_LE(shop()->go_button()->get_global_rect().end().y, 1920);
    }
}

TEST_F(ShopTest, TheStatsButtonOpensTheStatsPanelEveryTimeItIsTapped) {
    pass_steps({Tutorial::SHOP_BUY});
    eng().display().set_headless_size({1080, 1920});
    open_shop();
    play(0.6);
    // Sends a real press and release at the control's centre, so anything lying over the button
    // would swallow the tap, which emitting the signal would not show.
    const auto tap = [this](engine::Control* control) {
        const engine::Vector2 at = control->get_global_rect().center();
        eng().input().push<engine::MouseButtonEvent>(engine::MouseButton::LEFT, true, at);
        eng().input().push<engine::MouseButtonEvent>(engine::MouseButton::LEFT, false, at);
        step();
    };
    engine::Control* panel = shop()->stats_panel();
    // Repeats the whole cycle, since a panel that opens once may still fail to open after it has
    // been closed.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        tap(shop()->stats_button());
        // Lets the opening finish; the scale checked below must have reached full size by then.
        play(0.5);
        ASSERT_TRUE(panel->is_visible());
        EXPECT_EQ(panel->get_scale(), engine::Vector2(1, 1));
        const engine::Rect2 shown = panel->get_global_rect();
        // The four checks keep the whole panel on the 1080 by 1920 screen, not just its corner.
        EXPECT_GE(shown.position.x, 0);
        EXPECT_GE(shown.position.y, 0);
        EXPECT_LE(shown.end().x, 1080);
        EXPECT_LE(shown.end().y, 1920);
        auto* close = dynamic_cast<engine::Control*>(panel->find_child("CloseBtn"));
        ASSERT_NE(close, nullptr);
        tap(close);
        play(0.1);
        EXPECT_FALSE(panel->is_visible());
    }
}

TEST_F(ShopTest, TheShopAtPhoneSize) {
    pass_shop_steps_but_lock();
    for (const char* id : {"rivet_gun_1", "rivet_gun_1", "nailer_2", "shock_rod_3"}) {
        if (auto w = weapon(id)) run().add_weapon(w);
    }
    for (const char* id : {"item_scrap_plate", "item_lucky_penny", "item_duct_tape"}) {
        if (auto i = game::ItemService::get_element(get<game::ItemService>().items, id))
            run().add_item(i);
    }
    run().current_wave = 5;
    run().gold = 48;
    eng().display().set_headless_size({1080, 1920});
    open_shop();
    // Also gives the ad reroll button, due at wave 5, the time it needs to appear.
    play(0.6);
    // One card is locked so that the layout is checked with a lock showing.
    card(1)->lock_button()->set_pressed(true);
    step(2);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(body_fits(*card(i))) << i;
    // The row and Go stand centred, with margins on both sides.
    const double left = card(0)->get_global_rect().position.x;
    // The right margin, the distance from the last card's edge to the screen's, so that it can be
    // compared with the left one.
    const double right = 1080 - card(2)->get_global_rect().end().x;
    EXPECT_GT(left, 10);
    // A pixel of difference is allowed, as centring may land on a fraction.
    EXPECT_NEAR(left, right, 1);
    for (size_t i = 0; i < 3; ++i) {
        // A buy button must not stick out past the row, give or take half a pixel of rounding.
        EXPECT_GE(card(i)->buy_button()->get_global_rect().position.x, left - 0.5) << i;
        EXPECT_LE(card(i)->buy_button()->get_global_rect().end().x, 1080 - right + 0.5) << i;
    }
    const engine::Rect2 go = shop()->go_button()->get_global_rect();
    EXPECT_NEAR(go.position.x, 1080 - go.end().x, 1);
    EXPECT_GT(go.position.x, 10);
    EXPECT_LE(go.end().y, 1920);
    EXPECT_TRUE(shop()->ad_reroll_button()->is_visible());
    const auto dir = std::filesystem::temp_directory_path() / "kelb-run-screens";
    // Succeeds as well when the directory is left from an earlier run.
    std::filesystem::create_directories(dir);
    // The test demands that the picture is written, and compares its content with nothing.
    ASSERT_EQ(eng().display().save_screenshot(tree(), (dir / "shop.png").string()),
              engine::Error::OK);
}

}  // namespace
