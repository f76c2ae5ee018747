// The run's inventories: grid order and stacking, reverse order, locked entries, removal and
// its focus, the focus manager's freeze, the hover popup's buttons and its place beside the
// cell at the screen's edges.
#include "game/ui/menus/ingame/inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_widget/inventory_element.h"
#include "game/singletons/item_service.h"
#include "game/ui/menus/global/focus_manager.h"
#include "game/ui/menus/ingame/inventory_panels.h"
#include "game/ui/menus/ingame/inventory_small_element.h"
#include "game/ui/menus/ingame/item_panel_ui.h"
#include "game/ui/menus/ingame/item_popup.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::InventoryElement;
using Items = std::vector<std::shared_ptr<game::ItemParentData>>;

// Builds the run's inventory panels on a canvas layer, fills them with made-up items and weapons,
// and checks the resulting cells. The first tests look at a grid alone: how entries become cells,
// in which order, and what removal does to the focus. FocusTest adds a popup and a focus manager,
// and sends the cells' own signals instead of moving a pointer. The last test goes from a small
// cell to the popup it opens under different scenes. Layout and focus settle over a frame, so a
// step comes before they are read.
class InventoryTest : public test_support::GameTest {
protected:
    InventoryTest() { layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1)); }
    game::InventoryContainer* add_panel() {
        return layer_->add_child(std::make_unique<game::InventoryContainer>());
    }
    // The ids come in cell order, and a cell without a resource gives an empty entry, so places in
    // the list still match places in the grid.
    std::vector<std::string> ids(game::Inventory* grid) {
        std::vector<std::string> out;
        for (auto* cell : grid->get_items()) out.push_back(cell->item ? cell->item->my_id : "");
        return out;
    }
    std::shared_ptr<game::WeaponData> weapon(const std::string& id,
                                             game::Tier tier = game::Tier::COMMON) {
        auto w = test_support::make_weapon(id, id);
        w->tier = tier;
        // The recycling check passes this same 20 to the item service, so the two numbers must
        // change together.
        w->value = 20;
        return w;
    }
    engine::CanvasLayer* layer_ = nullptr;
};

TEST_F(InventoryTest, ItemsStackIntoOneCellAndWeaponsTakeACellPerCopy) {
    auto* panel = add_panel();
    auto gear = test_support::make_item("gear");
    panel->set_data("Items", game::Category::ITEM, {gear, gear, gear});
    ASSERT_EQ(panel->elements()->get_items().size(), 1u);
    EXPECT_EQ(panel->elements()->get_items()[0]->number_label()->get_text(), "x3");
    EXPECT_EQ(panel->elements()->get_columns(), 8);

    auto* weapons = add_panel();
    auto saw = weapon("saw");
    // The same resource is passed three times here as well, so the category alone decides between
    // one stacked cell and three.
    weapons->set_data("Weapons", game::Category::WEAPON, {saw, saw, saw});
    EXPECT_EQ(weapons->elements()->get_items().size(), 3u);
}

TEST_F(InventoryTest, AReversedGridShowsTheListBackToFrontAndPutsLaterCellsFirst) {
    auto* panel = add_panel();
    panel->set_data(
        "Items", game::Category::ITEM,
        {test_support::make_item("a"), test_support::make_item("b"), test_support::make_item("c")},
        true);
    EXPECT_EQ(ids(panel->elements()), (std::vector<std::string>{"c", "b", "a"}));
    // With the grid reversed, a new purchase goes to the front, as if the list had become a, b, c,
    // d and were still read backwards.
    panel->elements()->on_item_bought(test_support::make_item("d"));
    panel->elements()->on_item_bought(weapon("saw"));  // another category: ignored
    EXPECT_EQ(ids(panel->elements()), (std::vector<std::string>{"d", "c", "b", "a"}));
    panel->elements()->set_elements({});  // an empty fill leaves the cells
    EXPECT_EQ(ids(panel->elements()).size(), 4u);
}

TEST_F(InventoryTest, ALockedEntryIsASpecialCellWithTheLockThatStillCarriesItsResource) {
    auto* panel = add_panel();
    auto locked = test_support::make_item("locked");
    locked->is_locked = true;
    test_support::SignalSpy added(panel->elements()->instance_added);
    panel->set_data("Items", game::Category::ITEM, {test_support::make_item("open"), locked});
    const auto cells = panel->elements()->get_items();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[1]->is_special);
    EXPECT_FALSE(cells[1]->is_random);
    EXPECT_EQ(cells[1]->item, locked);
    // Comparing the textures works because loading the same path again gives the same texture.
    EXPECT_EQ(cells[1]->icon()->get_texture(), eng().textures().load(game::Inventory::LOCKED_ICON));
    EXPECT_EQ(cells[1]->current_number, 0);
    // The spy was connected before the fill, yet two cells gave one signal, so its count is not
    // the number of cells.
    EXPECT_EQ(added.count(), 1u);
}

TEST_F(InventoryTest, RemovingCellsFocusesTheFirstLeftOrTellsThatNoneIsLeft) {
    auto* panel = add_panel();
    auto saw = weapon("saw");
    auto pipe = weapon("pipe");
    panel->set_data("Weapons", game::Category::WEAPON, {pipe, saw, saw, saw});
    step();
    // Removal goes by resource and takes as many copies as asked: two of the three saws go and the
    // pipe is untouched. Without a number, as further down, one goes.
    panel->elements()->remove_element(saw, 2);
    step();
    EXPECT_EQ(ids(panel->elements()), (std::vector<std::string>{"pipe", "saw"}));
    EXPECT_EQ(eng().gui().get_focus_owner(), panel->elements()->get_items()[0]);

    test_support::SignalSpy lost(panel->elements()->focus_lost);
    panel->elements()->remove_element(pipe);
    panel->elements()->remove_element(saw);
    EXPECT_TRUE(panel->elements()->get_items().empty());
    // The signal comes only when the last cell goes. Removing the pipe left a saw to take the
    // focus, so it gave none.
    EXPECT_EQ(lost.count(), 1u);
}

class FocusTest : public InventoryTest {
protected:
    // The focus manager is created but not set up here, because each test chooses its own
    // arguments for init or uses the popup without it. The items panel is moved down to 400 to
    // keep it clear of the weapons.
    FocusTest() {
        weapons_ = add_panel();
        items_ = add_panel();
        popup_ = layer_->add_child(std::make_unique<game::ItemPopup>());
        focus_ = layer_->add_child(std::make_unique<game::FocusManager>());
        weapons_->set_data("Weapons", game::Category::WEAPON,
                           {weapon("saw", game::Tier::RARE), weapon("pipe")});
        items_->set_data("Items", game::Category::ITEM, {test_support::make_item("gear")});
        items_->set_position({0, 400});
    }
    InventoryElement* cell(game::InventoryContainer* panel, size_t i) {
        return panel->elements()->get_items()[i];
    }
    game::InventoryContainer* weapons_ = nullptr;
    game::InventoryContainer* items_ = nullptr;
    game::ItemPopup* popup_ = nullptr;
    game::FocusManager* focus_ = nullptr;
};

TEST_F(FocusTest, APressedWeaponFreezesThePopupUntilTheFocusIsReset) {
    focus_->init(popup_, nullptr, weapons_, items_);
    step();
    cell(weapons_, 0)->mouse_entered.emit();
    EXPECT_TRUE(popup_->is_visible());
    EXPECT_EQ(popup_->item_displayed()->my_id, "saw");

    test_support::SignalSpy pressed(focus_->element_pressed);
    cell(weapons_, 0)->pressed.emit();
    EXPECT_EQ(pressed.count(), 1u);
    EXPECT_EQ(focus_->pressed(), cell(weapons_, 0));
    // Pressing moves the focus into the popup, onto its cancel button, so a player without a
    // pointer can answer it.
    EXPECT_EQ(eng().gui().get_focus_owner(), popup_->cancel_button());
    cell(weapons_, 1)->mouse_entered.emit();  // frozen: nothing changes
    cell(weapons_, 0)->mouse_exited.emit();
    EXPECT_EQ(popup_->item_displayed()->my_id, "saw");
    EXPECT_TRUE(popup_->is_visible());

    // Resetting hides the popup and also ends the freeze; without the second part the next hover
    // would still be ignored.
    focus_->reset_focus();
    EXPECT_FALSE(popup_->is_visible());
    cell(weapons_, 1)->mouse_entered.emit();
    EXPECT_EQ(popup_->item_displayed()->my_id, "pipe");
    EXPECT_TRUE(popup_->is_visible());
}

TEST_F(FocusTest, PressingAnItemOrAWeaponWithoutButtonsFreezesNothing) {
    // The last argument turns the popup's buttons off. With nothing to choose in the popup, there
    // is no reason to hold it on a pressed weapon.
    focus_->init(popup_, nullptr, weapons_, items_, nullptr, nullptr, false);
    step();
    test_support::SignalSpy pressed(focus_->element_pressed);
    cell(items_, 0)->pressed.emit();
    cell(weapons_, 0)->pressed.emit();
    // Both presses are still reported to listeners; what is missing is only the remembered cell.
    EXPECT_EQ(pressed.count(), 2u);
    EXPECT_EQ(focus_->pressed(), nullptr);
    cell(weapons_, 0)->focus_entered.emit();
    EXPECT_TRUE(popup_->is_visible());
    EXPECT_FALSE(popup_->combine_button()->is_visible());
    EXPECT_FALSE(popup_->discard_button()->is_visible());
    EXPECT_FALSE(popup_->cancel_button()->is_visible());
    cell(weapons_, 0)->focus_exited.emit();
    EXPECT_FALSE(popup_->is_visible());
}

TEST_F(FocusTest, ThePopupAsksToCombineAtTheTiersPriceAndPaysTheRecyclingOnceAfterTheOwner) {
    step();
    struct Case {
        game::Tier tier;
        int64_t cost;
    };
    // The order matters after the loop: the popup is left showing the common weapon, and that one
    // is recycled below.
    for (const Case& c :
         {Case{game::Tier::RARE, 5}, Case{game::Tier::UNCOMMON, 3}, Case{game::Tier::COMMON, 0}}) {
        // Clearing first makes the new weapon cell 0 each time, which is the cell the popup is
        // given.
        weapons_->elements()->clear_elements();
        weapons_->elements()->add_element(weapon("w", c.tier));
        test_support::SignalSpy combine(popup_->item_combine_button_pressed);
        popup_->display_element(cell(weapons_, 0));
        popup_->combine_button()->pressed.emit();
        ASSERT_EQ(combine.count(), 1u);
        EXPECT_EQ(std::get<1>(combine.last()), c.cost);
    }
    const auto& items = get<game::ItemService>();
    const int64_t pay = items.get_recycling_value(run().current_wave, 20);
    EXPECT_EQ(popup_->discard_button()->get_text(), "Recycle (+" + std::to_string(pay) + ")");
    const int64_t gold = run().gold;
    // No real amount of gold here is -1, so the check below also fails if the owner was never
    // called.
    int64_t gold_seen_by_owner = -1;
    auto seen = popup_->item_discard_button_pressed.connect(
        nullptr,
        [&](const std::shared_ptr<game::ItemParentData>&) { gold_seen_by_owner = run().gold; });
    popup_->discard_button()->pressed.emit();
    // The owner hears of the discard while the gold is still unchanged, and the pay is added after
    // that, once. Paying first would show the owner a total that already holds the recycling.
    EXPECT_EQ(gold_seen_by_owner, gold);
    EXPECT_EQ(run().gold, gold + pay);
}

TEST_F(FocusTest, ThePopupStandsBesideItsCellOnTheNextFrameAtTheScreensEdges) {
    step();
    auto* target = cell(weapons_, 0);
    struct Case {
        engine::Vector2 cell_at;
        bool right = false;
        bool lower = false;
    };
    // The cells sit near the corners of the screen, so each row asks for one combination of the
    // two choices: align left or right, stand below or above.
    const Case cases[] = {{{20, 100}, false, false},
                          {{900, 100}, true, false},
                          {{20, 1800}, false, true},
                          {{960, 1820}, true, true}};
    for (const Case& c : cases) {
        weapons_->set_position(c.cell_at);
        step();
        const engine::Vector2 at = target->get_global_position();
        popup_->display_element(target);
        // The popup takes its place on the frame after it is asked to show, so its position is
        // read only after this step.
        step();
        const engine::Vector2 size = popup_->card()->get_size();
        const engine::Vector2 placed = popup_->get_global_position();
        EXPECT_DOUBLE_EQ(placed.x, c.right ? at.x - size.x + 96 : at.x);
        // A cell is 96 high and the gap is 10: with its top at 100 the popup starts at 206. Near
        // the bottom the popup's own height and the gap are taken off instead, so it ends 10 above
        // the cell.
        EXPECT_DOUBLE_EQ(placed.y, c.lower ? at.y - size.y - 10 : at.y + 96 + 10);
        if (c.right) {
            EXPECT_DOUBLE_EQ(placed.x + size.x, at.x + 96);
        }
    }
}

// A popup that remembers how it was asked to show its cell.
class RecordingPopup : public game::CellPopup {
public:
    RecordingPopup() : game::CellPopup("RecordingPopup") {}
    // Only notes the request and draws nothing, so the test can see which cell was passed and
    // whether buttons were asked for.
    void display_element(InventoryElement* cell, bool show_buttons) override {
        shown = cell;
        buttons = show_buttons;
    }
    InventoryElement* shown = nullptr;
    bool buttons = false;
};

TEST_F(InventoryTest, ATappedSmallCellOpensItsPopupWhereItsSceneKeepsThem) {
    struct Case {
        const char* scene = nullptr;
        bool pause_menu = false;
        bool opens = false;
        bool buttons = false;
    };
    // The shop is the one scene that asks for buttons. In the run scene a tap opens a popup only
    // when the pause menu is there to hold it; without that menu nothing is made.
    for (const Case& c : {Case{"Shop", false, true, true}, Case{"GameEnd", false, true, false},
                          Case{"Main", true, true, false}, Case{"Main", false, false, false}}) {
        SCOPED_TRACE(c.scene);
        auto scene = std::make_unique<engine::Node>(c.scene);
        engine::Node* menus = nullptr;
        if (c.pause_menu) {
            menus = scene->add_new<engine::Node>("UI")
                        ->add_new<engine::Node>("PauseMenu")
                        ->add_new<engine::Node>("Menus");
        }
        tree().change_scene_to(std::move(scene));
        step();
        // The cell hangs on the layer under the root, not in the scene, so replacing the scene
        // does not take it away.
        auto* cell = layer_->add_child(std::make_unique<game::InventorySmallElement>());
        RecordingPopup* made = nullptr;
        // The cell calls this maker when it needs a popup. The raw pointer is noted before
        // ownership is handed over, and it stays null if no popup is asked for.
        cell->itemPopup = [&made] {
            auto popup = std::make_unique<RecordingPopup>();
            made = popup.get();
            return popup;
        };
        cell->set_element(test_support::make_item("gear"));
        cell->pressed.emit();
        ASSERT_EQ(made != nullptr, c.opens);
        if (made) {
            EXPECT_EQ(made->shown, cell);
            EXPECT_EQ(made->buttons, c.buttons);
            // In the pause menu the popup goes under Menus; in the shop and at the end of the game
            // it goes straight under the root.
            EXPECT_EQ(made->get_parent(), c.pause_menu ? menus : root());
        }
        cell->queue_free();
        // A popup under the root would outlive the change of scene, so it is freed here, and the
        // step carries out both removals before the next case begins.
        if (made) made->queue_free();
        step();
    }
}

}  // namespace
