// The pause menu over a run: it stops the tree and comes back with Resume, restarts the run from
// its first wave behind a confirmation, leaves through the leave panel (or its own question when
// that panel cannot be had), opens the options panel, and the run pauses itself when the window
// loses its focus unless something else holds the wave.
#include "game/ui/menus/ingame/pause_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/ui/button.h"
#include "engine/ui/check_button.h"
#include "engine/ui/label.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/assets/ui_res/panel_revive.h"
#include "game/entities/units/player.h"
#include "game/entities/units/player/player_life_bar.h"
#include "game/main/wave_end.h"
#include "game/main/wave_timer.h"
#include "game/singletons/app.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/hud/hud.h"
#include "game/ui/menus/global/focus_manager.h"
#include "game/ui/menus/global/sliders.h"
#include "game/ui/menus/ingame/ingame_main_menu.h"
#include "game/ui/menus/ingame/ingame_menus.h"
#include "game/ui/menus/ingame/inventory_panels.h"
#include "game/ui/menus/ingame/menu_confirm.h"
#include "game/ui/menus/ingame/menu_options.h"
#include "game/ui/menus/ingame/menu_restart.h"
#include "game/ui/menus/ingame/simple_menu_options.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"
#include "game/weapons/weapon.h"
#include "support/run_scene_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::TutorialManager;
using test_support::SignalSpy;

// Plays the pause menu inside a loaded run scene and checks what it does to the tree, the wave
// timer, the run's data and the saved settings. A test first arranges the run, then loads the
// scene, opens the menu by its button, by pause() or by a loss of focus, and presses buttons by
// emitting their signals. Run data that the scene must start with has to be set before the load,
// while the menu's pages can be reached only after it. Several checks depend on whether a frame
// has passed since the last signal, because scene changes and the focus-loss pause take effect
// later than the signal itself.
class PauseMenuTest : public test_support::RunSceneTest {
protected:
    // The pause button and the focus-loss pause come once the shop's buying is learnt.
    PauseMenuTest() { get<game::ProgressData>().save_tutorial(TutorialManager::SHOP_BUY); }

    // Sets the weapon both as the run's starting weapon, which a restart hands out again, and as
    // one already carried. Both happen before load(), so the scene is built with it. If the
    // catalogue has no such weapon the run loads without one.
    game::RunScene* load_with_weapon() {
        auto& items = get<game::ItemService>();
        auto weapon = game::ItemService::get_element(items.weapons, std::string("rivet_gun_1"));
        run().starting_weapon = weapon;
        if (weapon) run().add_weapon(weapon, true);
        return load();
    }
    // Looked up through the current scene on every call, so it follows a reload; a pointer kept
    // from before a load or a restart would not.
    game::PauseMenu* menu() { return scene()->pause_menu(); }
    game::IngameMainMenu* main_page() { return menu()->main_menu(); }
    // Emits the signal directly instead of simulating input, then runs one frame so that what the
    // press set off can take effect. Where two presses must fall in the same frame, emit the
    // signal by hand instead.
    void press(engine::Button* button) {
        button->pressed.emit();
        step();
    }
    // Writes a PNG into a folder under the system's temporary directory. A failed ASSERT here
    // leaves only this helper, and the calling test carries on.
    void shoot(const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / "kelb-run-screens";
        std::filesystem::create_directories(dir);
        ASSERT_EQ(eng().display().save_screenshot(tree(), (dir / (name + ".png")).string()),
                  engine::Error::OK);
    }
};

TEST_F(PauseMenuTest, PauseStopsTheTreeOnTheMainPageAndResumeLetsTheWaveGoOn) {
    game::RunScene* main = load_with_weapon();
    ASSERT_NE(main, nullptr);
    SignalSpy paused(menu()->paused);
    SignalSpy unpaused(menu()->unpaused);
    play(1);
    // Read after the wave has run a little; it must stay exactly equal during the pause and drop
    // again after Resume.
    const double left = main->wave_timer()->time_left();

    press(main->hud()->pause_button);
    EXPECT_EQ(paused.count(), 1u);
    EXPECT_TRUE(tree().is_paused());
    EXPECT_TRUE(menu()->is_visible());
    EXPECT_EQ(menu()->menus()->current_page(), main_page());
    EXPECT_TRUE(main_page()->resume_button()->has_focus());
    EXPECT_EQ(main_page()->weapons_container()->label()->get_text(), "Weapons (1/6)");
    // Not endless, no enemy scaling: the difficulty's name alone.
    EXPECT_EQ(main_page()->difficulty_label()->get_text(), "Danger 0");
    play(2);
    EXPECT_DOUBLE_EQ(main->wave_timer()->time_left(), left);  // the wave stands still
    shoot("pause_menu");

    press(main_page()->resume_button());
    EXPECT_FALSE(tree().is_paused());
    EXPECT_FALSE(menu()->is_visible());
    EXPECT_EQ(unpaused.count(), 1u);
    play(1);
    EXPECT_LT(main->wave_timer()->time_left(), left);
}

TEST_F(PauseMenuTest, OpeningTwiceInAWaveSetsTheFocusUpOnceAndRefillsThePage) {
    load_with_weapon();
    menu()->pause();
    step();
    // Checked before the menu is resumed and opened again, so the second opening meets a focus
    // manager that is already set up.
    EXPECT_TRUE(main_page()->focus_manager()->initialized);
    press(main_page()->resume_button());

    auto& items = get<game::ItemService>();
    // The run is changed while the menu is closed; the new texts can appear only if the second
    // opening fills the page again.
    run().add_weapon(game::ItemService::get_element(items.weapons, std::string("shock_rod_3")));
    run().is_endless_run = true;
    // The 114% agrees with the geometric mean of the three factors: the cube root of 1.5 * 1.0 *
    // 1.0 is about 1.1447. Their plain average would give 117%.
    run().current_run_accessibility_settings = {{"health", 1.5}, {"damage", 1.0}, {"speed", 1.0}};
    menu()->pause();
    step();
    EXPECT_EQ(main_page()->weapons_container()->label()->get_text(), "Weapons (2/6)");
    EXPECT_EQ(main_page()->difficulty_label()->get_text(), "Danger 0 - Endless - 114%");
}

TEST_F(PauseMenuTest, RestartAsksFirstThenStartsTheRunAgainWithItsRobotAndWeapon) {
    load_with_weapon();
    const auto weapon = run().starting_weapon;
    ASSERT_NE(weapon, nullptr);
    auto& players = get<game::PlayerData>();
    // Power and the count of ended games are noted before the restart and compared after it:
    // restarting neither costs power nor counts as a finished game.
    const int64_t power = players.get_power_info().power;
    const int64_t ended = players.getPlayer().game_end_count;
    menu()->pause();
    step();

    // Restart, Cancel, Restart again: the question shows afresh with the focus on Confirm.
    game::MenuRestart* restart = menu()->menu_restart();
    // The first round cancels and so returns to the main page; the second leaves the question open
    // for the Confirm that follows.
    for (int i = 0; i < 2; ++i) {
        press(main_page()->restart_button());
        EXPECT_EQ(menu()->menus()->current_page(), restart);
        EXPECT_FALSE(main_page()->is_visible());
        EXPECT_TRUE(restart->confirm_button()->has_focus());
        if (i == 0) press(restart->cancel_button());
    }
    EXPECT_EQ(menu()->menus()->current_page(), restart);

    // Values a fresh run would not have, so that the reset shows.
    run().current_wave = 6;
    run().gold = 75;
    // Emitted without press(), because a frame in between would change the scene and the second
    // Confirm would no longer reach this page.
    restart->confirm_button()->pressed.emit();
    run().gold = 40;  // a second Confirm before the scene changes resets nothing again
    restart->confirm_button()->pressed.emit();
    EXPECT_EQ(run().gold, 40);
    step();
    EXPECT_FALSE(tree().is_paused());
    EXPECT_EQ(scene_path(), game::RunScene::PATH);
    EXPECT_EQ(run().current_wave, 1);
    // Exactly one weapon: the starting weapon is handed out again without being added to the one
    // carried before.
    ASSERT_EQ(run().weapons.size(), 1u);
    EXPECT_EQ(run().weapons[0]->my_id, weapon->my_id);
    EXPECT_EQ(players.get_power_info().power, power);
    EXPECT_EQ(players.getPlayer().game_end_count, ended);
}

TEST_F(PauseMenuTest, QuitOpensTheLeavePanelOrAsksItselfWhenThereIsNone) {
    // A leave panel that cannot be made.
    auto& ui = get<game::UI>();
    // The factory is registered under the very path the UI service builds from its folder, the
    // panel's name and the scene suffix. It returns null, so opening the panel fails and the menu
    // has to fall back on its own question.
    eng().scenes().add(
        ui.ui_dir + "/" + game::IngameMainMenu::LEAVE_PANEL + std::string(game::UI::SCENE_SUFFIX),
        [] { return std::unique_ptr<engine::Node>(); });
    load();
    menu()->pause();
    step();
    // Capturing starts before the press, so the message naming the panel that failed can be found
    // afterwards.
    eng().log().set_capture(true);
    press(main_page()->quit_button());
    EXPECT_TRUE(eng().log().captured(game::IngameMainMenu::LEAVE_PANEL));
    game::MenuConfirm* confirm = menu()->menu_confirm();
    EXPECT_EQ(menu()->menus()->current_page(), confirm);
    press(confirm->cancel_button());
    EXPECT_EQ(menu()->menus()->current_page(), main_page());

    press(main_page()->quit_button());
    press(confirm->confirm_button());
    // The pause has to be lifted on the way out, or the title screen would come up in a stopped
    // tree.
    EXPECT_FALSE(tree().is_paused());
    EXPECT_EQ(scene_path(), get<game::MenuData>().title_screen_scene);
    EXPECT_TRUE(app().is_from_game());
}

TEST_F(PauseMenuTest, QuitHandsOverToTheLeavePanelWhenItExists) {
    auto& ui = get<game::UI>();
    // A bare Control is enough here: the test asks only whether the panel was opened, not what it
    // does.
    eng().scenes().add(
        ui.ui_dir + "/" + game::IngameMainMenu::LEAVE_PANEL + std::string(game::UI::SCENE_SUFFIX),
        [] { return std::make_unique<engine::Control>("PanelContinueGame2"); });
    load();
    menu()->pause();
    step();
    press(main_page()->quit_button());
    EXPECT_NE(ui.get_ui(game::IngameMainMenu::LEAVE_PANEL), nullptr);
    // With the panel open the menu does not switch to its own question, and the run stays paused
    // beneath it.
    EXPECT_EQ(menu()->menus()->current_page(), main_page());
    EXPECT_TRUE(tree().is_paused());
}

TEST_F(PauseMenuTest, OptionsOpenThePanelWhoseChangesAreSavedAndReachTheRun) {
    load();
    menu()->pause();
    step();
    press(main_page()->options_button());
    auto& ui = get<game::UI>();
    auto* options = ui.get_ui_as<game::SimpleMenuOptions>(game::SimpleMenuOptions::NAME);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(menu()->is_visible());

    auto& progress = get<game::ProgressData>();
    options->music_volume()->slider()->set_value(0.2);
    EXPECT_DOUBLE_EQ(progress.settings.get("volume").get("music").to_real(), 0.2);
    // The bus takes decibels while the setting is linear: 20 * log10(0.2) is about -13.98 dB.
    EXPECT_NEAR(eng().audio().get_bus_volume_db("Music"), 20 * std::log10(0.2), 1e-6);
    options->vibration()->set_pressed(false);
    EXPECT_FALSE(progress.settings.get("vibrate").to_bool());

    // The spy listens on the pause menu's side while the switch is flipped through the options
    // panel, so a count of 1 shows that the change gets across.
    SignalSpy<bool> outline(menu()->menu_options->character_highlighting_changed);
    options->run_switches()->character_highlighting()->set_pressed(true);
    EXPECT_EQ(outline.count(), 1u);
    EXPECT_TRUE(progress.settings.get("character_highlighting").to_bool());

    press(options->back_button());
    EXPECT_EQ(ui.get_ui(game::SimpleMenuOptions::NAME), nullptr);
    EXPECT_TRUE(tree().is_paused());  // still under the pause menu
}

TEST_F(PauseMenuTest, TheVolumeSlidersLineUpWhateverTheirValues) {
    load();
    menu()->pause();
    step();
    press(main_page()->options_button());
    auto* options =
        get<game::UI>().get_ui_as<game::SimpleMenuOptions>(game::SimpleMenuOptions::NAME);
    ASSERT_NE(options, nullptr);
    // Covers the middle and both ends of the range. The sound volume stays at 0.75, so any shift
    // between the two sliders would come from the music value.
    for (double music : {0.5, 1.0, 0.0}) {
        SCOPED_TRACE(music);
        options->music_volume()->set_value(music);
        options->sound_volume()->set_value(0.75);
        step(30);  // the board has grown in
        // Global rectangles, since the two sliders belong to different volume controls and their
        // local positions could not be compared.
        const engine::Rect2 a = options->music_volume()->slider()->get_global_rect();
        const engine::Rect2 b = options->sound_volume()->slider()->get_global_rect();
        EXPECT_NEAR(a.position.x, b.position.x, 0.5);
        EXPECT_NEAR(a.size.x, b.size.x, 0.5);
    }
}

TEST_F(PauseMenuTest, TheRunSwitchesShowOnThePlayerAtOnce) {
    // Only weapons above the common tier wear the highlighting.
    for (const auto& weapon : get<game::ItemService>().weapons) {
        if (weapon->tier > game::Tier::COMMON) {
            debug().debug_weapons = {weapon};
            break;
        }
    }
    ASSERT_FALSE(debug().debug_weapons.empty());
    // Off before the scene is loaded, so the first round of the loop really switches the bar on.
    get<game::ProgressData>().settings.set("hp_bar_on_character", false);
    game::RunScene* main = load();
    game::Player* player = main->_player.get();
    ASSERT_NE(player, nullptr);
    // One point below the maximum is enough for the life bar to have something to show; at full
    // health the visibility check would not hold.
    player->current_stats.health = player->max_stats.health - 1;
    menu()->pause();
    step();
    press(main_page()->options_button());
    auto* options =
        get<game::UI>().get_ui_as<game::SimpleMenuOptions>(game::SimpleMenuOptions::NAME);
    ASSERT_NE(options, nullptr);
    game::MenuOptions* switches = options->run_switches();
    // Looks at the signal connection itself, so it can tell a bar that is merely hidden from one
    // that has stopped following the health.
    const auto bar_follows_health = [player] {
        return player->health_updated.is_connected(player, &game::Player::on_health_updated);
    };
    // On, off and on again: the last round shows that switching off leaves nothing behind that
    // stops the switches from working a second time.
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        switches->character_highlighting()->set_pressed(on);
        switches->weapon_highlighting()->set_pressed(on);
        switches->hp_bar_on_character()->set_pressed(on);
        // No frame is stepped after the switches, so the player must change within the signal
        // itself.
        EXPECT_EQ(player->is_highlighted(), on);
        for (const auto& weapon : player->current_weapons) {
            const game::Weapon* w = weapon.get();
            EXPECT_EQ(w->is_highlighted(), on && w->tier > game::Tier::COMMON);
        }
        EXPECT_EQ(player->life_bar()->is_visible(), on);  // below its maximum health
        EXPECT_EQ(bar_follows_health(), on);
    }
}

TEST_F(PauseMenuTest, LosingTheFocusPausesOnlyWhenNothingElseHoldsTheWave) {
    // One situation at the moment the focus is lost: arrange sets it up on the freshly loaded
    // scene, pauses is the expected outcome, and what names the case in a failure message.
    struct Case {
        const char* what;
        std::function<void(game::RunScene&)> arrange;
        bool pauses;
    };
    const Case cases[] = {
        {"a plain wave", [](game::RunScene&) {}, true},
        {"a level-up choice", [](game::RunScene& m) { m.upgrades_ui()->show(); }, false},
        {"an item box", [](game::RunScene& m) { m.item_box_ui()->show(); }, false},
        {"a lost run", [](game::RunScene& m) { m.wave_end()->_is_run_lost = true; }, false},
        {"a won run", [](game::RunScene& m) { m.wave_end()->_is_all_boss_died = true; }, false},
        // The revive offer only stops its countdown.
        {"a revive offer",
         [this](game::RunScene&) { get<game::UI>().open(game::PanelRevive::NAME); }, false},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so a panel shown or a flag set on the previous one does not
        // carry over.
        game::RunScene* main = load();
        ASSERT_NE(main, nullptr);
        c.arrange(*main);
        tree().focus_lost.emit();
        EXPECT_FALSE(menu()->is_visible()) << c.what << ": only one frame later";
        step(2);
        EXPECT_EQ(menu()->is_visible(), c.pauses) << c.what;
        EXPECT_EQ(tree().is_paused(), c.pauses) << c.what;
        // The plain wave leaves the tree paused, and the next case must not begin that way. The
        // revive panel is opened through the UI service and not on the run scene, so it too is
        // closed by hand.
        tree().set_pause(false);
        get<game::UI>().close(game::PanelRevive::NAME);
    }
}

TEST_F(PauseMenuTest, ARunThatHasNotLearntTheShopDoesNotPauseOnFocusLoss) {
    // The fixture's constructor has already saved the shop step, so it must be cleared before
    // another step is saved, and both must happen before the load.
    get<game::ProgressData>().clear_tutorial();
    get<game::ProgressData>().save_tutorial(TutorialManager::OPER_MOVEMENT);
    load();
    tree().focus_lost.emit();
    // The same two frames after which a plain wave is seen to pause, so a pause that was wrongly
    // requested would have had time to show.
    step(2);
    EXPECT_FALSE(menu()->is_visible());
    EXPECT_FALSE(tree().is_paused());
}

}  // namespace
