// The difficulty selection: the dangers it lists for the robot's record in the run's zone, the
// package icon of each, the endless switch, and OK, which spends the run's power (and nothing
// short of it), applies the danger and starts the run without counting a play; Return puts the
// prepared run back for the weapon selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/check_button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/panel.h"
#include "game/UINew/select/locked_panel.h"
#include "game/UINew/select/panel_select_difficulty.h"
#include "game/UINew/select/select_inventory_element.h"
#include "game/assets/ui_widget/item_ui.h"
#include "game/items/character_data.h"
#include "game/items/difficulty_data.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/run_data.h"
#include "game/singletons/ui.h"
#include "game/singletons/ui_panel.h"
#include "game/singletons/utils.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "support/game_fixture.h"

namespace {

using game::PanelSelectDifficulty;

// Stands in for the package panel: keeps the message it was opened with.
class PackagePanel : public engine::Control, public game::MessagePanel {
public:
    PackagePanel() : engine::Control(game::panel_names::DIFFICULTY_PACKAGE) {}
    void open(const engine::Dictionary& msg) override { message = msg; }
    engine::Dictionary message;
};

class DifficultySelection : public test_support::GameTest {
protected:
    DifficultySelection() {
        eng().scenes().add(get<game::MenuData>().title_screen_scene,
                           [] { return std::make_unique<engine::Node>("Title"); });
        eng().scenes().add(get<game::MenuData>().weapon_selection_scene,
                           [] { return std::make_unique<engine::Node>("Weapons"); });
        eng().scenes().add(get<game::MenuData>().game_scene,
                           [] { return std::make_unique<engine::Node>("Run"); });
        eng().scenes().add(std::string(game::UI::DEFAULT_UI_DIR) + "/" +
                               game::panel_names::DIFFICULTY_PACKAGE + ".tscn",
                           [] { return std::make_unique<PackagePanel>(); });
        // Only the first danger is open to a new robot, as the list's rule is about.
        for (const auto& difficulty : get<game::ItemService>().difficulties)
            difficulty->unlocked_by_default = difficulty->value == 0;
    }

    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    int64_t& power() {
        auto& record = get<game::PlayerData>().get_power_info();
        record.power_recover_timestamp = get<game::App>().get_timestamp();
        return record.power;
    }
    // The run prepared as the weapon selection leaves it: the robot and its chosen weapon.
    void prepare(int64_t character_id = 10001, bool with_weapon = true) {
        player().character_id = character_id;
        get<game::Characters>().get_character_store(character_id)->quality = 1;
        const game::GameDRCharacter* row =
            get<game::Characters>().get_character_by_id(character_id).config;
        ASSERT_NE(row, nullptr);
        auto character = std::dynamic_pointer_cast<game::CharacterData>(
            game::ItemService::get_element(get<game::ItemService>().characters, row->key));
        ASSERT_NE(character, nullptr);
        run().add_character(character, character_id);
        run().current_zone = 1;
        if (with_weapon && !character->starting_weapons.empty())
            run().add_weapon(character->starting_weapons.front(), true);
    }
    std::shared_ptr<game::ZoneDifficultyInfo> record() {
        return get<game::ProgressData>().get_character_difficulty_info(
            run().current_character->my_id, run().current_zone);
    }
    PanelSelectDifficulty* enter() {
        EXPECT_EQ(tree().change_scene(PanelSelectDifficulty::PATH), engine::Error::OK);
        step(2);
        return dynamic_cast<PanelSelectDifficulty*>(tree().current_scene());
    }
    std::string scene() {
        engine::Node* current = tree().current_scene();
        return current ? current->get_scene_file_path() : std::string();
    }
    static game::SelectInventoryElement* cell_of(PanelSelectDifficulty& screen, int64_t value) {
        for (game::SelectInventoryElement* cell : screen.cells()) {
            const auto* difficulty = dynamic_cast<const game::DifficultyData*>(cell->item.get());
            if (difficulty && difficulty->value == value) return cell;
        }
        return nullptr;
    }
    static game::ItemUI* icon_in(engine::GridContainer* grid) {
        return grid->get_child_count() ? dynamic_cast<game::ItemUI*>(grid->get_child(0)) : nullptr;
    }
};

TEST_F(DifficultySelection, ListsTheDangersUpToTheHighestSelectableOneAndLocksTheRest) {
    struct Case {
        int64_t highest;
        bool unlock_all;
        int open;  // dangers 0 .. open - 1 are plain cells
    };
    for (const Case c :
         {Case{0, false, 1}, Case{2, false, 3}, Case{5, false, 6}, Case{0, true, 6}}) {
        SCOPED_TRACE(c.highest);
        prepare();
        record()->max_selectable_difficulty = c.highest;
        get<game::DebugService>().unlock_all_difficulties = c.unlock_all;
        PanelSelectDifficulty* screen = enter();
        ASSERT_NE(screen, nullptr);
        for (int64_t value = 0; value <= 5; ++value) {
            game::SelectInventoryElement* cell = cell_of(*screen, value);
            ASSERT_NE(cell, nullptr) << value;
            EXPECT_EQ(cell->is_locked_cell(), value >= c.open) << value;
        }
        // The first cell has the focus and OK can be pressed.
        EXPECT_EQ(screen->current_difficulty(), screen->cells().front());
        EXPECT_FALSE(screen->ok_button()->is_disabled());
        // A locked danger shows why, and OK turns grey on it.
        if (c.open < 6) {
            game::SelectInventoryElement* locked = cell_of(*screen, c.open);
            locked->element_pressed.emit(locked);
            EXPECT_TRUE(screen->locked_panel()->is_visible());
            EXPECT_TRUE(screen->ok_button()->is_disabled());
        }
    }
}

TEST_F(DifficultySelection, OkSpendsThePowerAppliesTheDangerAndStartsWithoutCountingAPlay) {
    prepare();
    record()->max_selectable_difficulty = 3;
    power() = 7;
    get<game::CustomData>().revives_count.set_value(2);
    PanelSelectDifficulty* screen = enter();
    ASSERT_NE(screen, nullptr);
    game::SelectInventoryElement* third = cell_of(*screen, 2);
    ASSERT_NE(third, nullptr);
    const double strength = run().effects.get("enemy_strength").to_real();
    third->element_pressed.emit(third);
    screen->ok_button()->pressed.emit();
    screen->ok_button()->pressed.emit();  // accepted once
    EXPECT_EQ(power(), 2);
    EXPECT_EQ(player().play_count, 0);
    EXPECT_EQ(get<game::CustomData>().revives_count.value, 0);
    EXPECT_EQ(record()->difficulty_selected_value, 2);
    EXPECT_GT(run().effects.get("enemy_strength").to_real(), strength);
    step(2);
    EXPECT_EQ(scene(), get<game::MenuData>().game_scene);
}

TEST_F(DifficultySelection, OkDoesNothingShortOfPowerOrOnASpecialCell) {
    prepare();
    record()->max_selectable_difficulty = 1;
    power() = 4;
    PanelSelectDifficulty* screen = enter();
    ASSERT_NE(screen, nullptr);
    game::SelectInventoryElement* first = cell_of(*screen, 0);
    first->element_pressed.emit(first);
    screen->ok_button()->pressed.emit();
    EXPECT_FALSE(screen->difficulty_selected);
    EXPECT_EQ(power(), 4);

    power() = 9;
    game::SelectInventoryElement* locked = cell_of(*screen, 4);
    locked->element_pressed.emit(locked);
    screen->_on_OKButton_pressed();  // as a key would, past the grey button
    EXPECT_FALSE(screen->difficulty_selected);
    EXPECT_EQ(power(), 9);
    step(2);
    EXPECT_EQ(scene(), PanelSelectDifficulty::PATH);
}

TEST_F(DifficultySelection, AGoldChallengeShowsNoPackagesAndSpendsNoPower) {
    prepare();
    run().is_gold_challenge = true;
    power() = 0;
    PanelSelectDifficulty* screen = enter();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->package_grid()->get_child_count(), 0);
    EXPECT_EQ(screen->locked_package_grid()->get_child_count(), 0);
    screen->ok_button()->pressed.emit();
    EXPECT_TRUE(screen->difficulty_selected);
    EXPECT_EQ(power(), 0);
    run().is_gold_challenge = false;
}

TEST_F(DifficultySelection, APassedPackageWobblesAndOpensItsPanelOnceAClaimedOneHides) {
    prepare();
    const int64_t index =
        get<game::Characters>().get_character_index_by_myId(run().current_character->my_id);
    auto& packages = get<game::OtherData>().get_DifficultyInfo();
    packages.set_stat_event("pass_difficulty_" + std::to_string(index), 1);
    record()->max_selectable_difficulty = 2;
    PanelSelectDifficulty* screen = enter();
    ASSERT_NE(screen, nullptr);
    game::ItemUI* package = icon_in(screen->package_grid());
    ASSERT_NE(package, nullptr);
    ASSERT_NE(package->config, nullptr);
    EXPECT_EQ(package->config->difficulty, 0);
    EXPECT_TRUE(package->is_visible());
    EXPECT_TRUE(package->can_gain);
    EXPECT_TRUE(package->is_wobbling());
    EXPECT_FALSE(package->mask()->is_visible());

    package->pressed.emit();
    auto* panel = get<game::UI>().get_ui_as<PackagePanel>(game::panel_names::DIFFICULTY_PACKAGE);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->message.get("config").to_int(), package->config->id);
    EXPECT_EQ(panel->message.get("character_id").to_int(), index);
    EXPECT_TRUE(panel->message.get("can_gain").to_bool());
    EXPECT_FALSE(package->is_visible());
    get<game::UI>().close(game::panel_names::DIFFICULTY_PACKAGE);

    // Danger 2 was not passed: its package shows veiled, still; once claimed it hides.
    game::SelectInventoryElement* third = cell_of(*screen, 2);
    third->element_pressed.emit(third);
    EXPECT_TRUE(package->is_visible());
    EXPECT_FALSE(package->can_gain);
    EXPECT_FALSE(package->is_wobbling());
    EXPECT_TRUE(package->mask()->is_visible());
    packages.set_stat_event("gain_difficulty_" + std::to_string(index), 2);
    third->element_pressed.emit(third);
    EXPECT_FALSE(package->is_visible());
}

TEST_F(DifficultySelection, ALockedDangersPackageSitsInTheLockedPanelAndIgnoresPresses) {
    prepare();
    record()->max_selectable_difficulty = 0;
    PanelSelectDifficulty* screen = enter();
    ASSERT_NE(screen, nullptr);
    game::SelectInventoryElement* locked = cell_of(*screen, 3);
    locked->element_pressed.emit(locked);
    EXPECT_TRUE(screen->locked_package_grid()->is_visible());
    EXPECT_FALSE(screen->package_grid()->is_visible());
    game::ItemUI* package = icon_in(screen->locked_package_grid());
    ASSERT_NE(package, nullptr);
    EXPECT_TRUE(package->lock);
    EXPECT_EQ(package->config->difficulty, 3);
    package->pressed.emit();
    EXPECT_EQ(get<game::UI>().get_ui(game::panel_names::DIFFICULTY_PACKAGE), nullptr);
}

TEST_F(DifficultySelection, TheEndlessSwitchIsWhatTheRunFindsAndReturnClearsIt) {
    for (const int64_t character : {int64_t{10001}, game::Characters::CHARACTER_ID_BULL}) {
        SCOPED_TRACE(character);
        prepare(character, character != game::Characters::CHARACTER_ID_BULL);
        const auto weapon = run().starting_weapon;
        PanelSelectDifficulty* screen = enter();
        ASSERT_NE(screen, nullptr);
        screen->endless_button()->set_pressed(true);
        EXPECT_TRUE(run().is_endless_run);
        screen->endless_button()->set_pressed(false);
        EXPECT_FALSE(run().is_endless_run);
        screen->endless_button()->set_pressed(true);
        screen->return_button()->pressed.emit();
        EXPECT_FALSE(run().is_endless_run);
        EXPECT_TRUE(run().weapons.empty());
        EXPECT_EQ(run().starting_weapon, nullptr);
        ASSERT_NE(run().current_character, nullptr);  // added again, with its effects
        EXPECT_EQ(get<game::Utils>().last_elt_selected, weapon);
        step(2);
        const auto& menus = get<game::MenuData>();
        EXPECT_EQ(scene(), character == game::Characters::CHARACTER_ID_BULL
                               ? menus.title_screen_scene
                               : menus.weapon_selection_scene);
        get<game::Utils>().last_elt_selected = nullptr;
        run().reset();
    }
}

}  // namespace
