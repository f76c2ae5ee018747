// The game's front door, launched as a player launches it: the start-up scene's road (the first
// launch into the tutorial run, every later one to the title screen), the bottom bar's locks
// and tips, the month cards re-applied once a launch, and the title screen's chain of unlock
// popups and finger guides with the panel queue it holds back.
#include "game/ui/menus/title_screen/title_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/month_card/panel_monthcard_daily.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/assets/ui_res/tutorial/panel_unlock_module.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/month_cards.h"
#include "game/singletons/panel_tutorial.h"
#include "game/singletons/power.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/red_point/red_point.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/main_ui/main_ui_button.h"
#include "game/ui/main_ui/main_ui_button_container.h"
#include "game/ui/menus/role_upgrades/ui_role_upgrade.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::MainUIButtonContainer;
using game::TutorialManager;

class FrontDoor : public test_support::LaunchTest {
protected:
    void SetUp() override {
        eng().display().set_headless_size({1080, 1920});
        launch();
    }

    std::string scene_path() {
        engine::Node* current = tree().current_scene();
        return current ? current->get_scene_file_path() : std::string();
    }
    game::MenuData& menus() { return get<game::MenuData>(); }
    game::TutorialManager& tutorials() { return get<TutorialManager>(); }
    game::UI& ui() { return get<game::UI>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }

    void start_up() {
        ASSERT_EQ(tree().change_scene(menus().startup_scene), engine::Error::OK);
        step(2);
    }
    game::TitleScreen* open_title() {
        EXPECT_EQ(tree().change_scene(menus().title_screen_scene), engine::Error::OK);
        step(2);
        return dynamic_cast<game::TitleScreen*>(tree().current_scene());
    }
    // A module open with its own tutorial done, so that no guide of it shows.
    void open_module(int64_t type) {
        tutorials().set_module_unlock(type);
        tutorials().complete_moduel_tutorial(type, false);
    }
    std::string toast() {
        auto* tip = ui().get_ui_as<game::PanelTipMessage>(game::PanelTipMessage::NAME);
        return tip ? tip->label()->get_text() : std::string();
    }
    // The finger guides of the menus: the overlays outside the in-run queue.
    std::vector<game::PanelTutorial*> finger_guides() {
        std::vector<game::PanelTutorial*> found;
        for (engine::Node* child : tutorials().get_children()) {
            auto* overlay = dynamic_cast<game::PanelTutorial*>(child);
            if (overlay && !overlay->is_queued_for_deletion()) found.push_back(overlay);
        }
        return found;
    }
};

TEST_F(FrontDoor, TheFirstLaunchPlaysTheTutorialRunAndEveryLaterOneOpensTheTitleScreen) {
    start_up();
    EXPECT_EQ(scene_path(), menus().game_scene);
    EXPECT_TRUE(eng().log().captured("game_start_1_c_10001"));
    // Closed during the first run: the play and the started tutorial were on disk.
    relaunch();
    EXPECT_EQ(player().play_count, 1);
    EXPECT_TRUE(tutorials().is_module_unlock(TutorialManager::START_GAME));
    eng().log().clear_lines();
    start_up();
    EXPECT_EQ(scene_path(), menus().title_screen_scene);
    EXPECT_FALSE(eng().log().captured("game_start_"));
    EXPECT_EQ(player().play_count, 1);
}

TEST_F(FrontDoor, TheTitleScreenOpensOnTheHomeTabAndLockedTabsAnswerWithTheirTips) {
    struct Case {
        const char* what;
        int64_t play_count;
        std::vector<int64_t> modules;
        int64_t tab;
        bool locked;
        const char* tip;  // null: a locked press says nothing
    };
    const std::vector<Case> cases = {
        {"shop before the second run",
         1,
         {},
         MainUIButtonContainer::SHOP,
         true,
         "MAIN_BUTTON_SHOP"},
        {"shop from the second run", 2, {}, MainUIButtonContainer::SHOP, false, nullptr},
        {"activity before the second run",
         1,
         {},
         MainUIButtonContainer::ACTIVITY,
         true,
         "MAIN_BUTTON_ACTIVITY"},
        {"activity from the second run", 2, {}, MainUIButtonContainer::ACTIVITY, false, nullptr},
        {"talent before its module",
         5,
         {},
         MainUIButtonContainer::TALENT,
         true,
         "MAIN_BUTTON_MASTERY"},
        {"talent with its module",
         1,
         {TutorialManager::TALENT},
         MainUIButtonContainer::TALENT,
         false,
         nullptr},
        {"character before its module", 5, {}, MainUIButtonContainer::CHARACTER, true, nullptr},
        {"character with its module",
         1,
         {TutorialManager::CHARACTER},
         MainUIButtonContainer::CHARACTER,
         false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        player().play_count = c.play_count;
        for (int64_t module : c.modules) open_module(module);
        game::TitleScreen* title = open_title();
        ASSERT_NE(title, nullptr);
        MainUIButtonContainer& bar = *title->buttons_container;
        ASSERT_TRUE(bar.home_button->selected);
        ASSERT_TRUE(title->menus->is_visible_in_tree());
        game::MainUIButton* button = bar.buttons[static_cast<size_t>(c.tab)];
        EXPECT_EQ(button->is_locked(), c.locked);
        EXPECT_EQ(button->locked()->is_visible(), c.locked);
        button->pressed.emit();
        step();
        EXPECT_EQ(button->selected, !c.locked);
        EXPECT_EQ(bar.home_button->selected, c.locked);
        auto* page = dynamic_cast<engine::Control*>(title->tabs->get_child(c.tab));
        EXPECT_EQ(page->is_visible(), !c.locked);
        EXPECT_EQ(toast(), c.tip ? eng().translation().tr(c.tip) : std::string());
    }
}

TEST_F(FrontDoor, AModuleOpensOnceWithOneSignalAndTheBarFollowsTheActivityModule) {
    player().play_count = 2;
    game::TitleScreen* title = open_title();
    ASSERT_NE(title, nullptr);
    game::MainUIButton& activity = *title->buttons_container->activity_button;
    EXPECT_FALSE(activity.is_locked());
    test_support::SignalSpy<int64_t> unlocked(tutorials().module_unlock);
    tutorials().set_module_unlock(TutorialManager::FUND);
    tutorials().set_module_unlock(TutorialManager::FUND);
    ASSERT_EQ(unlocked.count(), 1u);
    EXPECT_EQ(unlocked.last(), TutorialManager::FUND);
    // Any module's opening re-reads the activity lock from its own module, still locked.
    EXPECT_TRUE(activity.is_locked());
    tutorials().set_module_unlock(TutorialManager::ACTIVITY);
    EXPECT_FALSE(activity.is_locked());
    relaunch();
    EXPECT_EQ(tutorials().get_module_status(TutorialManager::FUND), 1);
}

TEST_F(FrontDoor, OnlyTabsWithTheirOwnPageShowARedPointAndEveryDotStaysOnTheScreen) {
    player().play_count = 2;
    player().gold = 100000;  // a robot level and a talent within reach
    player().level = 5;
    for (int64_t module : {TutorialManager::CHARACTER_MODULE_UNLOCK, TutorialManager::CHARACTER,
                           TutorialManager::TALENT_MODULE_UNLOCK, TutorialManager::TALENT})
        open_module(module);
    game::TitleScreen* title = open_title();
    ASSERT_NE(title, nullptr);
    step(90);  // the red points' checks have run
    auto& red_points = get<game::RedPointManager>();
    ASSERT_GT(
        red_points.get_red_point_node(game::RedPointManager::MAIN_CHARACTER_BUTTON)->point_num, 0);
    int dots = 0;
    for (game::MainUIButton* tab : title->buttons_container->buttons) {
        SCOPED_TRACE(tab->button_index);
        auto* dot = tab->find_child_as<game::RedPoint>(game::RedPoint::NAME);
        if (!dot) continue;
        ++dots;
        // The shop, robots and know-how tabs answer their dots (the shop's free adverts are
        // there); the events page is still to come.
        const bool answered = tab == title->buttons_container->shop_button ||
                              tab == title->buttons_container->character_button ||
                              tab == title->buttons_container->talent_button;
        EXPECT_EQ(dot->is_visible_in_tree() && dot->dot_image()->is_visible(), answered);
        const engine::Rect2 placed = dot->get_global_rect();
        EXPECT_TRUE(engine::Rect2(0, 0, 1080, 1920)
                        .grow(-game::MainUIButton::RED_POINT_INSET)
                        .encloses(placed))
            << placed.position.x << ", " << placed.end().x;
    }
    EXPECT_EQ(dots, 3);
}

TEST_F(FrontDoor, AModuleTutorialHoldsQueuedPanelsUntilItEnds) {
    tutorials().set_external_type(TutorialManager::CHARACTER);
    ui().enqueue_or_open_ui("PanelMonthCard", {}, "/month_card/");
    ui().enqueue_or_open_ui("player_level_up");
    ui().close("PanelMonthCard");
    step();
    EXPECT_EQ(ui().get_ui("player_level_up"), nullptr);
    ASSERT_EQ(ui().queue().size(), 1u);
    tutorials().complete_moduel_tutorial(TutorialManager::CHARACTER);
    EXPECT_NE(ui().get_ui("player_level_up"), nullptr);
    EXPECT_TRUE(ui().queue().empty());
}

TEST_F(FrontDoor, RunningMonthCardsAreAppliedOnceALaunch) {
    auto& app = get<game::App>();
    const std::string card(game::PuchaseManager::iapId_monthcard2);
    get<game::OtherData>().get_MonthcardDBInfo().monthcard_open(
        card, app.get_unix_timestamp() - game::App::UNIX_DAY);
    const int64_t max_power = get<game::Power>().get_max_power();
    ASSERT_NE(open_title(), nullptr);
    EXPECT_EQ(get<game::MonthCards>().current_enable_monthcards, std::vector<std::string>{card});
    EXPECT_EQ(get<game::Power>().get_max_power(), max_power + game::MonthCards::MONTH_CARD_2_POWER);
    auto* daily = ui().get_ui_as<game::PanelMonthcardDaily>("PanelMonthcardDaily");
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->cards(), std::vector<std::string>{card});
    const int64_t diamonds = player().diamond;
    daily->collect();
    step();
    EXPECT_EQ(player().diamond, diamonds + game::MonthCards::MONTH_CARD_2_PER_DAY);

    // Back from a run in the same launch: nothing re-applied, nothing queued.
    ASSERT_NE(open_title(), nullptr);
    EXPECT_EQ(get<game::MonthCards>().current_enable_monthcards.size(), 1u);
    EXPECT_EQ(ui().get_ui("PanelMonthcardDaily"), nullptr);
    EXPECT_TRUE(ui().queue().empty());

    // The next launch applies it again; today is collected, so no daily panel opens.
    relaunch();
    ASSERT_NE(open_title(), nullptr);
    EXPECT_EQ(get<game::MonthCards>().current_enable_monthcards.size(), 1u);
    EXPECT_EQ(ui().get_ui("PanelMonthcardDaily"), nullptr);
}

TEST_F(FrontDoor, UnlockPopupsComeFirstAndTheCharacterGuideFollowsThem) {
    for (int64_t module :
         {TutorialManager::CHARACTER_MODULE_UNLOCK, TutorialManager::TALENT_MODULE_UNLOCK,
          TutorialManager::CHARACTER, TutorialManager::TALENT})
        tutorials().set_module_unlock(module);
    game::TitleScreen* title = open_title();
    ASSERT_NE(title, nullptr);
    // Both popups of the title's group in one pass: one shows, one waits; both done.
    auto* popup = ui().get_ui_as<game::PanelUnlockModule>(game::PanelUnlockModule::NAME);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ui().queue().size(), 1u);
    EXPECT_TRUE(tutorials().is_module_tutorial_completed(TutorialManager::CHARACTER_MODULE_UNLOCK));
    EXPECT_TRUE(tutorials().is_module_tutorial_completed(TutorialManager::TALENT_MODULE_UNLOCK));
    EXPECT_TRUE(eng().log().captured("unlock_module_CHARACTER_MODULE_UNLOCK"));
    EXPECT_TRUE(finger_guides().empty());
    const engine::Rect2 character = title->buttons_container->character_button->get_global_rect();
    EXPECT_EQ(popup->target_position(), character.position + character.size * 0.5);
    // The tab's name is plural: the text reads right with it.
    EXPECT_EQ(popup->description()->get_text(), "Now open: Robots");

    // A tap before the lock has broken is not taken; after it, the icon flies and it closes.
    EXPECT_FALSE(popup->tap_button()->is_visible());
    step(120);
    ASSERT_TRUE(popup->tap_button()->is_visible());
    popup->on_tap();
    step(60);
    popup = ui().get_ui_as<game::PanelUnlockModule>(game::PanelUnlockModule::NAME);
    ASSERT_NE(popup, nullptr);  // the talent's, from the queue
    step(120);
    popup->on_tap();
    step(60);
    EXPECT_EQ(ui().get_ui(game::PanelUnlockModule::NAME), nullptr);

    // The character guide points at the character tab; the talent one waits for the lottery.
    std::vector<game::PanelTutorial*> guides = finger_guides();
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_TRUE(tutorials().in_tutorial(TutorialManager::CHARACTER));
    EXPECT_EQ(guides[0]->special_label()->get_displayed_text(),
              "Unlock and strengthen robots here.");
    const engine::Rect2 tab = title->buttons_container->character_button->get_global_rect();
    const engine::Vector2 tip =
        guides[0]->hand()->get_global_transform().xform(game::PanelTutorial::HAND_TIP);
    EXPECT_TRUE(tab.has_point(tip)) << tip.x << ", " << tip.y;
    guides[0]->_on_TextureButton_pressed();
    step(2);
    EXPECT_TRUE(title->buttons_container->character_button->selected);
    EXPECT_TRUE(title->role_panel->is_visible_in_tree());
    // The tab takes the guide over: its finger on Upgrade, whose first press is free and ends it.
    guides = finger_guides();
    ASSERT_EQ(guides.size(), 1u);
    guides[0]->_on_TextureButton_pressed();
    step(2);
    EXPECT_EQ(get<game::Characters>().get_character_store(10001)->level, 1);
    EXPECT_TRUE(tutorials().is_module_tutorial_completed(TutorialManager::CHARACTER));
    EXPECT_FALSE(tutorials().is_tutorial_opened());
    EXPECT_TRUE(finger_guides().empty());
    EXPECT_FALSE(tutorials().is_module_tutorial_completed(TutorialManager::TALENT));
}

TEST_F(FrontDoor, TheTalentGuideShowsOnceTheLotteryWasShownAndHomeClearsIt) {
    player().play_count = 2;
    open_module(TutorialManager::TALENT_MODULE_UNLOCK);
    tutorials().set_module_unlock(TutorialManager::TALENT);
    get<game::CustomData>().gatcha_offer_viewed.set_value(1);
    game::TitleScreen* title = open_title();
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(finger_guides().size(), 1u);
    EXPECT_TRUE(tutorials().in_tutorial(TutorialManager::TALENT));
    engine::Handle<game::PanelTutorial> first(finger_guides()[0]);
    first->_on_TextureButton_pressed();
    step();
    EXPECT_FALSE(first.is_valid());
    EXPECT_TRUE(title->buttons_container->talent_button->selected);
    EXPECT_TRUE(finger_guides().empty());
    // The talent page does not finish it: the home tab clears it, and as it is still due the
    // chain points at the talent tab again.
    title->buttons_container->_on_MainUIButton2_pressed();
    step();
    EXPECT_TRUE(title->buttons_container->home_button->selected);
    EXPECT_EQ(finger_guides().size(), 1u);
    EXPECT_TRUE(tutorials().in_tutorial(TutorialManager::TALENT));
}

}  // namespace
