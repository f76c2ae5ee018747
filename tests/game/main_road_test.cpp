// The main road from the title screen's home page into a run, by its buttons: Start with its
// power check, the weapon selection's cells and OK (plain, random, the ad-lent weapon and the
// gold challenge's copies), and the way back. The screens are drawn into the system's
// temporary folder ("kelb-home-screens") to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/UINew/select/panel_select_weapon.h"
#include "game/UINew/select/select_inventory_element.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/entities/units/player.h"
#include "game/items/character_data.h"
#include "game/main/run_scene.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/run_data.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/ingame/item_panel_ui.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "support/launch_fixture.h"

namespace {

using game::PanelSelectWeapon;
using game::SelectInventoryElement;

// A test takes the real road by emitting the signals of the screens' own buttons and then stepping
// frames, so the handlers run as they do in play. open_selection() builds on open_home(), and both
// hand back null when the expected scene did not come, which is why the tests assert on the
// pointer first. The run, player and power helpers reach into the same singletons the screens use,
// so a test can prepare a state before a press and read the outcome after it.
class MainRoad : public test_support::LaunchTest {
protected:
    void SetUp() override {
        // Set before the launch, so the first screens are already laid out at the portrait size
        // the screenshots are taken in.
        eng().display().set_headless_size({1080, 1920});
        launch();
        // Past the tutorial runs: Start leads through the weapon selection.
        get<game::ProgressData>().save_tutorial(game::TutorialManager::SHOP_BUY);
    }

    game::App& app() { return get<game::App>(); }
    game::RunData& run() { return get<game::RunData>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // The power, its recovery counted from now so that no tick of the test adds to it.
    int64_t& power() {
        // Every call moves the recovery stamp to now, even one that just reads the power. The
        // reference returned lets a test write power() = 12 straight into the player's record.
        auto& record = get<game::PlayerData>().get_power_info();
        record.power_recover_timestamp = app().get_timestamp();
        return record.power;
    }
    std::string scene() {
        engine::Node* current = tree().current_scene();
        // With no current scene the path is empty and so matches none of the scene paths the tests
        // wait for.
        return current ? current->get_scene_file_path() : std::string();
    }
    bool step_until_scene(const std::string& path, int frames = 240) {
        // The scene is compared before each step, so nothing is stepped when it is already there.
        // The comparison after the loop lets an arrival on the last allowed frame count.
        for (int i = 0; i < frames && scene() != path; ++i) step();
        return scene() == path;
    }
    game::HomePage* open_home() {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns a pointer.
        EXPECT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
        step(2);
        auto* title = dynamic_cast<game::TitleScreen*>(tree().current_scene());
        return title ? title->menus : nullptr;
    }
    // From the home page's Start to the weapon selection.
    PanelSelectWeapon* open_selection() {
        game::HomePage* home = open_home();
        if (!home) return nullptr;
        // The caller has to set at least 5 power first. With 4 the home page stays, the two frames
        // run out and the result is null.
        home->start_button->pressed.emit();
        if (!step_until_scene(PanelSelectWeapon::PATH, 2)) return nullptr;
        return dynamic_cast<PanelSelectWeapon*>(tree().current_scene());
    }
    static void press(PanelSelectWeapon& screen, SelectInventoryElement* cell) {
        // A failed ASSERT leaves press() alone and the calling test runs on, but the null cell is
        // not dereferenced.
        ASSERT_NE(cell, nullptr);
        // The cell is chosen before OK is pressed, since OK acts on the screen's current choice.
        cell->element_pressed.emit(cell);
        screen.ok_button()->pressed.emit();
    }
    static SelectInventoryElement* cell_where(PanelSelectWeapon& screen,
                                              bool (*kind)(const SelectInventoryElement&)) {
        // The first match in list order wins, so repeated calls on an unchanged list give the same
        // cell; null means that no cell is of that kind.
        for (SelectInventoryElement* cell : screen.cells()) {
            if (kind(*cell)) return cell;
        }
        return nullptr;
    }
    static bool random_cell(const SelectInventoryElement& c) { return c.is_random; }
    static bool ad_cell(const SelectInventoryElement& c) { return c.is_ad_weapon(); }
    static bool plain_cell(const SelectInventoryElement& c) { return !c.is_special; }
    void shoot(const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / "kelb-home-screens";
        // Creating a directory that already exists is no error, so the tests can share the folder
        // in whatever order they run.
        std::filesystem::create_directories(dir);
        ASSERT_EQ(eng().display().save_screenshot(tree(), (dir / (name + ".png")).string()),
                  engine::Error::OK);
    }
};

TEST_F(MainRoad, StartNeedsFivePowerAndShortOfItOnlyOpensThePowerPanel) {
    struct Case {
        int64_t power;
        bool leaves;
    };
    // The two values stand on either side of the price: 4 is one short, 5 is exactly enough. Each
    // case opens the home page anew, since the second one leaves it.
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.power);
        game::HomePage* home = open_home();
        ASSERT_NE(home, nullptr);
        step(60);  // the greetings have run
        power() = c.power;
        const int64_t played = player().play_count;
        home->start_button->pressed.emit();
        step();
        // One frame after the press is enough for the scene to have changed. Exactly one of the
        // two outcomes may hold: the selection has opened, or the power panel has.
        EXPECT_EQ(scene() == PanelSelectWeapon::PATH, c.leaves);
        EXPECT_EQ(get<game::UI>().get_ui("add_power") != nullptr, !c.leaves);
        if (!c.leaves) {
            EXPECT_EQ(scene(), get<game::MenuData>().title_screen_scene);
            // No run was prepared: the run state holds only the robot the character tab shows.
            EXPECT_TRUE(run().weapons.empty());
            EXPECT_EQ(run().items.size(), 1u);
            shoot("home_short_of_power");
            // The next case expects no such panel, so it is closed here and not left for the scene
            // change to remove.
            get<game::UI>().close("add_power");
        }
        // Nothing is spent before the weapon is chosen.
        EXPECT_EQ(power(), c.power);
        EXPECT_EQ(player().play_count, played);
    }
}

TEST_F(MainRoad, OkOnAPlainOrTheRandomCellStartsTheRunWithThatWeapon) {
    struct Case {
        const char* name;
        bool (*kind)(const SelectInventoryElement&);
    };
    for (const Case c : {Case{"plain", &MainRoad::plain_cell}, Case{"random", &random_cell}}) {
        SCOPED_TRACE(c.name);
        // OK costs 5, so 12 leaves 7. A second charge would still be affordable and would show as
        // 2.
        power() = 12;
        // Starts above zero so that the 0 checked below proves a reset by the start of the run.
        get<game::CustomData>().revives_count.set_value(2);
        const int64_t played = player().play_count;
        PanelSelectWeapon* screen = open_selection();
        ASSERT_NE(screen, nullptr);
        step(3);
        if (c.kind == &MainRoad::plain_cell) shoot("weapon_selection");
        // A copy, because the list is still searched after the game scene has taken the screen's
        // place.
        const auto available = screen->available_elements;
        press(*screen, cell_where(*screen, c.kind));
        // This second press finds the weapon already added and must change nothing: the power
        // stays at 7, the play count rises by one and the run holds one weapon.
        press(*screen, cell_where(*screen, &MainRoad::plain_cell));  // once per visit
        EXPECT_TRUE(screen->weapon_added);
        EXPECT_EQ(power(), 7);
        EXPECT_EQ(player().play_count, played + 1);
        EXPECT_EQ(get<game::CustomData>().revives_count.value, 0);
        ASSERT_TRUE(step_until_scene(get<game::MenuData>().game_scene));
        ASSERT_EQ(run().weapons.size(), 1u);
        // The random cell does not tell which weapon it will give, so both cases check that the
        // weapon is among those on offer.
        EXPECT_NE(std::find(available.begin(), available.end(), run().weapons[0]), available.end());
        EXPECT_EQ(run().starting_weapon, run().weapons[0]);
        EXPECT_EQ(run().current_wave, 1);
        EXPECT_FALSE(app().is_from_weapon_select());
        step(5);
    }
}

TEST_F(MainRoad, TheFirstRunStartedAfterTheTutorialRunIsOfferedARevive) {
    // OK counts the play, so the run below is the second one: 1 becomes 2.
    player().play_count = 1;  // the tutorial run's
    power() = 12;
    PanelSelectWeapon* screen = open_selection();
    ASSERT_NE(screen, nullptr);
    step(3);
    press(*screen, cell_where(*screen, &MainRoad::plain_cell));
    ASSERT_TRUE(step_until_scene(get<game::MenuData>().game_scene));
    step(5);
    auto* main = dynamic_cast<game::RunScene*>(tree().current_scene());
    ASSERT_NE(main, nullptr);
    game::Player* hero = main->_player.get();
    ASSERT_NE(hero, nullptr);
    // The revive offer holds the death back: after die() and a frame the panel is open while the
    // hero's dead flag is still false.
    hero->die();
    step();
    EXPECT_NE(get<game::UI>().get_ui(game::PanelRevive::NAME), nullptr);
    EXPECT_FALSE(hero->dead);
}

TEST_F(MainRoad, TheListOffersTheRandomCellTheUnlockedWeaponsAndTheAdWeaponLast) {
    power() = 5;
    PanelSelectWeapon* screen = open_selection();
    ASSERT_NE(screen, nullptr);
    const auto cells = screen->cells();
    const auto& offered = run().current_character->starting_weapons;
    ASSERT_GE(offered.size(), 2u);
    // The random cell and the ad weapon's cell frame the list, so two unlocked weapons make four
    // cells.
    ASSERT_EQ(cells.size(), offered.size() + 2);
    EXPECT_TRUE(cells.front()->is_random);
    EXPECT_TRUE(cells.back()->is_ad_weapon());
    EXPECT_TRUE(cells.back()->ad_badge()->is_visible());
    // A newly opened screen has its first cell chosen without a press, and that is the random one.
    EXPECT_EQ(screen->current_weapon(), cells.front());
    // The random cell hides the card; a weapon's cell shows it.
    EXPECT_FALSE(screen->item_panel()->is_visible());
    // Index 1 is the first real weapon, right behind the random cell. Pressing it must move the
    // highlight, not add a second one.
    cells[1]->element_pressed.emit(cells[1]);
    EXPECT_TRUE(screen->item_panel()->is_visible());
    EXPECT_TRUE(cells[1]->highlight()->is_visible());
    EXPECT_FALSE(cells.front()->highlight()->is_visible());
    EXPECT_FALSE(screen->ok_button()->is_disabled());
}

TEST_F(MainRoad, TheAdWeaponStartsOnlyWhenItsOwnPlacementPays) {
    power() = 5;
    PanelSelectWeapon* screen = open_selection();
    ASSERT_NE(screen, nullptr);
    SelectInventoryElement* ad = cell_where(*screen, &MainRoad::ad_cell);
    ASSERT_NE(ad, nullptr);
    // Kept in a variable of its own, as it is compared once the run has begun and the selection
    // has been left.
    const auto lent = ad->item;
    // Choosing the cell is all that is done here; OK is not pressed, and the start hangs on the ad
    // event alone.
    ad->element_pressed.emit(ad);
    auto& ads = get<game::AdManager>();
    // Two events that must not start the run: a paid one for another placement, then an unpaid one
    // for the right placement. The frames after them give a delayed reaction time to show.
    ads.ad_event.emit("Add_Stamina", true);
    ads.ad_event.emit(std::string(game::AdManager::AD_MINIGUN_OFFER), false);
    step(2);
    EXPECT_FALSE(screen->weapon_added);
    EXPECT_EQ(power(), 5);
    ads.ad_event.emit(std::string(game::AdManager::AD_MINIGUN_OFFER), true);
    // Checked without a step, so the weapon is added and the 5 power spent inside the emit itself.
    EXPECT_TRUE(screen->weapon_added);
    EXPECT_EQ(power(), 0);
    ASSERT_TRUE(step_until_scene(get<game::MenuData>().game_scene));
    ASSERT_EQ(run().weapons.size(), 1u);
    EXPECT_EQ(run().weapons[0], lent);
}

TEST_F(MainRoad, AGoldChallengeAddsSixCopiesAndSpendsNoPower) {
    power() = 5;
    PanelSelectWeapon* screen = open_selection();
    ASSERT_NE(screen, nullptr);
    // Raised after the selection has opened and before OK, which is early enough for the press to
    // add the six copies.
    run().is_gold_challenge = true;
    SelectInventoryElement* plain = cell_where(*screen, &MainRoad::plain_cell);
    press(*screen, plain);
    EXPECT_EQ(power(), 5);
    EXPECT_EQ(player().play_count, 1);
    // No frame passes after the press: the copies are in the run as soon as OK's handler returns.
    ASSERT_EQ(run().weapons.size(), 6u);
    for (const auto& weapon : run().weapons) EXPECT_EQ(weapon, plain->item);
    run().is_gold_challenge = false;
}

TEST_F(MainRoad, ReturnGoesHomeAndMarksItButTheBackActionDoesNotMark) {
    for (const bool by_button : {true, false}) {
        SCOPED_TRACE(by_button ? "return button" : "back action");
        // Set on each round, as the selection cannot be opened again with less than 5.
        power() = 5;
        PanelSelectWeapon* screen = open_selection();
        ASSERT_NE(screen, nullptr);
        if (by_button) {
            screen->back_button()->pressed.emit();
        } else {
            // A pushed action waits in the input queue for the coming step, whereas the button's
            // emit above runs its handler at once. The two frames allowed below cover both.
            eng().input().push<engine::ActionEvent>("ui_cancel", true);
        }
        ASSERT_TRUE(step_until_scene(get<game::MenuData>().title_screen_scene, 2));
        // Both roads lead to the same scene, so this flag is what tells them apart. It has to be
        // read before the 90 frames below, which clear it.
        EXPECT_EQ(app().is_from_weapon_select(), by_button);
        // The run was dropped; the new title screen's character tab shows the player's robot.
        ASSERT_NE(run().current_character, nullptr);
        EXPECT_EQ(run().items.size(), 1u);
        EXPECT_TRUE(run().weapons.empty());
        EXPECT_EQ(power(), 5);
        step(90);  // the greetings mark the return as read
        EXPECT_FALSE(app().is_from_weapon_select());
    }
}

TEST_F(MainRoad, AZoneOpenedByTheRunIsAnnouncedAndTheCardComesBackOnTheTap) {
    // Has to be set before the home page opens, because the page hides its zone card from the
    // first frames while the announcement is due.
    get<game::ZoneProgress>().unlocked_zone_id = 2;
    game::HomePage* home = open_home();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->zone_button->is_visible());
    step(90);
    auto* panel = get<game::UI>().get_ui("ZoneUnlockPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(get<game::ZoneProgress>().unlocked_zone_id, -1);
    shoot("zone_unlock");
    // The cast gives null both for a missing node and for one that is not a button, so the single
    // check below covers the two.
    auto* tap = dynamic_cast<engine::BaseButton*>(panel->get_node_or_null("BackgroundButton"));
    ASSERT_NE(tap, nullptr);
    tap->pressed.emit();
    step(2);
    EXPECT_TRUE(home->zone_button->is_visible());
    EXPECT_EQ(get<game::UI>().get_ui("ZoneUnlockPanel"), nullptr);
}

}  // namespace
