// A run played by script from its first wave to its end: the wave's end opens the crates
// picked up, one at a time, then the level-ups gained, then the shop; a player who dies for
// good ends the run on the end-of-run screen, whose claim leads back to the title.
#include <gtest/gtest.h>

#include <memory>

#include "game/UINew/game_end/game_end.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/UINew/panel_shop.h"
#include "game/autoplay/choices.h"
#include "game/autoplay/finger.h"
#include "game/entities/units/player.h"
#include "game/main/run_loot.h"
#include "game/main/wave_end.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/tutorial_manager.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"
#include "game/ui/menus/upgrades/upgrade_ui.h"
#include "support/run_scene_fixture.h"
#include "support/signal_spy.h"

namespace {

using test_support::SignalSpy;

// Plays the run scene by calling the handlers behind its buttons, and checks after each answer
// which panel or scene is showing. The fixture's constructor shortens the waves and stores the
// level-up tutorial before any scene is loaded. The first test is one long chain: loot and levels
// are queued during the wave, its end works through them, and the shop, the second wave, the death
// and the claim each start from the state the step before left. The second test opens the level-up
// panel directly and answers it through the pilot's choice and a simulated finger.
class RunAutoplay : public test_support::RunSceneTest {
protected:
    RunAutoplay() {
        debug().instant_waves = true;
        get<game::ProgressData>().save_tutorial(game::TutorialManager::LEVEL_UP);
    }
};

TEST_F(RunAutoplay, CratesThenLevelUpsThenTheShopAndADeathEndsTheRunOnItsScreen) {
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    // Two crates picked up and two levels gained during the wave.
    auto& catalogue = get<game::ItemService>();
    // The crates go straight into the loot's queue. Pushing to the list tells nobody, so the
    // signal is emitted by hand for its listeners.
    for (int i = 0; i < 2; ++i) {
        auto crate = catalogue.get_consumable_to_drop();
        ASSERT_NE(crate, nullptr);
        main->loot()->_consumables_to_process.push_back(crate);
        main->loot()->consumable_to_process_added.emit(crate);
    }
    while (run().current_level < 2) run().add_xp(50);
    // One entry waits per level gained. Without an experience bonus a single gain of 50 is enough
    // from level 0: 50 - 19 = 31, then 31 - 30 = 1, which is level 2.
    ASSERT_EQ(main->wave_end()->_upgrades_to_process.size(),
              static_cast<size_t>(run().current_level));
    // Kept before the panels open, so the loop and the totals below do not depend on the queue
    // while it is being worked through.
    const size_t levels = main->wave_end()->_upgrades_to_process.size();

    SignalSpy<> crates_done(main->item_box_ui()->item_box_processed);
    SignalSpy<std::shared_ptr<game::UpgradeData>> chosen(main->upgrades_ui()->upgrade_selected);
    // 1.1 covers the shortened wave, END_WAVE_DELAY the pause after it, and the last 0.1 is a
    // margin.
    play(1.1 + game::WaveEnd::END_WAVE_DELAY + 0.1);
    // Counted after the wave and before the first crate is taken, so the growth checked later
    // comes from the two crates alone.
    const size_t items_before = run().items.size();
    for (size_t crate = 0; crate < 2; ++crate) {
        SCOPED_TRACE(crate);
        ASSERT_TRUE(main->item_box_ui()->is_visible());
        EXPECT_FALSE(main->upgrades_ui()->is_visible());
        main->item_box_ui()->_on_TakeButton_pressed();
        step(2);
    }
    EXPECT_EQ(crates_done.count(), 2u);
    EXPECT_EQ(run().items.size(), items_before + 2);
    const size_t upgrades_before = run().temp_upgrade_stats.size();
    for (size_t level = 0; level < levels; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(main->upgrades_ui()->is_visible());
        EXPECT_FALSE(main->item_box_ui()->is_visible());
        // The wait is repeated for each panel, to get past its button delay before choosing. The
        // choice is the second offer, so the panel must hold at least two.
        play(game::PanelUpgrade::BUTTON_DELAY + 0.1);
        main->upgrades_ui()->on_choose_button_pressed(main->upgrades_ui()->_upgrade_datas.at(1));
        step(2);
    }
    EXPECT_EQ(chosen.count(), levels);
    EXPECT_EQ(run().temp_upgrade_stats.size(), upgrades_before + levels);
    EXPECT_EQ(scene_path(), game::PanelShop::PATH);

    auto* shop = dynamic_cast<game::PanelShop*>(tree().current_scene());
    ASSERT_NE(shop, nullptr);
    shop->_on_GoButton_pressed();
    step();
    // The shop took the run scene's place, so the pointer is fetched again; the old one must not
    // be used from here on.
    main = scene();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(run().current_wave, 2);
    game::Player* player = main->_player.get();
    ASSERT_NE(player, nullptr);
    // A reference, so the later reads of the count and the gold see what the end of the run wrote.
    auto& record = get<game::PlayerData>().getPlayer();
    const int64_t ended = record.game_end_count;
    // The run is marked lost inside this call, before any further step; the end screen comes only
    // after the delay of a lost wave.
    player->die();
    EXPECT_TRUE(main->wave_end()->_is_run_lost);
    play(game::WaveEnd::LOST_END_WAVE_DELAY + 0.1);
    auto* screen = dynamic_cast<game::GameEnd*>(tree().current_scene());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(run().run_won);
    EXPECT_EQ(record.game_end_count, ended + 1);
    // Read once the end screen is up and before the claim, so the difference is the claim's own
    // drop.
    const int64_t gold = record.gold;
    screen->_onClickClaim();
    EXPECT_EQ(record.gold, gold + screen->_gold_drop);
    play(2);
    EXPECT_EQ(scene_path(), get<game::MenuData>().title_screen_scene);
}

// Every third level-up panel offers the claim all and shows its cards without Choose: the card
// itself is the button there, and the pilot's tap on the first card must still answer the panel.
TEST_F(RunAutoplay, ThePilotAnswersEveryLevelUpPanelTheClaimAllOnesToo) {
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    game::PanelUpgrade* panel = main->upgrades_ui();
    SignalSpy<std::shared_ptr<game::UpgradeData>> chosen(panel->upgrade_selected);
    game::Finger finger(eng());
    game::ChoiceMemory memory;
    // A count of 0 gives an ordinary panel; CLAIM_ALL_EVERY - 1 makes the next panel the one with
    // the claim all.
    for (const int64_t panels_before : {int64_t{0}, game::PanelUpgrade::CLAIM_ALL_EVERY - 1}) {
        SCOPED_TRACE(panels_before);
        run().upgrade_claim_all_count = panels_before;
        panel->show_upgrade_options(1);
        ASSERT_FALSE(panel->_upgrade_datas.empty());
        play(game::PanelUpgrade::BUTTON_DELAY + 0.1);
        engine::BaseButton* button = game::scene_choice(*main, memory);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(finger.why_not(*button), "");
        // The spy lives through both passes, so the tap is measured against the count just before
        // it.
        const size_t answers = chosen.count();
        // Held before the tap, since the card may change once the panel is answered. The check
        // compares pointers: the very upgrade shown must be the one chosen.
        const std::shared_ptr<game::UpgradeData> first = panel->card(0)->upgrade_data;
        // The finger stays down for one step before it lifts, and two more steps let the panel
        // answer and close.
        ASSERT_TRUE(finger.tap(*button));
        step();
        finger.lift();
        step(2);
        ASSERT_EQ(chosen.count(), answers + 1);
        EXPECT_EQ(chosen.last(), first);
        EXPECT_FALSE(panel->is_visible());
    }
}

}  // namespace
