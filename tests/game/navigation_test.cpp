// Navigation by address: every destination of a task's go button on the title screen, its
// locks and toasts, and the addresses that lead nowhere.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/goto_manager.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "support/launch_fixture.h"

namespace {

using game::TutorialManager;

// Sends addresses through GotoManager on a launched game and reads the outcome back from the
// scene: the visible tab, the open panels, the toast's text and the shop's scroll. open_title()
// has to run after a launch and before shop_scroll(), because it puts in the scroll container that
// shop_scroll() looks up. The table test relaunches for its rows, yet module unlocks outlive a
// relaunch, so the order of the rows is part of the test.
class Navigation : public test_support::LaunchTest {
protected:
    // The display size is set before launch(), so the game starts on the 1080 by 1920 screen. The
    // play count of 5 is a default that the table test overwrites row by row.
    void SetUp() override {
        eng().display().set_headless_size({1080, 1920});
        launch();
        get<game::PlayerData>().getPlayer().play_count = 5;
    }
    // Returns null when the current scene is not a title screen, so callers check the result
    // before using it. The scene change needs steps before the new scene is current.
    game::TitleScreen* open_title() {
        EXPECT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
        step(2);
        auto* title = dynamic_cast<game::TitleScreen*>(tree().current_scene());
        // In place of the shop tab's page: a currency shop tall enough to scroll through.
        if (auto* page =
                title ? title->get_node_or_null(game::GotoManager::CURRENCY_SHOP) : nullptr) {
            engine::Node* tab = page->get_parent();
            // The old page is only queued for deletion, so a step passes before its replacement
            // goes under the same tab. The new node has to answer to the CURRENCY_SHOP path.
            page->queue_free();
            step(1);
            auto* shop = tab->add_new<engine::ScrollContainer>("PanelCurrencyShop");
            shop->set_size({1080, 1200});
            // A content height of 4000 in a view of 1200 leaves 2800 to scroll, more than the
            // largest offset expected below, 2195, so no target is cut short by the end of the
            // page.
            shop->add_new<engine::Control>("Content")->set_custom_minimum_size({1080, 4000});
            step(1);
        }
        return title;
    }
    // Gives the lowest visible index from 0 to 4, or -1 when no page is visible; a page that is
    // missing is skipped.
    int shown_tab(game::TitleScreen& title) {
        for (int i = 0; i < 5; ++i) {
            auto* page = title.get_node_as<engine::Control>("Tabs/Tab" + std::to_string(i));
            if (page && page->is_visible()) return i;
        }
        return -1;
    }
    double shop_scroll(game::TitleScreen& title) {
        return title.get_node_as<engine::ScrollContainer>(game::GotoManager::CURRENCY_SHOP)
            ->get_v_scroll();
    }
    std::string toast() {
        auto* tip = get<game::UI>().get_ui_as<game::PanelTipMessage>(game::PanelTipMessage::NAME);
        return tip ? tip->label()->get_text() : std::string();
    }
    std::string tr(const char* key) { return eng().translation().tr(key); }
};

TEST_F(Navigation, EachAddressGoesWhereItsRowSays) {
    struct Case {
        const char* uri;
        int64_t play_count;
        int64_t unlocked;  // a module, or 0
        int from_tab;
        int tab;            // the tab shown afterwards
        const char* panel;  // the panel opened, or ""
        const char* toast;  // the key of the toast shown, or ""
        double scroll;      // the currency shop's scroll afterwards
    };
    const int64_t role = TutorialManager::CHARACTER_MODULE_UNLOCK;
    const int64_t talent = TutorialManager::TALENT_MODULE_UNLOCK;
    const int64_t partrol = TutorialManager::PARTROL;
    // Neighbouring rows pin down the limits: Shop.Gold is refused with a toast at play count 1 and
    // scrolls to 2195 at 2. An unlocked value of 0 means that the row unlocks nothing itself:
    // TitleScreen.Partrol still runs with the module unlocked by the rows above it.
    const Case cases[] = {
        {"TitleScreen", 5, 0, 4, 4, "", "", 0},
        {"TitleScreen.Shop", 2, 0, 4, 0, "", "", 0},
        {"TitleScreen.Shop.Diamond", 2, 0, 4, 0, "", "", 1290},
        {"TitleScreen.Shop.Diamond.Gold", 2, 0, 4, 0, "", "", 1290},  // a fourth part is ignored
        {"TitleScreen.Shop.Chest", 2, 0, 4, 0, "", "", 445},
        {"TitleScreen.Shop.Gold", 2, 0, 4, 0, "", "", 2195},
        {"TitleScreen.Shop.Other", 2, 0, 4, 0, "", "", 0},
        {"TitleScreen.Shop.Gold", 1, 0, 4, 4, "", "MAIN_BUTTON_SHOP", 0},
        {"TitleScreen.Role", 5, 0, 4, 4, "", "", 0},
        {"TitleScreen.Role.Any", 5, role, 4, 1, "", "", 0},
        {"TitleScreen.Main", 5, 0, 4, 2, "", "", 0},
        {"TitleScreen.Main.add_power", 5, 0, 4, 2, "add_power", "", 0},
        {"TitleScreen.Main.Partrol", 5, 0, 4, 2, "", "", 0},
        {"TitleScreen.Main.Partrol", 5, partrol, 4, 2, "partrol_ui", "", 0},
        {"TitleScreen.Main.QuickPartrol", 5, partrol, 4, 2, "quick_partrol_ui", "", 0},
        {"TitleScreen.Partrol", 5, 0, 4, 4, "partrol_ui", "", 0},
        {"TitleScreen.Activity", 1, 0, 4, 4, "", "MAIN_BUTTON_ACTIVITY", 0},
        {"TitleScreen.Activity", 2, 0, 4, 3, "", "", 0},
        {"TitleScreen.Mastery", 5, 0, 2, 2, "", "MAIN_BUTTON_MASTERY", 0},
        {"TitleScreen.Mastery", 5, talent, 2, 4, "", "", 0},
        {"titlescreen.Main", 5, 0, 4, 4, "", "", 0},
        {"TitleScreen.main", 5, 0, 4, 4, "", "", 0},
        {"Shop.Main", 5, 0, 4, 4, "", "", 0},
        {"", 5, 0, 4, 4, "", "", 0},
    };
    for (const Case& c : cases) {
        // A fresh launch each time: no panel or toast is left over. Module unlocks are kept in
        // the save folder, so each module's locked cases come before its unlocked ones.
        relaunch();
        game::TitleScreen* title = open_title();
        ASSERT_NE(title, nullptr);
        // Written after the relaunch and the opening of the title, so that navi_ui() meets the
        // row's own count.
        get<game::PlayerData>().getPlayer().play_count = c.play_count;
        if (c.unlocked) {
            get<TutorialManager>().set_module_unlock(c.unlocked);
            get<TutorialManager>().complete_moduel_tutorial(c.unlocked, false);
        }
        // The starting tab differs from the destination wherever a tab change is expected; Mastery
        // leads to tab 4 and so starts from 2 instead of 4.
        title->on_bottom_button_toggle(c.from_tab);
        // No step follows this call, so the tab, panel, toast and scroll must be in place when it
        // returns.
        get<game::GotoManager>().navi_ui(c.uri);
        EXPECT_EQ(shown_tab(*title), c.tab) << c.uri;
        for (const char* panel : {"add_power", "partrol_ui", "quick_partrol_ui"}) {
            const bool opened = get<game::UI>().get_ui(panel) != nullptr;
            EXPECT_EQ(opened, std::string(panel) == c.panel) << c.uri << " " << panel;
        }
        // The first character of the key decides: a row without a toast is compared with an empty
        // string, not with a translation.
        EXPECT_EQ(toast(), *c.toast ? tr(c.toast) : std::string()) << c.uri;
        EXPECT_DOUBLE_EQ(shop_scroll(*title), c.scroll) << c.uri;
    }
}

// open_title() is left out on purpose, so navigation meets the scene that launch() leaves current.
TEST_F(Navigation, OutsideTheTitleScreenNothingHappens) {
    get<game::GotoManager>().navi_ui("TitleScreen.Partrol");
    step(1);
    EXPECT_EQ(get<game::UI>().get_ui("partrol_ui"), nullptr);
}

}  // namespace
