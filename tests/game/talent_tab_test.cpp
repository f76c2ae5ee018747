// The talent tab as a player meets it: the two chains bottom to top, only the next node of a
// chain for sale, buying it through its dialog (with exactly the price, and one short), the
// reports and the interstitial of high purchases, the TALENT module tutorial's free node, and
// the talent guide.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/mastery_ui/mastery_item.h"
#include "game/assets/ui_res/mastery_ui/panel_mastery.h"
#include "game/assets/ui_res/mastery_ui/stat_locked_preview.h"
#include "game/assets/ui_res/mastery_ui/stat_unlock_preview.h"
#include "game/assets/ui_res/panel_talent_gain_guide.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_tutorial.h"
#include "game/singletons/seven_day_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/main_ui/main_ui_button_container.h"
#include "game/ui/menus/global/my_texture_button.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::TutorialManager;

// Shipped rows: ten low rows of six nodes (row k opens at level k, its nodes cost 300 k + 100 i
// tokens) beside ten high rows of one node (row 10 + k, k talent points and 100 k crystals).
class TalentTab : public test_support::LaunchTest {
protected:
    // Runs before every test. Level 1 leaves only the first low row and the first high node open,
    // so a test that needs more raises the level itself.
    void SetUp() override {
        eng().display().set_headless_size({1080, 1920});
        launch([](game::DebugService& debug) { debug.ad_outcome = game::AdOutcome::REWARD; });
        player().play_count = 2;
        player().level = 1;
        for (int64_t module : {TutorialManager::TALENT_MODULE_UNLOCK, TutorialManager::TALENT})
            tutorials().set_module_unlock(module);
        // Only the unlock tutorial is completed here. TALENT stays unlocked but unfinished, so
        // open_tab(false) can still start with its guide pending.
        tutorials().complete_moduel_tutorial(TutorialManager::TALENT_MODULE_UNLOCK, false);
    }

    game::UI& ui() { return get<game::UI>(); }
    game::TutorialManager& tutorials() { return get<TutorialManager>(); }
    // Looked up at each call and not kept, so after relaunch() it reads the player that was loaded
    // and not the one the test changed in memory.
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }

    // The title screen on its talent tab, settled; the TALENT guide done unless `guide_done` is
    // false, with the unlock popups of the modules it opens already seen.
    game::PanelMastery* open_tab(bool guide_done = true) {
        if (guide_done) {
            tutorials().complete_moduel_tutorial(TutorialManager::TALENT, false);
            for (int64_t opened : {TutorialManager::DAILY_SIGN, TutorialManager::DAILY_TASK})
                tutorials().complete_moduel_tutorial(opened, false);
        }
        EXPECT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
        // The scene is swapped over the following frames, so current_scene() is read only after
        // these steps. A scene of another type gives null, which the tests assert against.
        step(3);
        title_ = dynamic_cast<game::TitleScreen*>(tree().current_scene());
        if (!title_) return nullptr;
        title_->buttons_container->_on_MainUIButton4_pressed();
        step(4);
        return title_->mastery_panel;
    }
    // A node pressed, and the dialog it opened.
    template <class Dialog>
    Dialog* press(game::MasteryItem& node) {
        node.button()->pressed.emit();
        step();
        return ui().get_ui_as<Dialog>(Dialog::NAME);
    }
    // The node bought through its dialog's Learn; whether the dialog had it for sale.
    bool learn(game::MasteryItem& node) {
        auto* dialog = press<game::StatLockedPreview>(node);
        if (!dialog) return false;
        dialog->buy_button()->pressed.emit();
        step(2);
        return true;
    }
    std::vector<game::PanelTutorial*> finger_guides() {
        std::vector<game::PanelTutorial*> found;
        for (engine::Node* child : tutorials().get_children()) {
            auto* overlay = dynamic_cast<game::PanelTutorial*>(child);
            // A node queued for deletion stays among the children until it is freed. Without this
            // check an overlay just dismissed would still be counted.
            if (overlay && !overlay->is_queued_for_deletion()) found.push_back(overlay);
        }
        return found;
    }
    // Asks the stored mastery data, not the node's own is_gained flag, so a test can check that
    // the two agree.
    bool bought(const game::MasteryItem& node) {
        return get<game::OtherData>().get_MasteryInfo().get_gained(node.node.row_id,
                                                                   node.node.talent, node.levelIdx);
    }

    // Set by open_tab() alone, so a test has to call that before using it.
    game::TitleScreen* title_ = nullptr;
};

TEST_F(TalentTab, TheChainsStandBottomToTopAndOnlyTheNextNodeIsForSale) {
    // Far more than any of the low nodes pressed here costs, so a refusal comes from the order or
    // the level and not from the price.
    player().gold = 100000;
    player().talent = 1;
    game::PanelMastery* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    // Ten rows of six. The list runs row by row, so index 6 is the first node of the second row.
    ASSERT_EQ(tab->low_items.size(), 60u);
    ASSERT_EQ(tab->high_items.size(), 10u);
    // Screen y grows downwards, so a larger y means a lower place and the first node must have the
    // largest.
    const auto y = [](const game::MasteryItem* node) { return node->get_global_rect().position.y; };
    EXPECT_GT(y(tab->low_items[0]), y(tab->low_items[1]));
    // One high node spans a row of six low ones.
    EXPECT_DOUBLE_EQ(y(tab->low_items[0]) - y(tab->low_items[6]),
                     y(tab->high_items[0]) - y(tab->high_items[1]));
    // The first low node is in view.
    EXPECT_TRUE(tab->scroll()->get_global_rect().encloses(tab->low_items[0]->get_global_rect()));

    struct Case {
        const char* what;
        game::MasteryItem* node;
        const char* tip;  // null: the buy dialog opens
    };
    // The third node has two reasons to be refused: its row needs level 2, and the node below it
    // is not bought. The expected tip shows that the level is named first.
    const Case cases[] = {
        {"the first low node", tab->low_items[0], nullptr},
        {"the second, its tokens held", tab->low_items[1], "Learn the trick below it first"},
        {"the first of a row above the level", tab->low_items[6], "(Opens at player level 2)"},
        {"the first high node", tab->high_items[0], nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mark must show on exactly those nodes whose press opens the buy dialog.
        EXPECT_EQ(c.node->can_gain_mark()->is_visible(), c.tip == nullptr);
        if (c.tip) {
            auto* info = press<game::StatUnlockPreview>(*c.node);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->tip_label()->get_text(), c.tip);
            EXPECT_EQ(ui().get_ui(game::StatLockedPreview::NAME), nullptr);
            // Each dialog is closed before the next case. One left open would be found by the next
            // lookup and spoil its null check.
            info->close_control()->pressed.emit();
        } else {
            auto* buy = press<game::StatLockedPreview>(*c.node);
            ASSERT_NE(buy, nullptr);
            buy->close_control()->pressed.emit();
        }
        step(2);
        EXPECT_FALSE(bought(*c.node));
    }
    EXPECT_EQ(player().gold, 100000);

    // A level gained while the tab is hidden opens the next row when it shows again.
    title_->buttons_container->_on_MainUIButton2_pressed();
    step();
    player().level = 2;
    title_->buttons_container->_on_MainUIButton4_pressed();
    step(4);
    // True although none of the six nodes below was bought, so can_gain tells that the row is
    // open, not that the node is next for sale.
    EXPECT_TRUE(tab->low_items[6]->can_gain);
}

TEST_F(TalentTab, ANodeIsBoughtWithExactlyItsPriceAndReportedButNotOneTokenShort) {
    // The price of the first node exactly: row 1, node 0 costs 300 * 1 + 100 * 0 = 300. The next
    // one costs 400.
    player().gold = 300;
    game::PanelMastery* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    game::MasteryItem& first = *tab->low_items[0];
    game::MasteryItem& second = *tab->low_items[1];
    auto& challenges = get<game::ChallengeManager>();
    auto& seven_day = get<game::SevenDayManager>();
    // Both counters are read before the purchase, and the checks compare against these values, so
    // they hold whatever the launch left in them.
    const int64_t low_count = challenges.get_challenge_count("LOW_MASTERY");
    const int64_t talents = seven_day.get_task_count("MASTERY");

    ASSERT_TRUE(learn(first));
    EXPECT_EQ(ui().get_ui(game::StatLockedPreview::NAME), nullptr);
    EXPECT_TRUE(bought(first));
    EXPECT_TRUE(first.is_gained);
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(challenges.get_challenge_count("LOW_MASTERY"), low_count + 1);
    EXPECT_EQ(seven_day.get_task_count("MASTERY"), talents + 1);
    EXPECT_EQ(tab->low_last_index, 0);
    // check_gain() passes with no tokens held, while the mark below stays hidden. The first looks
    // at the node's turn, the second at the price too.
    EXPECT_TRUE(second.check_gain());
    EXPECT_FALSE(second.can_gain_mark()->is_visible());  // 400 tokens, none held

    // One short: nothing bought, nothing taken, and the gold guide is asked for.
    player().gold = 399;
    // The spy is connected before the press, so it records the buy dialog as well as the guide.
    // That is why the name is searched for in the list and not compared with a single emission.
    test_support::SignalSpy opened(ui().ui_opened);
    ASSERT_TRUE(learn(second));
    EXPECT_FALSE(bought(second));
    EXPECT_EQ(player().gold, 399);
    std::vector<std::string> names(opened.emissions().begin(), opened.emissions().end());
    EXPECT_NE(std::find(names.begin(), names.end(), game::PanelMastery::GOLD_GUIDE), names.end());

    // What was bought was on disk when it was bought.
    relaunch();
    EXPECT_TRUE(get<game::OtherData>().get_MasteryInfo().get_gained(1, 1, 0));
    EXPECT_FALSE(get<game::OtherData>().get_MasteryInfo().get_gained(1, 2, 1));
    // The 399 was set in memory only. Reading 0 shows that the save dates from the first purchase
    // and that the refused one wrote nothing over it.
    EXPECT_EQ(player().gold, 0);
}

TEST_F(TalentTab, EverySecondHighPurchaseAsksForAnInterstitialAndARefusalDoesNotCount) {
    // Level 2 opens the second high node as well. The points and crystals set below pay for the
    // first node exactly: 1 point and 100 crystals.
    player().level = 2;
    player().talent = 1;
    player().diamond = 100;
    player().game_end_count = 5;  // interstitials show from the fifth ended run
    game::PanelMastery* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    // Counts matching log lines, each comparison adding 0 or 1. The log keeps growing during the
    // test, so the result is a running total and not the requests since the last call.
    const auto requests = [this] {
        int count = 0;
        for (const auto& line : eng().log().lines()) {
            count += line.text.find("Interstitial_Clicked adPlacement=TALENT_INTER") !=
                     std::string::npos;
        }
        return count;
    };

    ASSERT_TRUE(learn(*tab->high_items[0]));
    EXPECT_TRUE(tab->high_items[0]->is_gained);
    EXPECT_EQ(player().talent, 0);
    EXPECT_EQ(player().diamond, 0);
    EXPECT_EQ(tab->inter_count, 1);

    // Two points short: the talent guide says so, and the purchase does not count.
    ASSERT_TRUE(learn(*tab->high_items[1]));
    auto* guide = ui().get_ui_as<game::PanelTalentGainGuide>(game::PanelTalentGainGuide::NAME);
    ASSERT_NE(guide, nullptr);
    // The second high node costs 2 points and the first purchase left 0, so 2 are missing.
    EXPECT_EQ(guide->missing, 2);
    guide->close_control()->pressed.emit();
    step(2);
    EXPECT_EQ(tab->inter_count, 1);
    // The same wait as after the successful purchase below, so that a request wrongly made here
    // would have had time to reach the log.
    step(3);
    EXPECT_EQ(requests(), 0);

    player().talent = 2;
    player().diamond = 200;
    ASSERT_TRUE(learn(*tab->high_items[1]));
    EXPECT_TRUE(tab->high_items[1]->is_gained);
    // The counter went from 0 to 1 with the first purchase, stayed at 1 through the refusal, and
    // returns to 0 with the second, which is when the request goes out.
    EXPECT_EQ(tab->inter_count, 0);
    step(3);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(get<game::ChallengeManager>().get_challenge_count("HIGH_MASTERY"), 2);
    EXPECT_EQ(get<game::SevenDayManager>().get_task_count("HIGH_MASTERY"), 2);
}

TEST_F(TalentTab, TheTutorialsFirstNodeIsFreeSavedAndEndsTheModuleWhileItStaysCurrent) {
    player().gold = 0;
    // Makes TALENT the current tutorial before the tab opens. The test after the next purchase
    // case leaves this out, and there the same node is not free.
    tutorials().set_external_type(TutorialManager::TALENT);
    game::PanelMastery* tab = open_tab(false);
    ASSERT_NE(tab, nullptr);
    game::MasteryItem& first = *tab->low_items[0];
    EXPECT_EQ(first.price_label()->get_text(), "0");
    std::vector<game::PanelTutorial*> guides = finger_guides();
    ASSERT_EQ(guides.size(), 1u);
    // Pressing the overlay's button acts on the node it points at, so the dialog opens without
    // press(). The second overlay does the same for the dialog's buy button.
    guides[0]->_on_TextureButton_pressed();
    step(2);
    auto* dialog = ui().get_ui_as<game::StatLockedPreview>(game::StatLockedPreview::NAME);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->price_label()->get_text(), "x 0");
    // Fetched again because the first overlay has been dismissed, and the old pointer must not be
    // used any more.
    guides = finger_guides();
    ASSERT_EQ(guides.size(), 1u);
    guides[0]->_on_TextureButton_pressed();
    step(2);
    EXPECT_TRUE(bought(first));
    EXPECT_EQ(player().gold, 0);
    EXPECT_TRUE(tutorials().is_module_tutorial_completed(TutorialManager::TALENT));
    // Completed and current are separate states: the module is recorded as done while
    // in_tutorial() still holds, yet no overlay is left.
    EXPECT_TRUE(tutorials().in_tutorial(TutorialManager::TALENT));
    EXPECT_TRUE(finger_guides().empty());
    relaunch();
    EXPECT_TRUE(get<game::OtherData>().get_MasteryInfo().get_gained(1, 1, 0));
    EXPECT_TRUE(tutorials().is_module_tutorial_completed(TutorialManager::TALENT));
}

TEST_F(TalentTab, AFailedLowPurchaseStillEndsTheTalentModule) {
    player().gold = 0;
    game::PanelMastery* tab = open_tab(false);
    ASSERT_NE(tab, nullptr);
    // The precondition that gives the last check its meaning: opening the tab alone has not ended
    // the module, so the failed purchase did.
    ASSERT_FALSE(tutorials().is_module_tutorial_completed(TutorialManager::TALENT));
    ASSERT_TRUE(learn(*tab->low_items[0]));
    EXPECT_FALSE(bought(*tab->low_items[0]));
    EXPECT_TRUE(tutorials().is_module_tutorial_completed(TutorialManager::TALENT));
}

TEST_F(TalentTab, TheTalentGuideTellsWhatIsMissingInRedAndGoLeadsHome) {
    player().talent = 2;
    ASSERT_NE(open_tab(), nullptr);
    struct Case {
        const char* what;
        bool go;
    };
    // Close has to come first. It leaves the talent tab showing, while Go switches to the home
    // page and would make the tab checks of a later Close fail.
    for (const Case& c : {Case{"Close", false}, Case{"Go", true}}) {
        SCOPED_TRACE(c.what);
        auto* guide = ui().open_as<game::PanelTalentGainGuide>(game::PanelTalentGainGuide::NAME,
                                                               {{"amount", 5}});
        ASSERT_NE(guide, nullptr);
        step(2);
        // The guide is opened for 5 points and the player holds 2, so the text must show 5 - 2 = 3
        // inside the red tag.
        EXPECT_NE(guide->guide_text()->get_text().find("[color=#FF0000]3[/color]"),
                  std::string::npos);
        (c.go ? guide->go_button() : guide->close_control())->pressed.emit();
        step(2);
        EXPECT_EQ(ui().get_ui(game::PanelTalentGainGuide::NAME), nullptr);
        EXPECT_EQ(title_->menus->is_visible_in_tree(), c.go);
        EXPECT_EQ(title_->mastery_panel->is_visible_in_tree(), !c.go);
    }
}

}  // namespace
