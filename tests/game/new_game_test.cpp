// Starting a normal run from the menus: the power check, the three roads (the tutorial run, the
// character that skips the weapon selection, the weapon selection itself) and the bookkeeping
// of the run's start, done once on each road where the run really starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/display.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/UINew/select/panel_select_weapon.h"
#include "game/UINew/select/select_inventory_element.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/music_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_service.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "support/game_fixture.h"

namespace {

using game::TutorialManager;

// Calls App::new_game() with a prepared player and follows what comes of it through the current
// scene, the power, the play count, the open panels and the log. The state has to be set before
// the call, because new_game() picks the road from it at once. A normal run costs 5 power, taken
// when the run starts and not when the weapon selection opens; on that road the payment waits for
// choose(). Scene changes are deferred, so the tests step before they read the new scene.
class NewGame : public test_support::GameTest {
protected:
    // The constructor runs before SetUp() and after the base fixture's own constructor, so the
    // title scene is registered before a test can ask for it. The factory builds a new node per
    // visit.
    NewGame() {
        // The menus' scene is not built yet: a bare node stands in for it.
        eng().scenes().add(get<game::MenuData>().title_screen_scene,
                           [] { return std::make_unique<engine::Node>("Title"); });
    }

    game::App& app() { return get<game::App>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // The power, its recovery counted from now so that no tick of the test adds to it.
    int64_t& power() {
        // The timestamp is renewed on reads as well as writes. The returned reference is the live
        // record, so power() = 5 changes the player's power directly.
        auto& record = get<game::PlayerData>().get_power_info();
        record.power_recover_timestamp = app().get_timestamp();
        return record.power;
    }
    game::UI& ui() { return get<game::UI>(); }
    // With SHOP_BUY learnt, a plain new_game() leaves the tutorial road; the tests of the other
    // two roads start with this.
    void learn_shop_buy() { get<game::ProgressData>().save_tutorial(TutorialManager::SHOP_BUY); }
    void select_character(int64_t id) {
        player().character_id = id;
        get<game::Characters>().get_character_store(id)->quality = 1;
    }
    // Yields an empty string while no scene is current, so a comparison made during a change fails
    // instead of reading through null.
    std::string scene() {
        engine::Node* current = tree().current_scene();
        return current ? current->get_scene_file_path() : std::string();
    }
    // Steps until the scene is `path`, for at most `frames` frames.
    bool step_until_scene(const std::string& path, int frames = 180) {
        // The scene is checked before a step is taken, so a scene already reached costs no frame.
        // A limit of 1 therefore also proves that the change needs no more than one frame.
        for (int i = 0; i < frames && scene() != path; ++i) step();
        return scene() == path;
    }
    // Presses the cell of a starting weapon, then OK.
    static void choose(game::PanelSelectWeapon& screen,
                       const std::shared_ptr<game::WeaponData>& weapon) {
        // Special cells are passed over even when they hold the same weapon, so the press lands on
        // the plain cell. The signals are emitted directly, and callers can check the power
        // without stepping.
        for (game::SelectInventoryElement* cell : screen.cells()) {
            if (!cell->is_special && cell->item == weapon) cell->element_pressed.emit(cell);
        }
        screen.ok_button()->pressed.emit();
    }
    bool started_run(const std::string& event) {
        return eng().log().captured("game_start_" + event);
    }
};

// Four is one short of the price. The check comes before any preparation, so zone, character and
// temporary selection must be as they were before the call.
TEST_F(NewGame, ShortOfPowerOnlyThePowerPanelOpens) {
    learn_shop_buy();
    power() = 4;
    // Planted to show how far new_game() got: a refused call keeps it, while the next test sees it
    // reset to 0.
    get<game::Characters>().temp_select_character_id = 10003;
    app().new_game();
    EXPECT_NE(ui().get_ui("add_power"), nullptr);
    EXPECT_EQ(get<game::ZoneService>().current_zone, nullptr);
    EXPECT_EQ(run().current_character, nullptr);
    EXPECT_EQ(get<game::Characters>().temp_select_character_id, 10003);
    EXPECT_FALSE(tree().has_pending_scene_change());
    EXPECT_EQ(power(), 4);
    EXPECT_FALSE(started_run(""));
}

TEST_F(NewGame, WithEnoughPowerTheWeaponSelectionOpensAndNothingIsSpent) {
    learn_shop_buy();
    // Exactly the price, so the check has to accept equality.
    power() = 5;
    get<game::Characters>().temp_select_character_id = 10003;
    app().new_game();
    EXPECT_EQ(power(), 5);
    EXPECT_EQ(get<game::Characters>().temp_select_character_id, 0);
    ASSERT_NE(get<game::ZoneService>().current_zone, nullptr);
    EXPECT_EQ(get<game::ZoneService>().current_zone->my_id, 1);
    EXPECT_EQ(run().current_zone, 1);
    ASSERT_NE(run().current_character, nullptr);
    // The temporary choice of 10003 is dropped, and the run is prepared for the player's own
    // character, which the log names as 10001.
    EXPECT_EQ(run().current_character->my_id, "character_tinker");
    EXPECT_FALSE(run().is_gold_challenge);
    EXPECT_TRUE(run().weapons.empty());
    EXPECT_TRUE(started_run("1_c_10001_lv_0"));
    EXPECT_TRUE(step_until_scene(game::PanelSelectWeapon::PATH, 1));
    step(60);  // the music has settled where the run is chosen
    EXPECT_NEAR(get<game::MusicManager>().volume_db(), -5.0, 1e-6);
}

TEST_F(NewGame, TheTutorialRunTakesTheFirstStartingWeaponUntilTheShopIsLearnt) {
    struct Case {
        bool first, learnt;
        const char* scene;
    };
    // The tutorial run is taken when first is set or SHOP_BUY is not learnt; the last row alone
    // meets neither condition and reaches the weapon selection.
    const Case cases[] = {{true, true, "main"},
                          {false, false, "main"},
                          {true, false, "main"},
                          {false, true, game::PanelSelectWeapon::PATH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << ", learnt " << c.learnt);
        auto& progress = get<game::ProgressData>();
        // Replacing the list removes the SHOP_BUY of an earlier row and leaves one entry for the
        // tutorial run to clear.
        progress.tutorial_prog = {TutorialManager::LEVEL_UP};
        if (c.learnt) learn_shop_buy();
        power() = 5;
        app().new_game(c.first);
        // Several rows end in the same scene, so its path alone could be left over from the row
        // before. The pending change proves that this call asked for one.
        EXPECT_TRUE(tree().has_pending_scene_change());
        step();
        EXPECT_EQ(scene(), c.scene);
        // Neither road has paid by now: the tutorial run costs nothing, and the selection has not
        // been answered.
        EXPECT_EQ(power(), 5);
        // Comparing with a std::string compares the text; two plain character pointers would be
        // compared by address.
        const bool tutorial = c.scene == std::string("main");
        // The tutorial run empties the whole list, a learnt SHOP_BUY included, while the weapon
        // selection leaves it filled.
        EXPECT_EQ(progress.tutorial_prog.empty(), tutorial);
        ASSERT_NE(run().current_character, nullptr);
        if (tutorial) {
            ASSERT_EQ(run().weapons.size(), 1u);
            EXPECT_EQ(run().weapons[0], run().current_character->starting_weapons.front());
            EXPECT_EQ(run().starting_weapon, run().weapons[0]);
        } else {
            // This row follows three that put a weapon into the run, so an empty list also shows
            // that new_game() cleared the old one.
            EXPECT_TRUE(run().weapons.empty());
        }
    }
}

TEST_F(NewGame, TheCharacterWithoutWeaponsPaysAndCountsItsRunOnceBehindTheCover) {
    learn_shop_buy();
    // The constant and the data use different words for this character: its my_id is character_ram
    // and the log names it 10009.
    select_character(game::Characters::CHARACTER_ID_BULL);
    // Enough for two runs, so that a double payment would show: one leaves 12 - 5 = 7, two would
    // leave 2.
    power() = 12;
    get<game::CustomData>().revives_count.set_value(2);
    app().new_game();
    // The call returns with the cover open and nothing paid or counted; payment, play count and
    // the reset of the revives wait until it covers the screen.
    EXPECT_NE(ui().get_ui("PanelInOutGame"), nullptr);
    EXPECT_FALSE(tree().has_pending_scene_change());
    EXPECT_FALSE(started_run(""));  // reported once the run really starts
    EXPECT_EQ(power(), 12);

    ASSERT_TRUE(step_until_scene("main"));
    EXPECT_EQ(power(), 7);
    EXPECT_EQ(player().play_count, 1);
    EXPECT_EQ(get<game::CustomData>().revives_count.value, 0);
    EXPECT_TRUE(started_run("1_c_10009_lv_0"));
    EXPECT_EQ(run().current_character->my_id, "character_ram");
    // The run scene takes the cover away, and it closes itself.
    step(60);
    EXPECT_EQ(ui().get_ui("PanelInOutGame"), nullptr);
    // Checked again after the cover has closed, because its end must not start the bookkeeping a
    // second time.
    EXPECT_EQ(power(), 7);
    EXPECT_EQ(player().play_count, 1);
}

TEST_F(NewGame, WithoutItsCoverTheCharacterWithoutWeaponsGoesStraightIn) {
    learn_shop_buy();
    select_character(game::Characters::CHARACTER_ID_BULL);
    power() = 5;
    // Pointing the panel folder at a place without panels makes the cover fail to open, while the
    // rest of the call runs as usual.
    ui().ui_dir = "res://no_panels_here";
    app().new_game();
    EXPECT_TRUE(eng().log().captured("Failed to open UI:PanelInOutGame"));
    // With no cover to wait for, the run is paid and counted inside new_game() itself, before a
    // single step.
    EXPECT_EQ(power(), 0);
    EXPECT_EQ(player().play_count, 1);
    EXPECT_TRUE(step_until_scene("main", 1));
}

TEST_F(NewGame, ACoverFreedBeforeItCoversStillLetsTheRunStart) {
    learn_shop_buy();
    select_character(game::Characters::CHARACTER_ID_BULL);
    power() = 5;
    app().new_game();
    step(3);
    // Three steps in, the cover is open but the run has not started. If the wait ended without
    // going on, the player would be left in the menu with no cover and no run.
    ui().close2("PanelInOutGame");  // the wait on it wakes "gone"
    ASSERT_TRUE(step_until_scene("main", 3));
    EXPECT_EQ(power(), 0);
    EXPECT_EQ(player().play_count, 1);
    EXPECT_TRUE(started_run("1_c_10009_lv_0"));
}

TEST_F(NewGame, ASelectedZoneWithoutARowChangesNothing) {
    learn_shop_buy();
    power() = 5;
    // The power suffices here, so it is the zone lookup that stops the call. It has to come before
    // the character, the temporary selection and the current zone are touched.
    get<game::OtherData>().get_ZoneInfo().get_zone_data(10001)->selected_zone_id = 77;
    get<game::Characters>().temp_select_character_id = 10003;
    app().new_game();
    EXPECT_TRUE(eng().log().captured("new_game: zone 77 has no row"));
    EXPECT_FALSE(tree().has_pending_scene_change());
    EXPECT_EQ(get<game::ZoneService>().current_zone, nullptr);
    EXPECT_EQ(run().current_character, nullptr);
    EXPECT_EQ(get<game::Characters>().temp_select_character_id, 10003);
    EXPECT_EQ(power(), 5);
}

TEST_F(NewGame, TheWeaponSelectionStartsTheRunWithTheChosenWeapon) {
    learn_shop_buy();
    power() = 9;
    get<game::CustomData>().revives_count.set_value(1);
    // Set beforehand so that the false read below shows new_game() clearing it, not a default.
    app().change_from_weapon_select(true);
    app().new_game();
    ASSERT_TRUE(step_until_scene(game::PanelSelectWeapon::PATH, 1));
    EXPECT_FALSE(app().is_from_weapon_select());
    auto* screen = dynamic_cast<game::PanelSelectWeapon*>(tree().current_scene());
    ASSERT_NE(screen, nullptr);
    // A reference into the run's character, read again in the main scene, so that character has to
    // stay alive across the scene change.
    const auto& offered = run().current_character->starting_weapons;
    ASSERT_GE(offered.size(), 2u);
    // The second weapon is taken because the tutorial road uses the first; finding offered[1] in
    // the run proves that the choice was carried over.
    choose(*screen, offered[1]);
    choose(*screen, offered[0]);  // one weapon per visit
    // The price, 9 - 5 = 4, is taken at the press of OK, ahead of the cover and the scene change.
    // The same 4 is expected in the main scene.
    EXPECT_EQ(power(), 4);
    EXPECT_EQ(player().play_count, 1);
    EXPECT_EQ(get<game::CustomData>().revives_count.value, 0);
    EXPECT_NE(ui().get_ui("PanelInOutGame"), nullptr);
    ASSERT_TRUE(step_until_scene("main"));
    ASSERT_EQ(run().weapons.size(), 1u);
    EXPECT_EQ(run().weapons[0], offered[1]);
    EXPECT_EQ(power(), 4);
}

TEST_F(NewGame, TheWeaponSelectionStandsWithinThePhoneScreenAndShowsTheRobot) {
    learn_shop_buy();
    power() = 5;
    eng().display().set_headless_size({1080, 1920});
    app().new_game();
    ASSERT_TRUE(step_until_scene(game::PanelSelectWeapon::PATH, 1));
    // The rectangles below are read after two steps, once the layout has had time to settle.
    step(2);
    auto* screen = dynamic_cast<game::PanelSelectWeapon*>(tree().current_scene());
    ASSERT_NE(screen, nullptr);
    // The edges count as inside, so a control may fill the screen exactly.
    const auto inside = [](engine::Control* control) {
        const engine::Rect2 r = control->get_global_rect();
        return r.position.x >= 0 && r.end().x <= 1080 && r.position.y >= 0 && r.end().y <= 1920;
    };
    // The robot's picture in its quality's frame, above its level.
    ASSERT_NE(screen->character_icon()->get_texture(), nullptr);
    EXPECT_EQ(screen->character_icon()->get_texture(),
              eng().textures().load(run().current_character->icon));
    EXPECT_TRUE(screen->quality_frame()->get_global_rect().encloses(
        screen->character_icon()->get_global_rect()));
    // The character's hint wraps within the screen.
    engine::Label* tip = screen->role_tip();
    ASSERT_TRUE(tip->is_visible());
    EXPECT_TRUE(inside(tip));
    // Every weapon, the random and the lent one included, is on the screen.
    ASSERT_GE(screen->cells().size(), 6u);
    // The start values are the opposite edges of the screen, so the first cell replaces both. The
    // block is centred when its margins match: with left at 90 and right at 990, 1080 - 990 gives
    // 90 again.
    double left = 1080, right = 0;
    for (game::SelectInventoryElement* cell : screen->cells()) {
        EXPECT_TRUE(inside(cell));
        left = std::min(left, cell->get_global_rect().position.x);
        right = std::max(right, cell->get_global_rect().end().x);
    }
    EXPECT_NEAR(left, 1080 - right, 1);
    // The title and the Back / Go! pair stand centred.
    const engine::Rect2 back = screen->back_button()->get_global_rect();
    const engine::Rect2 ok = screen->ok_button()->get_global_rect();
    // The pair is measured as one block, from the left edge of Back to the right edge of Go!, so
    // the two buttons may differ in width.
    EXPECT_NEAR(back.position.x, 1080 - ok.end().x, 1);
    EXPECT_GT(back.position.x, 0);
    const engine::Rect2 title =
        dynamic_cast<engine::Control*>(screen->find_child("Title"))->get_global_rect();
    EXPECT_NEAR(title.position.x, 1080 - title.end().x, 1);
}

TEST_F(NewGame, PowerSpentMeanwhileStopsTheWeaponSelectionsStart) {
    learn_shop_buy();
    power() = 5;
    app().new_game();
    ASSERT_TRUE(step_until_scene(game::PanelSelectWeapon::PATH, 1));
    // Lowered after the selection has opened, so new_game()'s own check has passed and the one
    // made at OK must refuse.
    power() = 3;
    auto* screen = dynamic_cast<game::PanelSelectWeapon*>(tree().current_scene());
    const size_t items = run().items.size();
    choose(*screen, run().current_character->starting_weapons.front());
    // Long enough for a cover or a scene change to show, had the refused press begun one.
    step(60);
    EXPECT_EQ(scene(), game::PanelSelectWeapon::PATH);
    EXPECT_EQ(ui().get_ui("PanelInOutGame"), nullptr);
    EXPECT_EQ(power(), 3);
    EXPECT_EQ(player().play_count, 0);
    // The run state stays as the player left it: no weapon, no starting item.
    EXPECT_TRUE(run().weapons.empty());
    EXPECT_EQ(run().starting_weapon, nullptr);
    EXPECT_EQ(run().items.size(), items);
    EXPECT_FALSE(screen->weapon_added);
    // With the power back, the same press starts the run.
    power() = 5;
    // A refused press must not use up the visit's one choice, so the same screen accepts this one
    // and pays 5 - 5 = 0.
    choose(*screen, run().current_character->starting_weapons.front());
    EXPECT_EQ(power(), 0);
    EXPECT_EQ(run().weapons.size(), 1u);
}

TEST_F(NewGame, BackFromTheWeaponSelectionDropsThePreparedRun) {
    learn_shop_buy();
    power() = 5;
    app().new_game();
    ASSERT_TRUE(step_until_scene(game::PanelSelectWeapon::PATH, 1));
    // Back has to undo what new_game() prepared: the run's character is cleared and the flag tells
    // the title where the player came from. Nothing was paid, so there is no power to return.
    dynamic_cast<game::PanelSelectWeapon*>(tree().current_scene())->back_button()->pressed.emit();
    EXPECT_TRUE(step_until_scene(get<game::MenuData>().title_screen_scene, 1));
    EXPECT_TRUE(app().is_from_weapon_select());
    EXPECT_EQ(run().current_character, nullptr);
    EXPECT_EQ(power(), 5);
}

TEST_F(NewGame, TheFirstLaunchStartsTheTutorialRunOnce) {
    power() = 5;
    auto& tutorials = get<TutorialManager>();
    // Nothing is learnt beforehand, as on a new save. The check itself starts the run, and the
    // scene follows within a frame.
    EXPECT_TRUE(tutorials.check_start_game_tutorial());
    EXPECT_TRUE(tutorials.in_tutorial(TutorialManager::START_GAME));
    EXPECT_TRUE(tutorials.is_module_unlock(TutorialManager::START_GAME));
    EXPECT_TRUE(step_until_scene("main", 1));
    // Asked again from inside the run, the check answers false, so calling it repeatedly cannot
    // restart the tutorial.
    EXPECT_FALSE(tutorials.check_start_game_tutorial());
}

}  // namespace
