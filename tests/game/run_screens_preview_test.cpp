// The in-run screens for a run in progress, drawn as a player sees them on a 1080-wide phone:
// the inventory with the hover popup of a weapon, the cards of a weapon and an item, and the
// stats with the popup of one stat. Each stays on the screen; the pictures are written to the
// system's temporary folder ("kelb-run-screens") to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/render/display.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "game/assets/ui_widget/inventory_element.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_look.h"
#include "game/ui/menus/global/focus_manager.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/ingame/inventory_panels.h"
#include "game/ui/menus/ingame/item_description.h"
#include "game/ui/menus/ingame/item_panel_ui.h"
#include "game/ui/menus/ingame/item_popup.h"
#include "game/ui/menus/ingame/stat_container.h"
#include "game/ui/menus/ingame/stat_popup.h"
#include "support/game_fixture.h"

namespace {

// The constructor fills one run with weapons, items and stat numbers and puts a backdrop on a
// canvas layer, so each test starts from the same state and adds its own controls to that layer. A
// test builds its widgets, hands them their data, steps frames so the layout settles, and then
// checks rectangles before it saves a picture. In the two popup tests the focus manager links the
// cells or stat rows to the popup, so it is initialised before the signal is emitted. The pictures
// are compared with nothing; the checks and the success of the write decide the result.
class RunScreens : public test_support::GameTest {
protected:
    RunScreens() {
        // The tree owns the layer through the unique_ptr handed over here; `layer_` is only a
        // borrowed pointer for the tests.
        layer_ = root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 1));
        auto* backdrop = layer_->add_new<engine::ColorRect>("Backdrop");
        backdrop->set_color(engine::Color::from_rgba8(30, 27, 36));
        backdrop->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
        auto& items = get<game::ItemService>();
        // The first id matters: the inventory test presses cell 0 and the card test shows weapon
        // 0, whose effects text has to be visible. The repeated id gives the run two copies of one
        // weapon.
        for (const char* id : {"spark_caster_2", "rivet_gun_1", "rivet_gun_1", "shock_rod_3"}) {
            // An id that the lookup does not find is skipped without a failure here, so the
            // loadout can be shorter than the list.
            if (auto w = game::ItemService::get_element(items.weapons, id)) run().add_weapon(w);
        }
        for (const char* id : {"item_scrap_plate", "item_lucky_penny", "item_lucky_penny",
                               "item_fizz_bomb", "item_duct_tape", "item_gun_oil"}) {
            if (auto i = game::ItemService::get_element(items.items, id)) run().add_item(i);
        }
        run().current_wave = 7;
        run().gold = 64;
        // These are seven of the sixteen stats that the stats test lists, with one negative value
        // among them so that both signs are drawn.
        for (const auto& [key, value] :
             std::initializer_list<std::pair<const char*, double>>{{"stat_max_hp", 22},
                                                                   {"stat_armor", 4},
                                                                   {"stat_dodge", 12},
                                                                   {"stat_speed", -5},
                                                                   {"stat_luck", 9},
                                                                   {"stat_percent_damage", 15},
                                                                   {"stat_hp_regeneration", 3}}) {
            run().effects.set(key, engine::Variant(value));
        }
    }
    // `at` throws on an index past the end, so a run with too few weapons fails the test instead
    // of reading beyond the vector.
    std::shared_ptr<game::ItemParentData> held(size_t weapon_index) {
        return run().weapons.at(weapon_index);
    }
    // Writes the frame as it stands.
    void shoot(const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / "kelb-run-screens";
        std::filesystem::create_directories(dir);
        // A failed ASSERT returns from this helper only, not from the test that called it, which
        // is why the tests call it as their last step.
        ASSERT_EQ(eng().display().save_screenshot(tree(), (dir / (name + ".png")).string()),
                  engine::Error::OK);
    }
    // Touching an edge is allowed, crossing it is not: a card at x 700 that is 400 wide ends at
    // 1100 and fails against 1080. EXPECT lets all four edges be reported in one go.
    static void expect_on_screen(const engine::Control& c) {
        const engine::Rect2 r = c.get_global_rect();
        EXPECT_GE(r.position.x, 0) << c.get_name();
        EXPECT_LE(r.end().x, 1080) << c.get_name();
        EXPECT_GE(r.position.y, 0) << c.get_name();
        EXPECT_LE(r.end().y, 1920) << c.get_name();
    }
    engine::CanvasLayer* layer_ = nullptr;
};

TEST_F(RunScreens, TheInventoryShowsTheRunsWeaponsAndItemsWithAWeaponsPopupBesideItsCell) {
    auto* column = layer_->add_new<engine::VBoxContainer>("Column");
    column->set_position({40, 80});
    // With the left offset of 40 the column ends at 1040, which leaves the same 40 margin on the
    // right.
    column->set_custom_minimum_size({1000, 0});
    column->add_theme_constant_override("separation", 40);
    auto* weapons = column->add_child(std::make_unique<game::DoubleWeaponContainer>());
    // With the separation of 40 on both sides, this empty control keeps 720 between the weapons
    // and the items.
    column->add_new<engine::Control>("Room")->set_custom_minimum_size({0, 640});  // for the popup
    auto* items = column->add_child(std::make_unique<game::DoubleItemContainer>());
    weapons->set_data("INVENTORY_WEAPONS", game::Category::WEAPON,
                      {run().weapons.begin(), run().weapons.end()});
    items->set_data("INVENTORY_ITEMS", game::Category::ITEM,
                    {run().items.begin(), run().items.end()}, true);
    auto* popup = layer_->add_child(std::make_unique<game::ItemPopup>());
    auto* focus = layer_->add_child(std::make_unique<game::FocusManager>());
    // Only the item popup is given; the stat popup is null because this screen has no stat rows.
    focus->init(popup, nullptr, weapons, items);
    step();
    // One cell per weapon held is expected, so grouping two copies of a weapon into one cell would
    // fail here.
    ASSERT_EQ(weapons->get_weapon_items().size(), run().weapons.size());
    game::InventoryElement* cell = weapons->get_weapon_items()[0];
    // The signal is emitted directly, so the test covers what follows a press but not the hit
    // testing of a touch.
    cell->pressed.emit();
    step(3);
    EXPECT_TRUE(popup->is_visible());
    expect_on_screen(*popup->card());
    // The popup's top has to lie at or under the cell's bottom edge, so that it does not cover the
    // pressed cell.
    EXPECT_GE(popup->card()->get_global_position().y, cell->get_global_rect().end().y);
    shoot("inventory");
}

TEST_F(RunScreens, AWeaponCardAndAnItemCardShowTheirTextsInTheirTiersColours) {
    auto* column = layer_->add_new<engine::VBoxContainer>("Column");
    column->set_position({200, 80});
    column->add_theme_constant_override("separation", 40);
    // The two cards differ in the description object they are built with: the weapon card takes
    // `new_item_description2`, the item card `new_item_description`.
    auto* weapon_card = column->add_child(
        std::make_unique<game::ItemPanelUI>(std::make_unique<game::new_item_description2>()));
    auto* item_card = column->add_child(
        std::make_unique<game::ItemPanelUI>(std::make_unique<game::new_item_description>()));
    weapon_card->set_data(held(0));
    item_card->set_data(
        game::ItemService::get_element(get<game::ItemService>().items, "item_fizz_bomb"));
    step(2);
    EXPECT_TRUE(weapon_card->description()->get_effects()->is_visible());  // the burn
    expect_on_screen(*weapon_card);
    expect_on_screen(*item_card);
    shoot("cards");
}

TEST_F(RunScreens, TheStatsListShowsEveryStatAndThePopupOfTheOneUnderTheFinger) {
    auto* board = layer_->add_new<engine::PanelContainer>("Board");
    board->add_theme_stylebox_override("panel", game::panel_look::board());
    board->set_position({60, 120});
    board->set_custom_minimum_size({560, 0});
    // The rows are added while the container is still outside the tree. After the move below
    // `made` is empty, so later code has to go through `stats`.
    auto made = std::make_unique<game::StatsContainer>();
    made->add_rows({"STAT_MAX_HP", "STAT_HP_REGENERATION", "STAT_LIFESTEAL", "STAT_PERCENT_DAMAGE",
                    "STAT_MELEE_DAMAGE", "STAT_RANGED_DAMAGE", "STAT_ELEMENTAL_DAMAGE",
                    "STAT_ATTACK_SPEED", "STAT_CRIT_CHANCE", "STAT_ENGINEERING", "STAT_RANGE",
                    "STAT_ARMOR", "STAT_DODGE", "STAT_SPEED", "STAT_LUCK", "STAT_HARVESTING"});
    auto* stats = board->add_child(std::move(made));
    auto* popup = layer_->add_child(std::make_unique<game::StatPopup>());
    auto* focus = layer_->add_child(std::make_unique<game::FocusManager>());
    // The reverse of the inventory case: the stat popup and the stats container are given, the
    // item popup and both element containers are null.
    focus->init(nullptr, popup, nullptr, nullptr, stats);
    step();
    stats->update_stats();
    // Index 11 counts from zero in the order passed to `add_rows`, where STAT_ARMOR is the twelfth
    // name. A row inserted before it would make this open another stat's popup.
    stats->all_stats[11]->label()->mouse_entered.emit();  // armour
    step(3);
    EXPECT_TRUE(popup->is_visible());
    expect_on_screen(*popup->panel());
    expect_on_screen(*board);
    shoot("stats");
}

}  // namespace
