// The run scene's set-up and its wave: the player, the title and the clock of the wave, the
// groups falling due, the choices and the offer that can hold the start, the first-run reward,
// the counters of each wave start, the wave's end on time leading to the shop, and manual aim on a
// gamepad.
#include "game/main/run_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/virtual_joystick.h"
#include "engine/render/display.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "game/UINew/panel_shop.h"
#include "game/UINew/panel_start_items.h"
#include "game/assets/ui_res/panel_minigun_offer.h"
#include "game/entities/units/player.h"
#include "game/entities/units/unit.h"
#include "game/global/entity_spawner.h"
#include "game/main/start_choices.h"
#include "game/main/wave_end.h"
#include "game/main/wave_timer.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/input_service.h"
#include "game/singletons/item_service.h"
#include "game/singletons/panel_tutorial.h"
#include "game/singletons/temp_stats.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/hud/hud.h"
#include "game/ui/hud/ui_dim_screen.h"
#include "game/ui/hud/ui_wave_timer.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/shop/shop_item.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"
#include "game/ui/menus/upgrades/upgrade_ui.h"
#include "game/zones/wave_manager.h"
#include "support/run_scene_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::TutorialManager;
using test_support::RunSceneTest;

// Returns a reference, so a test can write through it, as the weapon offer's tests do with
// game_end_count. Copy a field into a plain value to compare it before and after a load.
game::PlayerInfo& player_record(game::PlayerData& players) { return players.getPlayer(); }

TEST_F(RunSceneTest, SetUpPlacesThePlayerTitlesTheWaveAndStartsItsClock) {
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->in_game_complted);
    game::Player* player = main->_player.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_parent()->get_name(), "Entities");
    // The middle of the 2048 by 2240 area in which the enemies are expected below.
    EXPECT_EQ(player->get_position(), (engine::Vector2{1024, 1120}));
    // The run's data and the temporary stats must both point at this very player, not at one left
    // from an earlier scene.
    EXPECT_EQ(run().player.get(), player);
    EXPECT_EQ(get<game::TempStats>().player.get(), player);
    EXPECT_EQ(main->hud()->current_wave_label->get_text(), "WAVE 1/20");
    EXPECT_TRUE(main->hud()->wave_timer_label->is_visible());
    EXPECT_DOUBLE_EQ(main->wave_timer()->wait_time, first_wave_duration());
    EXPECT_FALSE(main->wave_timer()->is_stopped());
    // The label reads the scene's own timer, so the clock shown and the clock that ends the wave
    // cannot drift apart.
    EXPECT_EQ(main->hud()->wave_timer_label->wave_timer.get(), main->wave_timer());
    EXPECT_EQ(main->hud()->level_label->get_text(), "LV.0");
    EXPECT_DOUBLE_EQ(main->dim_screen()->opacity(), 0);
    EXPECT_FALSE(app().is_app_paused);
    // A first run has not learnt the shop: no pause button yet.
    EXPECT_FALSE(main->hud()->pause_button->is_visible());
    // Every node the later parts of the run build on is at its path.
    for (const char* path : {"Entities",
                             "Births",
                             "Items",
                             "Consumables",
                             "EntitySpawner",
                             "WaveManager",
                             "EffectsManager",
                             "FloatingTextManager",
                             "Camera",
                             "Camera/Screenshaker",
                             "Map",
                             "TileMap",
                             "TileMapLimits",
                             "BackgroundLayer/Background",
                             "WaveTimer",
                             "WaveTimer/TickTimer",
                             "EndWaveTimer",
                             "HarvestingTimer",
                             "FiveSecondsTimer",
                             "UI/HUD/Center/CurrentWaveLabel",
                             "UI/HUD/Center/WaveTimerLabel",
                             "UI/HUD/Center/UILifeBar/LifeLabel",
                             "UI/HUD/LifeContainer/UIXPBar/LevelLabel",
                             "UI/HUD/LifeContainer/UIGold",
                             "UI/HUD/LifeContainer/UIGoldCoin/Icon/Position",
                             "UI/HUD/LifeContainer/UIBonusGold/Icon/Position",
                             "UI/HUD/ThingsToProcessContainer/Upgrades",
                             "UI/HUD/ThingsToProcessContainer/Consumables",
                             "UI/HUD/ThingsToProcessContainer/PauseButton",
                             "UI/HUD/WaveClearedLabel",
                             "UI/PauseMenu",
                             "UI/UpgradesUI",
                             "UI/ItemBoxUI",
                             "UI/StartItemsUI",
                             "UI/DimScreen",
                             "UI/ChallengeCompletedUI",
                             "UI/InvadeNotifyUI",
                             "UI/DamageVignette",
                             "UI/InfoPopup",
                             "UI/JoyStickControl"}) {
        // A missing node does not stop the loop, and its path is printed, so one run names all
        // that are gone.
        EXPECT_NE(main->get_node_or_null(path), nullptr) << path;
    }
}

TEST_F(RunSceneTest, TheJoystickShowsUnderAFingerAndGoesWhenItLifts) {
    game::RunScene* main = load();
    engine::VirtualJoystick* joystick = main->joystick();
    EXPECT_FALSE(joystick->is_visible());
    const engine::Vector2 at{500, 1500};
    // Pushed events wait for the next step. Touch, drag and release carry the same finger number
    // 0, which makes them one gesture.
    eng().input().push<engine::TouchEvent>(0, true, at);
    eng().input().push<engine::DragEvent>(0, at + engine::Vector2{200, 0}, engine::Vector2{200, 0});
    step();
    EXPECT_TRUE(joystick->is_visible());
    EXPECT_TRUE(joystick->is_held());
    // The drag of 200 straight to the right is enough for nearly full strength, and the stick
    // reports it through the same action as the keys.
    EXPECT_GT(eng().input().get_action_strength("ui_right"), 0.9);
    eng().input().push<engine::TouchEvent>(0, false, at + engine::Vector2{200, 0});
    step();
    EXPECT_FALSE(joystick->is_visible());
    // Lifting the finger must also drop the action's strength to zero, or the player would go on
    // walking with no finger on the screen.
    EXPECT_DOUBLE_EQ(eng().input().get_action_strength("ui_right"), 0);
}

TEST_F(RunSceneTest, TheDueGroupsBecomeBirthsThenEnemiesThatWalkAtThePlayerAndHurtIt) {
    game::RunScene* main = load();
    game::EntitySpawner* spawner = main->spawner();
    // Both spies are connected before any time is played, so they hear the wave's first group and
    // its first enemy.
    test_support::SignalSpy<std::shared_ptr<game::WaveGroupData>> heard(
        main->wave_manager()->group_spawn_timing_reached);
    test_support::SignalSpy<engine::Node*> spawned(spawner->enemy_spawned);
    play(1);
    EXPECT_FALSE(heard.empty());
    EXPECT_FALSE(spawner->births.empty());
    // Each pending birth has one node under "Births", so the list and the tree must agree in
    // number.
    EXPECT_EQ(main->get_node("Births")->get_child_count(), spawner->births.size());
    play(2);
    ASSERT_FALSE(spawner->enemies.empty());
    // One signal for each enemy in the list: none came unannounced, and none has left the list
    // yet.
    EXPECT_EQ(spawned.count(), spawner->enemies.size());
    game::Player* player = spawner->player();
    const engine::Vector2 centre = player->get_global_position();
    for (const auto& handle : spawner->enemies) {
        game::Unit* enemy = handle.get();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->get_parent()->get_name(), "Entities");
        const engine::Vector2 at = enemy->get_global_position();
        EXPECT_TRUE(at.x >= 0 && at.x <= 2048 && at.y >= 0 && at.y <= 2240) << at.x << "," << at.y;
        // The distance is measured just before this enemy's own ten frames, because the enemies
        // checked later have already walked during the earlier checks.
        const double before = at.distance_to(centre);
        step(10);
        EXPECT_LT(enemy->get_global_position().distance_to(centre), before);
    }
    // One walks into the player: its body's contact hurts, once as it comes. The others stand
    // back, and the moment out of reach after their earlier hits runs out first.
    for (const auto& handle : spawner->enemies)
        handle.get()->set_global_position(centre + engine::Vector2{400, 0});
    game::Unit* first = spawner->enemies.front().get();
    // Seconds become frames at 60 a second. The cast cuts any fraction off, and the extra frame
    // makes up for it, so the invincibility timer has surely run out.
    step(static_cast<int>(game::Player::MAX_IFRAMES * 60) + 1);
    ASSERT_TRUE(player->invincibility_timer()->is_stopped());
    const int64_t health = player->current_stats.health;
    ASSERT_GT(health, 1);
    // Only this enemy is put within reach, 60 from the player's centre, and a single frame must be
    // enough for the contact to hurt.
    first->set_global_position(centre + engine::Vector2{60, 0});
    step();
    EXPECT_LT(player->current_stats.health, health);
}

TEST_F(RunSceneTest, TheWaveEndsOnTimeAndTheRunGoesOnToTheShop) {
    debug().invulnerable = true;  // the wave's enemies would end the run first
    game::RunScene* main = load();
    // The daily count is compared with its value from before the wave, so the test does not depend
    // on what was counted earlier.
    const int64_t waves_before = get<game::ChallengeManager>().get_task_daily_count("WAVE");
    // Stops a tenth of a second short of the end. The seven frames that follow last about 0.117 s
    // at 60 a second, just enough to cross it.
    play(first_wave_duration() - 0.1);
    EXPECT_FALSE(main->_cleaning_up);
    step(7);
    // The clock's end does not change the scene yet: the scene and its spawner start cleaning up,
    // and a second timer runs for the delay before the shop.
    EXPECT_TRUE(main->_cleaning_up);
    EXPECT_TRUE(main->spawner()->is_cleaning_up());
    EXPECT_FALSE(main->end_wave_timer()->is_stopped());
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("WAVE"), waves_before + 1);
    play(game::WaveEnd::END_WAVE_DELAY + 0.1);
    // From here on the run scene has been replaced by the shop, so `main` must not be used any
    // more.
    EXPECT_EQ(scene_path(), game::PanelShop::PATH);
    EXPECT_EQ(run().shop_free_refresh_count, 1);
    EXPECT_TRUE(eng().log().captured("pass_wave_z_1_w_1"));
    // The shop's "go" loads the next wave.
    auto* shop = dynamic_cast<game::PanelShop*>(tree().current_scene());
    // The button is reached through this pointer, so a wrong scene has to stop the test here.
    ASSERT_NE(shop, nullptr);
    shop->go_button()->pressed.emit();
    step();
    EXPECT_EQ(run().current_wave, 2);
    // The scene is asked for anew, because the next wave is a new run scene.
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->hud()->current_wave_label->get_text(), "WAVE 2/20");
}

TEST_F(RunSceneTest, InstantWavesLastOneSecond) {
    // Set before the load, since the timer's length is already decided when the load returns.
    debug().instant_waves = true;
    game::RunScene* main = load();
    EXPECT_DOUBLE_EQ(main->wave_timer()->wait_time, 1.0);
    // Stays just under the one second; the next 0.2 brings the total to 1.1 and crosses it.
    play(0.9);
    EXPECT_FALSE(main->_cleaning_up);
    play(0.2);
    EXPECT_TRUE(main->_cleaning_up);
}

TEST_F(RunSceneTest, TheLastWaveIsTheBossWaveAndItsClockEndsNothing) {
    debug().instant_waves = true;
    // Its bosses come at once; out of their reach the player cannot end the wave by dying.
    debug().invulnerable = true;
    // Waves are numbered from 1, so the count of waves is also the number of the last: with 20
    // waves this is wave 20, not 19.
    run().current_wave = static_cast<int64_t>(zones().current_zone->waves_data.size());
    game::RunScene* main = load();
    EXPECT_EQ(main->hud()->current_wave_label->get_text(), "Boss wave");
    EXPECT_FALSE(main->hud()->wave_timer_label->is_visible());
    // Three times the length of an instant wave, so a clock that could end this wave would have
    // done so.
    play(3);
    EXPECT_FALSE(main->_cleaning_up);
    // The same scene object is still the current one, so neither the shop nor a new wave was
    // loaded.
    EXPECT_EQ(scene(), main);
}

TEST_F(RunSceneTest, TheSoftPauseHoldsTheWaveClock) {
    debug().instant_waves = true;
    game::RunScene* main = load();
    app().pause();
    // Far more than the one second of an instant wave passes, so a clock that ignored the pause
    // would have ended it.
    play(3);
    EXPECT_FALSE(main->_cleaning_up);
    EXPECT_TRUE(main->wave_timer()->paused);
    app().unpause();
    // No time was used up before the pause, so the whole second is still to run once it is lifted.
    play(1.1);
    EXPECT_TRUE(main->_cleaning_up);
}

TEST_F(RunSceneTest, APauseLeftOverFromAnotherScreenIsLiftedWhenNoStartChoiceOpens) {
    struct Case {
        int64_t wave;
        double start_game_buff;
    };
    // Wave 2 with the buff opens nothing either: the wave must not be held by a pause that
    // nothing would lift.
    for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.wave);
        run().current_wave = c.wave;
        // Written in each case, also when zero, because the run's effects outlive a load and an
        // earlier case could leak into the next.
        run().effects.set("start_game_buff", c.start_game_buff);
        // The pause is set before the load, as another screen would leave it; the set-up itself
        // has to lift it.
        app().pause();
        game::RunScene* main = load();
        EXPECT_FALSE(main->start_choices()->opened());
        EXPECT_FALSE(app().is_app_paused);
        EXPECT_FALSE(main->wave_timer()->paused);
    }
}

TEST_F(RunSceneTest, TheStartBuffHoldsTheFirstWaveUntilAnUpgradeIsChosen) {
    run().effects.set("start_game_buff", 1);
    // Upgrades already in the run are counted first, so the check below sees just the one that is
    // added.
    const size_t upgrades_before = run().temp_upgrade_stats.size();
    game::RunScene* main = load();
    EXPECT_TRUE(main->start_choices()->opened());
    EXPECT_TRUE(app().is_app_paused);
    EXPECT_TRUE(main->wave_timer()->paused);
    EXPECT_DOUBLE_EQ(main->dim_screen()->opacity(), 1);
    EXPECT_TRUE(main->upgrades_ui()->is_visible());
    ASSERT_EQ(main->upgrades_ui()->_upgrade_datas.size(), 3u);
    // A copy of the entry, so it can still be compared after the panel has closed and whatever the
    // panel then does with its list.
    const auto first = main->upgrades_ui()->_upgrade_datas.front();
    // The start buff is a claim-all panel: the whole card is the button.
    main->upgrades_ui()->card(0)->card_button()->pressed.emit();
    step(3);
    EXPECT_FALSE(app().is_app_paused);
    EXPECT_FALSE(main->wave_timer()->paused);
    EXPECT_DOUBLE_EQ(main->dim_screen()->opacity(), 0);
    EXPECT_FALSE(main->upgrades_ui()->is_visible());
    // This check stops the test on failure, because back() on an empty list would be undefined.
    ASSERT_EQ(run().temp_upgrade_stats.size(), upgrades_before + 1);
    EXPECT_EQ(run().temp_upgrade_stats.back(), first);
}

TEST_F(RunSceneTest, TheGoldChallengeOpensTenStartPicksAndNoStartBuff) {
    run().is_gold_challenge = true;
    // Both ways of holding the start are asked for at once; the challenge must win, and the
    // upgrade panel stays hidden.
    run().effects.set("start_game_buff", 1);
    auto& players = get<game::PlayerData>();
    const int64_t challenges_today = player_record(players).gold_challenge;
    const size_t items_before = run().items.size();
    game::RunScene* main = load();
    EXPECT_EQ(player_record(players).gold_challenge, challenges_today + 1);
    EXPECT_FALSE(main->upgrades_ui()->is_visible());
    // The handler below writes into this list by reference, so the list must stay alive while
    // picks can still be made.
    std::vector<std::shared_ptr<game::ItemParentData>> chosen;
    auto seen = main->start_items_ui()->item_choose.connect(
        nullptr,
        [&](const std::shared_ptr<game::ItemParentData>& item) { chosen.push_back(item); });
    // Bounded twice: it ends at ten picks, and also after ten rounds if a press brings no choice,
    // so a broken panel fails the test instead of hanging it.
    for (int i = 0; i < 10 && chosen.size() < 10; ++i) {
        // Checked before every pick: the wave stays held from the first to the tenth and is not
        // let go in between.
        EXPECT_TRUE(app().is_app_paused);
        // The cards are fetched again each round, since a pick brings up new ones. The count is
        // asserted because index 1 is used next.
        const auto cards = main->start_items_ui()->visible_cards();
        ASSERT_EQ(cards.size(), 3u);
        cards[1]->choose_button()->pressed.emit();
        step(2);
    }
    step(2);
    EXPECT_EQ(chosen.size(), 10u);
    EXPECT_FALSE(app().is_app_paused);
    // Each pick must reach the run's items exactly once, so ten picks give ten more.
    EXPECT_EQ(run().items.size(), items_before + 10);
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("PLAY_CHALLENGE"), 1);
}

TEST_F(RunSceneTest, TheWeaponOfferOfWaveTwoIsMadeOnlyAfterAFinishedRun) {
    // Wave 2 alone is not enough: without a finished run on the player's record no offer appears.
    run().current_wave = 2;
    load();
    EXPECT_EQ(get<game::UI>().get_ui(game::PanelMinigunOffer::NAME), nullptr);

    // The record is now the sole difference from the first load, so the offer that follows is due
    // to it.
    player_record(get<game::PlayerData>()).game_end_count = 1;
    load();
    auto* offer = get<game::UI>().get_ui_as<game::PanelMinigunOffer>(game::PanelMinigunOffer::NAME);
    ASSERT_NE(offer, nullptr);
    // The open offer holds the wave by the soft pause, and once the advert has paid, the panel
    // must be gone and the pause lifted.
    EXPECT_TRUE(app().is_app_paused);
    offer->ad_button()->pressed.emit();
    step(6);  // the advert pays a few frames later
    EXPECT_EQ(get<game::UI>().get_ui(game::PanelMinigunOffer::NAME), nullptr);
    EXPECT_FALSE(app().is_app_paused);
    // Stops the test when no weapon came, since back() needs one.
    ASSERT_FALSE(run().weapons.empty());
    EXPECT_EQ(run().weapons.back()->my_id, game::PanelMinigunOffer::OFFER_WEAPON_ID);
}

TEST_F(RunSceneTest, AWeaponOfferThatCannotOpenDoesNotHoldTheWave) {
    run().current_wave = 2;
    player_record(get<game::PlayerData>()).game_end_count = 1;
    // The wave and the record are those that make the offer appear in the test above, but its
    // panel cannot be loaded from this folder. The wave has to start all the same, because no
    // panel would be there to lift the pause.
    get<game::UI>().ui_dir = "res://no_such_folder";
    game::RunScene* main = load();
    step();
    EXPECT_FALSE(app().is_app_paused);
    EXPECT_FALSE(main->wave_timer()->paused);
}

TEST_F(RunSceneTest, TheFirstRunRewardIsPaidOncePerInstallation) {
    auto& counters = get<game::CustomData>();
    const int64_t diamonds = player_record(get<game::PlayerData>()).diamond;
    // The reward must still be unpaid here, or the rise of 100 below could not happen.
    ASSERT_NE(counters.start_reward_gained.value, 1);
    load();
    EXPECT_EQ(player_record(get<game::PlayerData>()).diamond, diamonds + 100);
    EXPECT_EQ(counters.start_reward_gained.value, 1);
    // The payment is also marked in a file, so it can outlast the process and not just the run.
    EXPECT_TRUE(std::filesystem::exists(user_dir() / "custom_data" / "start_rewarded_gained.txt"));
    // A later load, at another wave, finds the mark: the total stays at 100 more than at the start
    // and does not become 200.
    run().current_wave = 5;
    load();
    EXPECT_EQ(player_record(get<game::PlayerData>()).diamond, diamonds + 100);
}

TEST_F(RunSceneTest, EachWaveStartCountsItsPlayAndOpensTheFirstModules) {
    auto& challenges = get<game::ChallengeManager>();
    auto& tutorials = get<TutorialManager>();
    const int64_t plays = challenges.get_task_daily_count("PLAY_COUNT");
    // Two loads without an end of the wave between them: the count follows the starts, so it rises
    // by two.
    load();
    load();
    EXPECT_EQ(challenges.get_task_daily_count("PLAY_COUNT"), plays + 2);
    for (int64_t module : {TutorialManager::CHARACTER, TutorialManager::CHARACTER_MODULE_UNLOCK,
                           TutorialManager::EVOLUATION, TutorialManager::EVOLUATION2})
        EXPECT_TRUE(tutorials.is_module_unlock(module)) << module;
}

TEST_F(RunSceneTest, EveryWaveAsksForTheMovementTutorialUntilItIsDone) {
    auto& tutorials = get<TutorialManager>();
    // Forgets the tutorials already done, so that the movement tutorial is due again.
    get<game::ProgressData>().clear_tutorial();
    load();
    load();  // asked again, but queued once
    ASSERT_EQ(tutorials.panels.size(), 1U);
    EXPECT_EQ(tutorials.panels[0]->currency_type, TutorialManager::OPER_MOVEMENT);
    // A tutorial stops the whole tree, unlike the soft pause of the app that the start choices
    // use.
    EXPECT_TRUE(tree().is_paused());
    // The press is delivered by calling the panel's handler. It must both lift the pause and
    // record the tutorial as done, otherwise the next load would ask again.
    tutorials.panels[0]->_on_TextureButton_pressed();
    EXPECT_FALSE(tree().is_paused());
    EXPECT_TRUE(tutorials.is_complete_tutorial(TutorialManager::OPER_MOVEMENT));
    load();
    EXPECT_TRUE(tutorials.panels.empty());
}

TEST_F(RunSceneTest, GoldAtTheWavesStartFollowsItsPercentage) {
    struct Case {
        double pct;
        // `expected` is the gold plus its percentage cut toward zero: 55 + 5 = 60 and 55 - 5 = 50.
        // Rounding down instead would turn -5.5 into -6 and give 49.
        int64_t gold, expected;
    };
    // A tenth of 55 is 5.5, cut to 5 either way.
    for (const Case& c : {Case{10, 55, 60}, Case{-10, 55, 50}, Case{0, 55, 55}}) {
        SCOPED_TRACE(c.pct);
        run().effects.set("gain_pct_gold_start_wave", c.pct);
        // Set anew for each case, because the load before has changed it.
        run().gold = c.gold;
        load();
        EXPECT_EQ(run().gold, c.expected);
    }
}

TEST_F(RunSceneTest, ThePauseButtonShowsOnceTheShopIsLearnt) {
    // Saved before the load, since the button's visibility is settled during the set-up.
    get<game::ProgressData>().save_tutorial(TutorialManager::SHOP_BUY);
    game::RunScene* main = load();
    EXPECT_TRUE(main->hud()->pause_button->is_visible());
    main->hud()->pause_button->pressed.emit();
    // This button stops the whole tree, not just the wave's clock.
    EXPECT_TRUE(tree().is_paused());
}

TEST_F(RunSceneTest, DeveloperWeaponsComeEveryWaveAndItemsOncePerRun) {
    const auto& catalogue = get<game::ItemService>();
    // One weapon against two items lets the counts tell the two rules apart: three loads give 3 *
    // 1 weapons, but 2 items and not 6.
    debug().debug_weapons = {catalogue.weapons[0]};
    debug().debug_items = {catalogue.items[0], catalogue.items[1]};
    for (int i = 0; i < 3; ++i) load();
    EXPECT_EQ(run().weapons.size(), 3u);  // one for each of the three waves loaded
    EXPECT_EQ(run().items.size(), 2u);
    EXPECT_TRUE(debug().debug_items_added);
    // The reset clears the flag that held the items back on the second and third load.
    run().reset();  // a new run gives the items again
    EXPECT_FALSE(debug().debug_items_added);
}

TEST_F(RunSceneTest, AllItemsReplaceTheDeveloperItems) {
    const auto& catalogue = get<game::ItemService>();
    // Both settings are on together. Were the single item added as well, the run would hold one
    // more than the catalogue.
    debug().add_all_items = true;
    debug().debug_items = {catalogue.items[0]};
    load();
    EXPECT_EQ(run().items.size(), catalogue.items.size());
}

}  // namespace

TEST_F(RunSceneTest, AGamepadWithManualAimPointsAlongTheRightStickAndKeepsItsLastPush) {
    struct Case {
        const char* name;
        bool manual_aim;
        bool gamepad;
        bool aims;
    };
    const Case cases[] = {{"manual aim on a gamepad", true, true, true},
                          {"manual aim with a mouse", true, false, false},
                          {"automatic aim", false, true, false}};
    engine::Input& input = eng().input();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is written before the load, while the kind of device is set after it, so
        // that the load cannot overwrite the choice of the case.
        get<game::ProgressData>().settings.set("manual_aim", c.manual_aim);
        game::RunScene* main = load();
        get<game::InputService>().using_gamepad = c.gamepad;
        // A point no aim would produce, so a pointer still there shows that nothing has moved it.
        // It is put back for each case.
        const engine::Vector2 untouched{-1, -1};
        input.warp_mouse(untouched);
        // Aim is measured on the screen from a point 32 above the player's position, as y grows
        // downwards.
        const engine::Vector2 above_player =
            eng().display().world_to_screen(main->_player.get()->get_global_position()) -
            engine::Vector2{0, 32};
        // A full push to the left puts the pointer 200 left of that point: with the player at
        // (500, 900) on the screen it is (300, 868). In the other two cases the pointer must stay
        // where it was.
        const engine::Vector2 expected =
            c.aims ? above_player + engine::Vector2{-200, 0} : untouched;
        // The empty name stands for no push at all. Its round expects the same position as the one
        // before, so letting the stick go must not bring the pointer back to the player.
        for (const char* held : {"rjoy_left", ""}) {  // pushed, then let go
            if (*held) input.action_press(held);
            step();
            EXPECT_EQ(input.get_mouse_position(), expected);
            if (*held) input.action_release(held);
        }
    }
}
