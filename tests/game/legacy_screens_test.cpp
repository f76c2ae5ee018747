// The older title pages (main, progress, credits), zone selection and character selection, which no
// road of the current menus opens but which still work wherever a scene names them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/UINew/select/select_inventory_element.h"
#include "game/assets/ui_widget/inventory_element.h"
#include "game/challenges/challenge_data.h"
#include "game/items/character_data.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/power.h"
#include "game/singletons/run_data.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_service.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/global/price_tag.h"
#include "game/ui/menus/ingame/inventory.h"
#include "game/ui/menus/ingame/item_panel_ui.h"
#include "game/ui/menus/pages/challenge_and_reward_ui.h"
#include "game/ui/menus/pages/legacy_scenes.h"
#include "game/ui/menus/pages/main_menu.h"
#include "game/ui/menus/pages/menu_credits.h"
#include "game/ui/menus/pages/progression_ui.h"
#include "game/ui/menus/pages/title_pages.h"
#include "game/ui/menus/run/character_selection.h"
#include "game/ui/menus/run/zone_cards.h"
#include "game/ui/menus/run/zone_selection.h"
#include "support/game_fixture.h"

namespace {

// Drives the old screens through real scene changes: a test enters a scene by its path, presses
// buttons by emitting their signals, and then reads the current scene's path, the visible page or
// the state of the run. The scenes that follow character selection are replaced by bare nodes, so
// a test can see that a screen led on without building what comes next. A change of scene needs
// frames to take hold, which is why steps stand between a press and a check of the scene. Progress
// and power are written before a screen is entered, so the screen finds them in place.
class LegacyScreens : public test_support::GameTest {
protected:
    LegacyScreens() {
        // Registered under the paths that the menu data names, so a screen asking for its next
        // scene finds one whatever those paths are.
        for (const std::string& path : {get<game::MenuData>().weapon_selection_scene,
                                        get<game::MenuData>().difficulty_selection_scene})
            eng().scenes().add(path, [] { return std::make_unique<engine::Node>("Next"); });
    }
    // Two steps pass before the cast, because the new scene is read back from the tree. The
    // dynamic_cast gives null both for no scene and for a scene of another type, so callers assert
    // the pointer before they use it. EXPECT is needed here, since a fatal ASSERT cannot be used
    // in a function that returns a value.
    template <class Screen>
    Screen* enter(const std::string& path) {
        EXPECT_EQ(tree().change_scene(path), engine::Error::OK);
        step(2);
        return dynamic_cast<Screen*>(tree().current_scene());
    }
    // With no current scene the path is empty, so a comparison fails with a message instead of
    // reading through null.
    std::string scene() {
        engine::Node* current = tree().current_scene();
        return current ? current->get_scene_file_path() : std::string();
    }
    // Writes the record in place without going through Power, so it belongs before the scene is
    // entered.
    void set_power(int64_t value) {
        auto& record = get<game::PlayerData>().get_power_info();
        record.power = value;
    }
};

TEST_F(LegacyScreens, EveryOneIsRegisteredForTheSceneThatNamesIt) {
    for (const std::string& path : game::legacy_scene_paths(get<game::MenuData>())) {
        SCOPED_TRACE(path);
        // An OK here shows that the path is known; the path read back after two steps shows that
        // the scene really became the current one.
        EXPECT_EQ(tree().change_scene(path), engine::Error::OK);
        step(2);
        EXPECT_EQ(scene(), path);
    }
}

TEST_F(LegacyScreens, TheMainPagesPowerPriceTurnsRedShortOfARunsPower) {
    // One short of the five asked for. The single point added below makes it exactly five, which
    // pins the comparison: having just enough is enough.
    set_power(4);
    auto* pages = enter<game::TitlePages>(game::TitlePages::PATH);
    ASSERT_NE(pages, nullptr);
    engine::Label* price = pages->main_menu()->power_label();
    EXPECT_EQ(price->get_text(), "x5");
    EXPECT_EQ(price->get_theme_color("font_color"), game::PriceTag::SHORT_COLOR);
    get<game::Power>().add_power_direct(1);  // announced: the price follows
    EXPECT_EQ(price->get_theme_color("font_color"), engine::Color(1, 1, 1));
}

TEST_F(LegacyScreens, TheMainPagesButtonsDoWhatTheySayAndTheLinksNothing) {
    auto* pages = enter<game::TitlePages>(game::TitlePages::PATH);
    ASSERT_NE(pages, nullptr);
    game::MainMenu& menu = *pages->main_menu();
    // The links are looked up by node name, so renaming a node fails at the assertion below
    // instead of passing unnoticed.
    for (const char* link :
         {"ContinueButton", "CommunityButton", "NewsletterButton", "MoreGamesButton"}) {
        SCOPED_TRACE(link);
        auto* button = dynamic_cast<game::MyMenuButton*>(menu.find_child(link));
        ASSERT_NE(button, nullptr);
        button->pressed.emit();
        // Gives a deferred change of scene time to show itself; without the step the checks could
        // pass before anything had happened.
        step();
        EXPECT_EQ(scene(), game::TitlePages::PATH);
        EXPECT_FALSE(get<game::UI>().is_has_showing_ui());
        EXPECT_FALSE(tree().quit_requested());
    }
    // The credits take the main page's place inside the same scene, and no step follows, so the
    // swap has to happen during the press itself.
    menu.credits_button()->pressed.emit();
    EXPECT_TRUE(pages->credits()->is_visible());
    EXPECT_FALSE(menu.is_visible());
    pages->credits()->back_button()->pressed.emit();
    EXPECT_TRUE(menu.is_visible());
    menu.options_button()->pressed.emit();
    step();
    EXPECT_NE(get<game::UI>().get_ui(game::panel_names::OPTIONS), nullptr);
    // Quit is pressed last, because the loop above relies on the request not having been made.
    menu.quit_button()->pressed.emit();
    EXPECT_TRUE(tree().quit_requested());
}

TEST_F(LegacyScreens, TheProgressPageListsTheChallengesAndShowsTheFocusedOnesReward) {
    auto& challenges = get<game::ChallengeService>().challenges;
    ASSERT_GE(challenges.size(), 2u);
    auto& progress = get<game::ProgressData>();
    // Completing the first challenge alone gives one cell of each kind: cell 0 is plain and cell 1
    // is marked special.
    progress.challenges_completed = {challenges[0]->my_id};
    auto* pages = enter<game::TitlePages>(game::TitlePages::PATH);
    ASSERT_NE(pages, nullptr);
    pages->main_menu()->progress_button()->pressed.emit();
    game::ProgressionUI& page = *pages->progression();
    ASSERT_TRUE(page.is_visible());
    const auto cells = page.grid()->get_items();
    ASSERT_EQ(cells.size(), challenges.size());  // none of ours opens a danger
    EXPECT_FALSE(cells[0]->is_special);
    EXPECT_TRUE(cells[1]->is_special);  // not completed: locked
    // See-through until a challenge is shown; a completed one shows what it gave.
    EXPECT_EQ(page.card()->get_modulate().a, 0);
    // The signal carries the cell that sent it. One cell is reached by focus and the other by
    // hover, so both ways of pointing at a challenge have to drive the card.
    cells[0]->element_focused.emit(cells[0]);
    EXPECT_EQ(page.card()->get_modulate().a, 1);
    EXPECT_TRUE(page.card()->reward_label()->is_visible());
    EXPECT_FALSE(page.card()->title()->get_text().empty());
    // Going from the completed challenge to the locked one matters: the reward label is already
    // showing and has to be taken away again.
    cells[1]->element_hovered.emit(cells[1]);
    EXPECT_FALSE(page.card()->reward_label()->is_visible());
    EXPECT_FALSE(page.card()->item_card()->is_visible());
    page.back_button()->pressed.emit();
    EXPECT_TRUE(pages->main_menu()->is_visible());
}

TEST_F(LegacyScreens, TheOldCharacterSelectionMakesThePressedRobotTheRunsAndLeadsOn) {
    auto* screen = enter<game::CharacterSelection>(get<game::MenuData>().character_selection_scene);
    ASSERT_NE(screen, nullptr);
    game::SelectInventoryElement* plain = nullptr;
    for (game::SelectInventoryElement* cell : screen->cells()) {
        EXPECT_FALSE(cell->is_ad_weapon());  // nothing lent for an advert here
        // The loop does not stop at the first plain cell, so that the advert flag is checked on
        // each of them.
        if (!plain && !cell->is_special) plain = cell;
    }
    ASSERT_NE(plain, nullptr);
    plain->element_pressed.emit(plain);
    // The choice takes two presses: the cell, which has to leave OK enabled, and then OK, after
    // which the run holds the character.
    EXPECT_FALSE(screen->ok_button()->is_disabled());
    screen->ok_button()->pressed.emit();
    ASSERT_NE(run().current_character, nullptr);
    // Compared by id, so the run need not hold the very object the cell shows.
    EXPECT_EQ(run().current_character->my_id, plain->item->my_id);
    step(2);
    EXPECT_EQ(scene(), get<game::MenuData>().weapon_selection_scene);
}

TEST_F(LegacyScreens, TheZoneSelectionOffersTheOpenZonesAndLeadsToTheCharacterSelection) {
    // A bare node stands for the title scene, where the return button leads at the end of the
    // test.
    eng().scenes().add(get<game::MenuData>().title_screen_scene,
                       [] { return std::make_unique<engine::Node>("Title"); });
    auto& progress = get<game::ProgressData>();
    // With just zone 1 open, the first two cards are of different types, and the type of a card
    // tells whether its zone can be chosen.
    progress.zones_unlocked = {1};
    auto* screen = enter<game::ZoneSelection>(game::ZoneSelection::PATH);
    ASSERT_NE(screen, nullptr);
    const auto& zones = get<game::ZoneService>().zones;
    ASSERT_GE(zones.size(), 2u);
    // There is one card for each zone, locked ones included, so a card's index is also its zone's
    // index in the service.
    ASSERT_EQ(screen->cards()->get_child_count(), static_cast<int>(zones.size()));
    auto* open = dynamic_cast<game::ZoneUI*>(screen->cards()->get_child(0));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->my_id, zones[0]->my_id);
    EXPECT_TRUE(open->choose_button()->has_focus());
    auto* closed = dynamic_cast<game::ZoneUILocked*>(screen->cards()->get_child(1));
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->description()->get_text(), "Win zone 1 to open it");

    // Cleared first, so that a zone left from before cannot pass for the result of the press.
    run().current_zone = 0;
    open->choose_button()->pressed.emit();
    EXPECT_EQ(run().current_zone, zones[0]->my_id);
    step(2);
    EXPECT_EQ(scene(), get<game::MenuData>().character_selection_scene);

    // Choosing a zone has replaced the scene, so the screen is entered anew. The open and closed
    // pointers belong to the earlier screen and are not to be used from here on.
    screen = enter<game::ZoneSelection>(game::ZoneSelection::PATH);
    ASSERT_NE(screen, nullptr);
    screen->return_button()->pressed.emit();
    step(2);
    EXPECT_EQ(scene(), get<game::MenuData>().title_screen_scene);
}

}  // namespace
