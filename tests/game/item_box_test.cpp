// The item box at a wave's end and the gold challenge's start picks: which buttons a box offers
// by its item's tier, what recycling pays, the ad reroll, and one answer per box or pick.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/ui/label.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/UINew/panel_start_items.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/item_service.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/shop/shop_item.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using test_support::SignalSpy;
using Item = std::shared_ptr<game::ItemData>;

// Puts one box on a UI layer and drives it as a player would: a test hands it an item with
// set_item_data, calls a button's handler, steps frames where an advert has to finish, then reads
// the buttons, the item or the signals. The box is reused from case to case within a test, so a
// new item must also undo the state the previous one left.
class ItemBox : public test_support::GameTest {
protected:
    ItemBox() {
        layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("UI", 1));
        box_ = layer_->add_child(std::make_unique<game::NewItemBoxUI>());
        // The recycling value depends on the wave, so the wave is fixed before value_of is asked
        // for an expected sum.
        run().current_wave = 4;
        step();
    }
    // Takes the first match in catalogue order, skipping items worth nothing, and gives null when
    // the tier has none.
    Item of_tier(game::Tier tier) {
        for (const Item& item : get<game::ItemService>().items) {
            if (item->tier == tier && item->value > 0) return item;
        }
        return nullptr;
    }
    // Asks the service for the value, so the tests check what the button shows and not the
    // recycling formula itself.
    int64_t value_of(const Item& item) {
        return get<game::ItemService>().get_recycling_value(run().current_wave, item->value);
    }
    // Both pointers only observe: add_child took ownership of the nodes.
    engine::CanvasLayer* layer_ = nullptr;
    game::NewItemBoxUI* box_ = nullptr;
};

TEST_F(ItemBox, ABoxBelowRareOffersTheAdRerollAndFromRareTheDoubleRecycle) {
    struct Case {
        game::Tier tier;
        bool reroll;
    };
    for (const Case& c : {Case{game::Tier::COMMON, true}, Case{game::Tier::UNCOMMON, true},
                          Case{game::Tier::RARE, false}, Case{game::Tier::LEGENDARY, false}}) {
        SCOPED_TRACE(static_cast<int>(c.tier));
        const Item item = of_tier(c.tier);
        ASSERT_NE(item, nullptr);
        box_->set_item_data(item);
        EXPECT_TRUE(box_->is_visible());
        EXPECT_TRUE(box_->take_button()->is_visible());
        EXPECT_TRUE(box_->discard_button()->is_visible());
        EXPECT_EQ(box_->ad_reroll_button()->is_visible(), c.reroll);
        EXPECT_EQ(box_->ad_discard_button()->is_visible(), !c.reroll);
        const std::string v = std::to_string(value_of(item));
        const std::string v2 = std::to_string(2 * value_of(item));
        // Both labels are checked for every tier, including the one on the hidden button. For a
        // recycling value of 10 they read "Recycle (+10)" and "Recycle (+20)".
        EXPECT_EQ(box_->discard_button()->get_text(), "Recycle (+" + v + ")");
        EXPECT_EQ(box_->ad_discard_button()->get_text(), "Recycle (+" + v2 + ")");
    }
}

TEST_F(ItemBox, TheAdRerollBringsARareOrBetterItemWithTheDoubleRecycleOnly) {
    box_->set_item_data(of_tier(game::Tier::COMMON));
    box_->_on_AdRerollButton_pressed();
    // The advert's result arrives some frames after the press, so the item is read only after
    // these steps.
    step(6);
    ASSERT_NE(box_->item_data, nullptr);
    EXPECT_GE(box_->item_data->tier, game::Tier::RARE);
    EXPECT_FALSE(box_->ad_reroll_button()->is_visible());
    EXPECT_TRUE(box_->ad_discard_button()->is_visible());
    EXPECT_EQ(box_->ad_discard_button()->get_text(),
              "Recycle (+" + std::to_string(2 * value_of(box_->item_data)) + ")");
    // The reroll's late result for the box changes nothing more.
    const Item rerolled = box_->item_data;
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::AD_ITEM_BOX_REROLL), true);
    // This compares pointers, so even another item of the same tier would fail here.
    EXPECT_EQ(box_->item_data, rerolled);
}

TEST_F(ItemBox, EachBoxEndsWithOneAnswerAndItsProcessedSignal) {
    enum class End { TAKE, RECYCLE, AD_RECYCLE };
    struct Case {
        const char* name;
        End end;
        game::Tier tier;
    };
    for (const Case& c : {Case{"take", End::TAKE, game::Tier::COMMON},
                          Case{"recycle", End::RECYCLE, game::Tier::COMMON},
                          Case{"double recycle", End::AD_RECYCLE, game::Tier::RARE}}) {
        SCOPED_TRACE(c.name);
        const Item item = of_tier(c.tier);
        // The spies are made anew for each case, so their counts start at zero although the box is
        // the same.
        SignalSpy<Item> taken(box_->item_take_button_pressed);
        SignalSpy<Item> recycled(box_->item_discard_button_pressed);
        SignalSpy<Item, int64_t> doubled(box_->item_ad_discard_button_pressed);
        SignalSpy<> processed(box_->item_box_processed);
        box_->set_item_data(item);
        switch (c.end) {
            case End::TAKE:
                box_->_on_TakeButton_pressed();
                // The second press stands for a double click and must not give a second answer.
                box_->_on_TakeButton_pressed();
                break;
            case End::RECYCLE:
                box_->_on_DiscardButton_pressed();
                box_->_on_DiscardButton_pressed();
                break;
            case End::AD_RECYCLE:
                box_->_on_AdDiscardButton_pressed();
                EXPECT_TRUE(processed.empty());  // the advert pays a few frames later
                step(6);
                break;
        }
        // Whatever comes after the box's end belongs to no box.
        get<game::AdManager>().ad_event.emit(std::string(game::AdManager::CHEST_SELL_DOUBLE), true);
        // The box has ended by now in all three cases, so this press must not add a take to a
        // recycle either.
        box_->_on_TakeButton_pressed();
        EXPECT_EQ(processed.count(), 1u);
        // One answer across the three signals together; the checks below tell which kind it was.
        EXPECT_EQ(taken.count() + recycled.count() + doubled.count(), 1u);
        EXPECT_EQ(taken.count(), c.end == End::TAKE ? 1u : 0u);
        if (c.end == End::AD_RECYCLE) {
            ASSERT_EQ(doubled.count(), 1u);
            // The second argument of the signal is the factor for the recycling value.
            EXPECT_EQ(std::get<1>(doubled.last()), 2);
        }
        EXPECT_FALSE(box_->is_visible());
    }
}

TEST_F(ItemBox, AStartPickAddsTheChosenItemAndAnswersOnce) {
    auto* picks = layer_->add_child(std::make_unique<game::PanelStartItems>());
    step();
    for (int64_t wave = 10; wave < 20; ++wave) {
        SCOPED_TRACE(wave);
        picks->show_item_options(wave);
        const std::vector<game::ShopItem*> cards = picks->visible_cards();
        ASSERT_EQ(cards.size(), 3u);
        // A reference into the panel's own list, so it may be used only before the pick below,
        // which shortens that list.
        const auto& first = picks->_shop_items.front().item;
        // The first offer's tier decides the card size for the whole panel.
        EXPECT_EQ(picks->shows_large_cards(), first->tier >= game::Tier::RARE);
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->item_data, picks->_shop_items[i].item);
            EXPECT_TRUE(cards[i]->choose_button()->is_visible());
        }
        SignalSpy<std::shared_ptr<game::ItemParentData>> chosen(picks->item_choose);
        const size_t held = run().items.size();
        // Copied before the press, so the comparison does not depend on what the card holds
        // afterwards.
        const auto pick = cards[2]->item_data;
        cards[2]->choose_button()->pressed.emit();
        // A press on another card after the pick must neither emit again nor add a second item.
        cards[0]->choose_button()->pressed.emit();
        ASSERT_EQ(chosen.count(), 1u);
        EXPECT_EQ(chosen.last(), pick);
        EXPECT_EQ(run().items.size(), held + 1);
        // The chosen offer has left the list of three; the two that were not taken remain.
        EXPECT_EQ(picks->_shop_items.size(), 2u);
        EXPECT_FALSE(picks->is_visible());
    }
}

}  // namespace
