// The guide after a lost run: it shows only while the shop, the Robots tab and the talents are
// all open, and each of its entries leads on and closes it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_up_propertices_guide.h"
#include "game/assets/ui_widget/item_guide_go.h"
#include "game/singletons/app.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::PanelUpProperticesGuide;
using game::TutorialManager;
using test_support::SignalSpy;

// Opens the guide by name through the UI, after unlocking modules on the TutorialManager, and runs
// a step before looking at the outcome. The panel is then looked up again by the same name, and a
// null result means it has closed. The parameterised suite does its own unlocking to leave modules
// locked, while the plain tests go through open_guide with all three.
class UpPropertiesGuide : public test_support::GameTest {
protected:
    game::UI& ui() { return get<game::UI>(); }
    // Modules are unlocked before the panel opens, so they are already in place when it does. The
    // lookup comes after the step, so a guide that closed itself comes back as null: assert on the
    // result before using it.
    PanelUpProperticesGuide* open_guide(std::initializer_list<int64_t> modules) {
        for (int64_t module : modules) get<TutorialManager>().set_module_unlock(module);
        ui().open(PanelUpProperticesGuide::NAME);
        step();
        return ui().get_ui_as<PanelUpProperticesGuide>(PanelUpProperticesGuide::NAME);
    }
};

// Each of the three modules still locked in turn (0: none open at all).
class UpPropertiesGuideShort : public UpPropertiesGuide,
                               public ::testing::WithParamInterface<int64_t> {};

TEST_P(UpPropertiesGuideShort, ClosesAsItOpensAndSaysNothing) {
    const int64_t locked = GetParam();
    for (int64_t module :
         {TutorialManager::CURRENCY, TutorialManager::CHARACTER, TutorialManager::TALENT}) {
        // With CURRENCY as the parameter, CHARACTER and TALENT are unlocked. With 0 the first
        // condition fails on each pass and nothing is.
        if (locked != 0 && module != locked) get<TutorialManager>().set_module_unlock(module);
    }
    ui().open(PanelUpProperticesGuide::NAME);
    step();
    EXPECT_EQ(ui().get_ui(PanelUpProperticesGuide::NAME), nullptr);
    EXPECT_EQ(ui().get_ui(game::UI::TIP_MESSAGE), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachModule, UpPropertiesGuideShort,
                         ::testing::Values(0, TutorialManager::CURRENCY, TutorialManager::CHARACTER,
                                           TutorialManager::TALENT));

TEST_F(UpPropertiesGuide, ShowsItsThreeEntriesWhenTheirModulesAreOpen) {
    PanelUpProperticesGuide* guide = open_guide(
        {TutorialManager::CURRENCY, TutorialManager::CHARACTER, TutorialManager::TALENT});
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->title_label()->get_text(), "GAME_LOST");
    for (game::ItemGuideGo* entry :
         {guide->gold_entry(), guide->character_entry(), guide->talent_entry()})
        EXPECT_TRUE(entry->is_visible());
}

TEST_F(UpPropertiesGuide, EachEntryLeadsOnAndClosesTheGuide) {
    struct Case {
        const char* what;
        // A member pointer, not an entry, because each pass opens the guide anew and must ask that
        // panel for its entry.
        game::ItemGuideGo* (PanelUpProperticesGuide::*entry)() const;
        bool scrolls_to_gold;
    };
    for (const Case& c : {Case{"shop", &PanelUpProperticesGuide::gold_entry, true},
                          Case{"robots", &PanelUpProperticesGuide::character_entry, false},
                          Case{"talents", &PanelUpProperticesGuide::talent_entry, false}}) {
        SCOPED_TRACE(c.what);
        PanelUpProperticesGuide* guide = open_guide(
            {TutorialManager::CURRENCY, TutorialManager::CHARACTER, TutorialManager::TALENT});
        ASSERT_NE(guide, nullptr);
        // Made after the guide has opened and anew for each case, so the count starts at zero and
        // covers just the press and the step after it.
        SignalSpy<std::string> scroll(get<game::App>().shop_scroll_target);
        (guide->*c.entry)()->on_press();
        step();
        EXPECT_EQ(ui().get_ui(PanelUpProperticesGuide::NAME), nullptr);
        EXPECT_EQ(scroll.count(), c.scrolls_to_gold ? 1u : 0u);
        if (c.scrolls_to_gold) {
            EXPECT_EQ(scroll.last(), "gold");
        }
    }
}

}  // namespace
