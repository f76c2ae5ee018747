// The character tab as a player meets it: the robots' cards and what they show, building a
// robot with its pieces or with advert views, levelling it with brass tokens, the guides that
// lead through it, the information block and the detail list, and the refit screen. Every
// step it takes is on disk when it returns.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/panel_gold_gain_guide.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/assets/ui_res/role_upgrades/role_upgrade_detail.h"
#include "game/assets/ui_res/role_upgrades/ui_role_evolution.h"
#include "game/assets/ui_widget/item_guide_go.h"
#include "game/assets/ui_widget/item_role_upgrade.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_tutorial.h"
#include "game/singletons/run_data.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/main_ui/main_ui_button.h"
#include "game/ui/main_ui/main_ui_button_container.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/role_upgrades/effect_details.h"
#include "game/ui/menus/role_upgrades/role_info_panel.h"
#include "game/ui/menus/role_upgrades/role_upgrade_stat.h"
#include "game/ui/menus/role_upgrades/ui_role_upgrade.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "support/launch_fixture.h"

namespace {

using game::TutorialManager;

// Shipped rows the tests lean on:
//   10001 tinker, the first robot, built from the start
//   10003 sparky, pieces [50, 50, 80, 120, 180], crystals [50, 150, 300, 600, 1000]
//   10006 wrench, built by 5 advert views, crystals [0, 150, ...]
class CharacterTab : public test_support::LaunchTest {
protected:
    static constexpr int64_t SPARKY = 10003;
    static constexpr int64_t WRENCH = 10006;

    // The advert outcome is set as part of the launch, and the player and guides are touched only
    // after it, because they belong to the launched game. Two guide modules are opened and
    // completed, while the tab's own module is only opened; open_tab decides whether that one is
    // done.
    void SetUp() override {
        eng().display().set_headless_size({1080, 1920});
        // The stand-in adverts are watched to their end by themselves.
        launch([](game::DebugService& debug) { debug.ad_outcome = game::AdOutcome::REWARD; });
        player().play_count = 2;
        for (int64_t module :
             {TutorialManager::CHARACTER_MODULE_UNLOCK, TutorialManager::EVOLUATION}) {
            tutorials().set_module_unlock(module);
            tutorials().complete_moduel_tutorial(module, false);
        }
        tutorials().set_module_unlock(TutorialManager::CHARACTER);
    }

    game::App& app() { return get<game::App>(); }
    game::UI& ui() { return get<game::UI>(); }
    game::TutorialManager& tutorials() { return get<TutorialManager>(); }
    // A reference into the live record: writing to it changes the game at once but tells no
    // screen, so tests refresh or reopen what they then read.
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // The record is dereferenced unchecked, so the id must be one that has a store.
    game::CharacterGrow& store(int64_t id) {
        return *get<game::Characters>().get_character_store(id);
    }

    // The title screen on its character tab; the tab's own guide done unless `guide_done` is
    // false.
    game::UIRoleUpgrade* open_tab(bool guide_done = true) {
        if (guide_done) tutorials().complete_moduel_tutorial(TutorialManager::CHARACTER, false);
        EXPECT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
        step(3);
        auto* title = dynamic_cast<game::TitleScreen*>(tree().current_scene());
        if (!title) return nullptr;
        title->buttons_container->_on_MainUIButton1_pressed();
        step(2);
        return title->role_panel;
    }
    // Emits the card's own signal, the way a tap would reach the tab. The assertion ends only this
    // helper, so the calling test carries on after a failure here.
    void show(game::UIRoleUpgrade& tab, int64_t id) {
        game::ItemRoleUpgrade* card = tab.item_of(id);
        ASSERT_NE(card, nullptr);
        card->pressed.emit();
        step();
    }
    // Empty when no message panel is open, so a comparison with an expected text fails cleanly
    // instead of reading through null.
    std::string toast() {
        auto* tip = ui().get_ui_as<game::PanelTipMessage>(game::PanelTipMessage::NAME);
        return tip ? tip->label()->get_text() : std::string();
    }
    // The player's record as the next launch reads it.
    game::PlayerInfo reloaded() {
        relaunch();
        return get<game::PlayerData>().getPlayer();
    }
};

TEST_F(CharacterTab, EveryActiveRobotHasACardAndTheOwnRobotIsInDetail) {
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    // The number of cards follows the table's active robots, so adding a robot does not break the
    // test.
    EXPECT_EQ(tab->items.size(), get<game::Characters>().get_all_characters(true).size());
    ASSERT_NE(tab->current_item_role, nullptr);
    EXPECT_EQ(tab->current_item_role->character_id(), 10001);
    EXPECT_TRUE(tab->current_item_role->sel_frame()->is_visible());
    game::RoleInfoPanel* info = tab->role_info();
    EXPECT_TRUE(info->icon_selected()->is_visible());
    EXPECT_FALSE(info->select_button()->is_visible());
    EXPECT_TRUE(info->detail_button()->is_visible());
    EXPECT_EQ(info->quality_text()->get_text(), "Common");
    EXPECT_EQ(info->level_label()->get_text(), "0/50");
    EXPECT_EQ(info->lit_stars(), 1);
    // The run state holds the robot in detail once the tab is built, with the numbers a fresh
    // set-up gives: the cards that put every robot there in turn left nothing behind.
    game::RunData& run = get<game::RunData>();
    EXPECT_EQ(run.current_character->my_id, "character_tinker");
    const double shown = run.get_stat("stat_max_hp");
    // Sets the same robot up afresh. If effects of other robots, or a second helping of its own,
    // had stayed in the run state, the two readings would differ.
    get<game::Characters>().add_temp_character(10001);
    EXPECT_EQ(run.get_stat("stat_max_hp"), shown);
}

TEST_F(CharacterTab, APieceRobotIsBuiltWithExactlyItsPiecesAndCrystals) {
    // Both 49s are one short of the 50 pieces and 50 crystals that building Sparky takes, so each
    // requirement can be met on its own.
    player().diamond = 49;
    store(SPARKY).pieces = 49;
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    show(*tab, SPARKY);
    game::ItemRoleUpgrade* card = tab->item_of(SPARKY);
    EXPECT_TRUE(card->locked_icon()->is_visible());
    EXPECT_TRUE(card->locked_tip()->is_visible());
    EXPECT_FALSE(card->progress()->is_visible());
    EXPECT_FALSE(card->new_tip()->is_visible());
    EXPECT_TRUE(tab->unlock_button()->is_visible());
    // A robot that cannot be built yet keeps its button in view, but disabled.
    EXPECT_TRUE(tab->unlock_button()->is_disabled());
    EXPECT_FALSE(tab->upgrade_button()->is_visible());
    EXPECT_FALSE(tab->evolution_button()->is_visible());
    game::RoleInfoPanel* info = tab->role_info();
    EXPECT_TRUE(info->name1()->is_visible());
    EXPECT_FALSE(info->select_button()->is_visible());
    EXPECT_FALSE(info->detail_button()->is_visible());
    EXPECT_TRUE(info->effect_details()->is_visible());
    EXPECT_GT(info->effect_details()->row_count(), 0u);  // what building it grants

    // One piece more: ready, but a crystal short, so nothing happens and nothing plays.
    get<game::Characters>().add_chracter_pieces(SPARKY, 1);
    step();
    EXPECT_TRUE(card->new_tip()->is_visible());
    // Choosing the card again brings the buttons up to date with the new piece count.
    show(*tab, SPARKY);
    // Missing crystals do not disable the button, only missing pieces do. The crystal shortage is
    // answered on the press, with a message.
    EXPECT_FALSE(tab->unlock_button()->is_disabled());
    tab->on_unlock_pressed();
    step();
    // Quality 0 is a robot not built yet; building raises it to 1.
    EXPECT_EQ(store(SPARKY).quality, 0);
    EXPECT_EQ(toast(), eng().translation().tr("DIAMOND_NOT_ENOUGH"));
    EXPECT_NE(card->last_animation(), "unlock");

    player().diamond = 50;
    tab->on_unlock_pressed();
    step();
    EXPECT_EQ(store(SPARKY).quality, 1);
    EXPECT_EQ(card->last_animation(), "unlock");
    EXPECT_FALSE(tab->unlock_button()->is_visible());
    EXPECT_TRUE(tab->upgrade_button()->is_visible());
    EXPECT_EQ(card->progress_label()->get_text(), "0/50");
    const game::PlayerInfo saved = reloaded();
    // Exactly 50 crystals were held and 50 spent, and the result is read back after a restart, so
    // the purchase must have been saved by the press itself.
    EXPECT_EQ(saved.diamond, 0);
    EXPECT_EQ(get<game::Characters>().get_character_store(SPARKY)->quality, 1);
}

TEST_F(CharacterTab, PayingAdvertsOfAnyPlacementBuildAnAdvertRobot) {
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    show(*tab, WRENCH);
    game::ItemRoleUpgrade* card = tab->item_of(WRENCH);
    EXPECT_TRUE(card->ad_frame()->is_visible());
    EXPECT_FALSE(card->piece_frame()->is_visible());
    EXPECT_EQ(card->progress_label()->get_text(), "0/5");
    EXPECT_TRUE(tab->unlock_ad_mark()->is_visible());
    EXPECT_FALSE(tab->unlock_button()->is_disabled());

    auto& ads = get<game::AdManager>();
    // While views are still owed, the unlock button plays an advert instead of building.
    tab->on_unlock_pressed();  // the tab's own placement
    step(10);                  // the advert loads, plays to its end and pays
    for (int i = 0; i < 4; ++i) {
        ads.show_reward(game::AdManager::ITEM_REFRESH);  // any other placement counts too
        // Each advert needs these frames to finish and pay before the next is asked for; one view
        // here and four in the loop make the five.
        step(10);
    }
    EXPECT_EQ(store(WRENCH).unlock_nums, 5);
    EXPECT_EQ(card->progress_label()->get_text(), "5/5");
    EXPECT_TRUE(card->new_tip()->is_visible());
    EXPECT_FALSE(tab->unlock_ad_mark()->is_visible());
    // With 5 of 5 views the same button now builds. Wrench's first crystal price is 0, so no
    // crystals are given beforehand.
    tab->on_unlock_pressed();
    step();
    EXPECT_EQ(store(WRENCH).quality, 1);
    EXPECT_EQ(card->last_animation(), "unlock");
}

TEST_F(CharacterTab, UpgradeCountsEveryPressAndOpensTheGoldGuideWhenShort) {
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    // The argument is the level to be reached, so 1 is the price of going from level 0 to 1.
    const int64_t cost = get<game::Characters>().get_level_cost(1);
    player().gold = cost - 1;
    // The gold was written directly into the record, so the button has to be told to read it
    // again.
    tab->refresh_upgrade_button();
    EXPECT_EQ(tab->gold_amount()->get_text(), std::to_string(cost));
    EXPECT_FALSE(tab->arrow()->is_visible());
    tab->on_upgrade_pressed();
    step();
    EXPECT_EQ(store(10001).level, 0);
    EXPECT_EQ(player().gold, cost - 1);
    // Refused presses count too: this one makes 1, and the paid one below makes the 2 found after
    // the restart.
    EXPECT_EQ(player().character_gold_upgrade_count, 1);
    // The guide shows only with all its modules open: here it tells why and closes at once.
    EXPECT_EQ(ui().get_ui(game::PanelGoldGainGuide::NAME), nullptr);
    EXPECT_EQ(toast(), "GOLD_NOT_ENOUGH");

    player().gold = cost;
    tab->refresh_upgrade_button();
    EXPECT_TRUE(tab->arrow()->is_visible());
    tab->on_upgrade_pressed();
    step();
    EXPECT_EQ(store(10001).level, 1);
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(tab->role_info()->level_label()->get_text(), "1/50");
    const game::PlayerInfo saved = reloaded();
    EXPECT_EQ(saved.character_gold_upgrade_count, 2);
    EXPECT_EQ(saved.gold, 0);
    EXPECT_EQ(get<game::Characters>().get_character_store(10001)->level, 1);
}

// Goes through real mouse events instead of calling the handler, because what is tested is how the
// button takes input. Both taps are queued before the single step, so they arrive in the same
// frame.
TEST_F(CharacterTab, TwoQuickTapsOnUpgradeLevelOnce) {
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    player().gold = 100000;
    const engine::Rect2 button = tab->upgrade_button()->get_global_rect();
    // The middle of the button: its corner plus half its size.
    const engine::Vector2 at = button.position + button.size * 0.5;
    for (int i = 0; i < 2; ++i) {
        eng().input().push<engine::MouseButtonEvent>(engine::MouseButton::LEFT, true, at);
        eng().input().push<engine::MouseButtonEvent>(engine::MouseButton::LEFT, false, at);
    }
    step();
    EXPECT_EQ(store(10001).level, 1);
}

TEST_F(CharacterTab, TheTopLevelShowsMaxAndRefusesUpgrades) {
    // Set before the tab opens, so the tab is built at the top level without passing through an
    // upgrade.
    store(10001).level = game::Characters::MAX_CHARACTER_LEVEL;
    player().gold = 100000;
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->gold_amount()->get_text(), "MAX");
    EXPECT_TRUE(tab->upgrade_button()->is_disabled());
    EXPECT_FALSE(tab->arrow()->is_visible());
    EXPECT_EQ(tab->role_info()->level_label()->get_text(), "MAX");
    // Calling the handler directly gets past the disabled button and shows that the handler
    // refuses as well, leaving level and gold untouched.
    tab->on_upgrade_pressed();
    EXPECT_EQ(store(10001).level, game::Characters::MAX_CHARACTER_LEVEL);
    EXPECT_EQ(player().gold, 100000);
}

TEST_F(CharacterTab, TheGuidedFirstUpgradeIsFreeAndFinishesTheGuide) {
    // Leaves the tab's guide undone, which is what makes the first price read 0.
    game::UIRoleUpgrade* tab = open_tab(false);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->gold_amount()->get_text(), "0");
    // The guide's type is set before the tab is asked to show its step.
    tutorials().set_external_type(TutorialManager::CHARACTER);
    tab->check_show_tutorial(1);
    step(3);
    // With no gold at all, the level can only come from the guide's free upgrade.
    player().gold = 0;
    tab->on_upgrade_pressed();
    step(2);
    EXPECT_EQ(store(10001).level, 1);
    EXPECT_TRUE(tutorials().is_module_tutorial_completed(TutorialManager::CHARACTER));
    // Once the guide is finished the normal price is back, and with level 1 reached that is the
    // price of level 2.
    EXPECT_EQ(tab->gold_amount()->get_text(),
              std::to_string(get<game::Characters>().get_level_cost(2)));
}

TEST_F(CharacterTab, TheNextLevelRowShowsTheValueAndTheGainInGreen) {
    EXPECT_EQ(game::RoleUpgradeStat::stat_text(12, 3), " 12 ([color=#00ff00]+3[/color])");
    // Quality 9 has no look of its own and falls back to that of quality 1.
    for (auto [quality, text] :
         {std::pair{1, "Common"}, std::pair{2, "Great"}, std::pair{3, "Epic"}, std::pair{4, "Rare"},
          std::pair{5, "Legendary"}, std::pair{9, "Common"}}) {
        // The text is a C string, so it has to be compared by characters and not by address.
        EXPECT_STREQ(game::RoleInfoPanel::quality_look(quality).text, text) << quality;
    }
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    game::RoleUpgradeStat* row = tab->role_info()->role_stat1();
    ASSERT_TRUE(row->is_visible());
    EXPECT_NE(row->label()->get_text().find("[color=#00ff00]+"), std::string::npos);
}

TEST_F(CharacterTab, ChoosingARobotCarriesItIntoTheNextRunWithItsEffectsOnce) {
    store(SPARKY).quality = 1;
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    show(*tab, SPARKY);
    ASSERT_TRUE(tab->role_info()->select_button()->is_visible());
    tab->role_info()->on_select_pressed();
    step(2);
    EXPECT_EQ(player().character_id, static_cast<int64_t>(SPARKY));
    EXPECT_TRUE(tab->role_info()->icon_selected()->is_visible());

    relaunch();
    EXPECT_EQ(get<game::PlayerData>().getPlayer().character_id, static_cast<int64_t>(SPARKY));
    get<game::Characters>().add_temp_character(SPARKY);
    // The reference value: Sparky set up once in a fresh launch. Opening the tab runs robots
    // through the same run state, so the new game must still end with this number and not with
    // effects added twice.
    const double once = get<game::RunData>().get_stat("stat_max_hp");
    open_tab();
    get<game::App>().new_game();
    EXPECT_EQ(get<game::RunData>().current_character->my_id, "character_sparky");
    EXPECT_EQ(get<game::RunData>().get_stat("stat_max_hp"), once);
}

TEST_F(CharacterTab, TheDetailPanelListsTheEffectsAndStatsOfTheRobot) {
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    tab->role_info()->on_detail_pressed();
    step(2);
    auto* detail = ui().get_ui_as<game::RoleUpgradeDetail>(game::RoleUpgradeDetail::NAME);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detail_character_id, 10001);
    EXPECT_GT(detail->effect_details()->row_count(), 0u);
    // Checked first, because the loop below would pass without testing anything on an empty list.
    ASSERT_FALSE(detail->all_stats.empty());
    for (game::EffectStatContainer* row : detail->all_stats)
        EXPECT_FALSE(row->value()->get_text().empty());
    detail->close_panel();
    // Closing takes effect over the following frames, so the panel is looked up only after them.
    step(2);
    EXPECT_EQ(ui().get_ui(game::RoleUpgradeDetail::NAME), nullptr);
}

TEST_F(CharacterTab, TheRefitScreenStepsUpToTheTopQuality) {
    store(SPARKY).quality = 1;
    // Five pieces more than the step needs: the screen still shows 50/50, and the surplus must
    // survive the step.
    store(SPARKY).pieces = 55;  // of 50 for the next step
    player().diamond = 100000;
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    show(*tab, SPARKY);
    EXPECT_TRUE(tab->evolution_red_point()->is_visible());
    tab->on_evolution_pressed();
    step(2);
    auto* screen = ui().get_ui_as<game::UIRoleEvolution>(game::UIRoleEvolution::NAME);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->quality_label()->get_text(), "50/50");
    EXPECT_EQ(screen->price_label()->get_text(), "150");
    for (int64_t q = 2; q <= 5; ++q) EXPECT_TRUE(screen->step_lock(q)->is_visible()) << q;

    screen->on_evolution_pressed();
    // The step takes 50 pieces and 150 crystals, the second entry of each of Sparky's lists, as
    // the first paid for building.
    EXPECT_EQ(store(SPARKY).quality, 2);
    EXPECT_FALSE(screen->step_lock(2)->is_visible());
    EXPECT_TRUE(screen->evolution_button()->is_disabled());  // 5 pieces of 80
    // The needs for qualities 3, 4 and 5. Pieces are topped up to the exact amount each time,
    // replacing what was left.
    for (int64_t need : {80, 120, 180}) {
        store(SPARKY).pieces = need;
        // The pieces were written behind the screen's back, so it is refreshed before the press.
        screen->show_stars();
        screen->on_evolution_pressed();
    }
    EXPECT_EQ(store(SPARKY).quality, game::Characters::MAX_CHARACTER_QUALITY);
    EXPECT_EQ(screen->quality_label()->get_text(), "MAX");
    EXPECT_FALSE(screen->evolution_button()->is_visible());
    EXPECT_EQ(screen->lit_stars(), 5);
    // The four steps cost 2050 crystals in all, leaving 97950. The entry for building is not among
    // them, since quality 1 was set by hand.
    EXPECT_EQ(reloaded().diamond, 100000 - 150 - 300 - 600 - 1000);
}

TEST_F(CharacterTab, AGuideEntryRunsItsCallbackWhileItsOwnerLivesElseItsOwnAction) {
    game::UIRoleUpgrade* tab = open_tab();
    ASSERT_NE(tab, nullptr);
    auto* entry = tab->add_child(std::make_unique<game::ItemGuideGo>("Entry", "GOLD_GAIN_DEC_SHOP",
                                                                     game::ItemGuideGo::GO_HOME));
    int calls = 0;
    // The callback is tied to this node, whose only role is to be taken away later.
    auto* owner = tab->add_new<engine::Node>("Owner");
    entry->set_callback(owner, [&calls] { ++calls; });
    std::vector<std::string> pressed;
    entry->pressed_item.connect(tab,
                                [&pressed](const std::string& key) { pressed.push_back(key); });
    entry->on_press();
    EXPECT_EQ(calls, 1);
    // With the owner gone the entry must not run the callback again, so calls stays at 1 and the
    // press falls back to the entry's own action, going to the home page.
    tab->remove_child(owner);
    auto* title = dynamic_cast<game::TitleScreen*>(tree().current_scene());
    entry->on_press();
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(title->buttons_container->home_button->selected);
    // The signal fires on both presses, whichever of the two actions was run.
    EXPECT_EQ(pressed, (std::vector<std::string>{"GOLD_GAIN_DEC_SHOP", "GOLD_GAIN_DEC_SHOP"}));
}

}  // namespace
