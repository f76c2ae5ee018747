// The in-run choice panels and the end of a run, drawn over a running wave as a player sees them
// on a 1080-wide phone: the level-up choice (plain and claim all), the ad tier-up offer, an item
// box, a start pick, the quit dialog and the end-of-run screen. Every board must stand on the
// screen; the pictures are written to the system's temporary folder ("kelb-in-run-panels") to
// be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/display.h"
#include "engine/ui/control.h"
#include "game/UINew/game_end/game_end.h"
#include "game/UINew/new_item_box_ui.h"
#include "game/UINew/panel_start_items.h"
#include "game/assets/ui_res/panel_continue_game2.h"
#include "game/assets/ui_res/ui_ad_stat_upgrade/ui_ad_stat_upgrade.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/upgrades/panel_upgrade.h"
#include "support/run_scene_fixture.h"

namespace {

// Opens the panels one after another over a single loaded run, lets each settle, saves its picture
// and then checks that its board lies within 1080 by 1920. The constructor sets the wave and the
// gold before the scene loads, so the panels open on a run already under way. Most panels are
// closed before the next opens, so that its picture is not covered by the one before. The
// end-of-run screen is a scene of its own and reads a run whose figures are set before the change.
class InRunPanels : public test_support::RunSceneTest {
protected:
    InRunPanels() {
        get<game::ProgressData>().save_tutorial(game::TutorialManager::LEVEL_UP);
        run().current_wave = 5;
        run().gold = 40;
    }
    // The twenty frames let the panel open and take its layout, so this comes before the board
    // check. A failed ASSERT leaves only this helper, and the test goes on.
    void shoot(const std::string& name) {
        step(20);
        const auto dir = std::filesystem::temp_directory_path() / "kelb-in-run-panels";
        std::filesystem::create_directories(dir);
        ASSERT_EQ(eng().display().save_screenshot(tree(), (dir / (name + ".png")).string()),
                  engine::Error::OK);
    }
    // The bounds are inclusive: a board that exactly fills the screen, from 0 to 1080 across and 0
    // to 1920 down, passes.
    static void expect_on_screen(const engine::Control& c) {
        const engine::Rect2 r = c.get_global_rect();
        EXPECT_GE(r.position.x, 0) << c.get_name();
        EXPECT_LE(r.end().x, 1080) << c.get_name();
        EXPECT_GE(r.position.y, 0) << c.get_name();
        EXPECT_LE(r.end().y, 1920) << c.get_name();
    }
    void expect_board_on_screen(engine::Node* panel, const char* path) {
        // The path is relative to the panel. A missing node and a node that is no Control both end
        // as null, and the ASSERT then returns before the pointer is used.
        auto* board = dynamic_cast<engine::Control*>(panel->get_node_or_null(path));
        ASSERT_NE(board, nullptr) << path;
        expect_on_screen(*board);
    }
};

TEST_F(InRunPanels, TheChoicesStandOnTheScreen) {
    game::RunScene* main = load();
    ASSERT_NE(main, nullptr);
    main->upgrades_ui()->show_upgrade_options(7);
    shoot("level_up");
    expect_board_on_screen(main->upgrades_ui(), "Centre/Board");
    // Set before the options are shown again, so the second picture is taken with claims in hand.
    run().upgrade_claim_all_count = 2;
    main->upgrades_ui()->show_upgrade_options(8, 1);
    shoot("level_up_claim_all");
    main->upgrades_ui()->hide();

    auto& catalogue = get<game::ItemService>();
    auto current = catalogue.upgrades.front();
    engine::Dictionary msg;
    msg.set("current", current);
    // The offer receives both the present stat and the one that follows it, the second looked up
    // from the first so that the pair belongs together.
    msg.set("next", catalogue.get_next_level_stat(current));
    auto* offer = get<game::UI>().open_as<game::UiAdStatUpgrade>(game::UiAdStatUpgrade::NAME, msg,
                                                                 game::UiAdStatUpgrade::SUB_DIR);
    ASSERT_NE(offer, nullptr);
    shoot("ad_stat_upgrade");
    expect_board_on_screen(offer, "Centre/Background");
    // The offer is turned down through its own handler, and the step lets it go before the item
    // box opens.
    offer->_on_no_pressed();
    step();

    main->item_box_ui()->set_item_data(catalogue.process_item_box(5));
    shoot("item_box");
    expect_board_on_screen(main->item_box_ui(), "Centre/Content");
    main->item_box_ui()->_on_DiscardButton_pressed();

    main->start_items_ui()->show_item_options(12);
    shoot("start_items");
    expect_board_on_screen(main->start_items_ui(), "Centre/Board");
    main->start_items_ui()->hide();

    auto* dialog =
        get<game::UI>().open_as<game::PanelContinueGame2>(game::PanelContinueGame2::NAME);
    ASSERT_NE(dialog, nullptr);
    shoot("quit_dialog");
    expect_board_on_screen(dialog, "Centre/Board");
}

TEST_F(InRunPanels, TheEndOfRunScreenStandsOnTheScreen) {
    get<game::PlayerData>().getPlayer().game_end_count = 3;
    run().run_won = false;
    run().current_wave = 9;
    run().kill_enemies = 312;
    run().gold_coin_drop = 41;
    run().diamond_drop = 2;
    ASSERT_EQ(tree().change_scene(game::GameEnd::PATH), engine::Error::OK);
    play(3);
    // The cast gives null when any other scene is the current one, so this also proves that the
    // change went through.
    auto* screen = dynamic_cast<game::GameEnd*>(tree().current_scene());
    ASSERT_NE(screen, nullptr);
    shoot("game_end");
    expect_board_on_screen(screen, "Normal/Column");
}

}  // namespace
