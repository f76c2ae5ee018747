// The home page while it shows: the role packs', the parts deal's and the no-ads offer's
// countdowns at their edges, buttons that follow purchases made elsewhere, and the page's
// module-unlock popups in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/timer.h"
#include "engine/ui/button.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/popup_manager.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/title_screen/home_page.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::PurchaseGrants;
using game::TutorialManager;
// Opens the title scene and checks how its home page follows the offers. The times of the offers
// are kept in saved data, and the button texts come from those stamps and the game clock, so a
// test moves one of the two and then calls the timer's handler or steps frames until it fires.
// Purchases go through the store panel and reach the page while it is open. The unlock popups go
// through the UI's queue, which shows the next one when the current one closes.
constexpr int64_t HOUR = 3600;

// Stamps that a button depends on are mostly written before open_home(), because the page decides
// what to show as it opens.
class HomeOffers : public test_support::LaunchTest {
protected:
    void SetUp() override {
        // The size is set before launch(), so the game starts with a portrait screen.
        eng().display().set_headless_size({1080, 1920});
        launch();
        get<game::PlayerData>().getPlayer().play_count = 2;
    }
    // Gives null when the scene that came up is no TitleScreen, so callers assert on the result.
    // The page belongs to that scene, and the pointer must not be used once the scene is replaced.
    game::HomePage* open_home() {
        EXPECT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
        step(2);
        auto* title = dynamic_cast<game::TitleScreen*>(tree().current_scene());
        return title ? title->menus : nullptr;
    }
    int64_t now() { return get<game::App>().get_unix_timestamp(); }
    game::AchievementInfo& packs() { return get<game::OtherData>().get_RolePackInfo(); }
    // Buys at the desktop store, as if another screen had sold it.
    void buy_elsewhere(std::string_view id) {
        // This call brings up the store panel; the goods come after its buy button is pressed and
        // a few frames have passed.
        get<game::PuchaseManager>().purchase(id);
        step();
        auto* store = get<game::UI>().get_ui_as<game::PanelStore>(game::PanelStore::NAME,
                                                                  game::UI::UI_LAYER::MIDDLE);
        // A failed assert here leaves this helper but not the test that called it, which goes on
        // to its own checks.
        ASSERT_NE(store, nullptr);
        store->buy_button()->pressed.emit();
        step(3);
    }
};

TEST_F(HomeOffers, TheRolePackButtonCountsToPackOneThenPackThreeThenShowsItsName) {
    // The stamp is the start of the offer, not its end; the page adds the length of the window to
    // it.
    packs().set_stat_event(game::RolePacks::ROLE_PACK_TIMESTAMP, now(), true);
    game::HomePage* home = open_home();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->role_pack_button->is_visible());
    EXPECT_FALSE(home->role_pack_timer->is_stopped());
    struct Case {
        int64_t since_start;
        bool pack_1_bought;
        const char* shown;
    };
    // Texts of a day or more leave out the seconds. One second past 48 hours, 120 h - 48 h - 1 s =
    // 71 h 59 m 59 s remains, shown as 2d23h59m. A start 10 hours ahead of the clock would leave
    // 58 hours and is held to 48.
    const Case cases[] = {
        {0, false, "2d0h00m"},  // to the start + 48 hours
        {47 * HOUR + HOUR / 2, false, "30m00s"},
        {48 * HOUR, false, "00m00s"},        // the edge itself still counts to pack 1
        {48 * HOUR + 1, false, "2d23h59m"},  // then to the start + 120 hours
        {0, true, "5d0h00m"},                // pack 1 bought: straight to pack 3
        {-10 * HOUR, false, "2d0h00m"},      // a clock set back shows no more than the window
        {120 * HOUR + 1, false, "Robot packs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since_start);
        packs().set_stat_event(PurchaseGrants::ROLE_PACK_1, c.pack_1_bought ? 1 : 0, true);
        // Moves the start instead of the clock, so the cases do not depend on their order or on
        // time already passed.
        packs().set_stat_event(game::RolePacks::ROLE_PACK_TIMESTAMP, now() - c.since_start, true);
        // Refreshes the button and its timer for the new values before the handler writes the
        // text.
        home->show_role_pack_button();
        // Called directly, so the test need not wait for the timer to run out.
        home->_on_RolePackTimer_timeout();
        EXPECT_EQ(home->role_pack_button->get_text(), c.shown);
    }
    // Past the last countdown the timer stops, and the button stays while a pack is unbought.
    EXPECT_TRUE(home->role_pack_timer->is_stopped());
    // The last case set pack 1 back to unbought, so there is still something to sell.
    EXPECT_TRUE(home->role_pack_button->is_visible());
}

TEST_F(HomeOffers, TheRolePackButtonShowsOnceTheFirstOfferAfterARunStartsThePacks) {
    game::HomePage* home = open_home();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->role_pack_button->is_visible());
    // The start is stored before the signal goes out, because the page looks at the stored state
    // when it hears it.
    get<game::RolePacks>().set_role_pack_start();
    get<game::PopupManager>().role_pack_unlock.emit();
    EXPECT_TRUE(home->role_pack_button->is_visible());
}

TEST_F(HomeOffers, TheRolePackButtonGoesWhenTheLastOfTheFirstThreePacksIsBought) {
    get<game::RolePacks>().set_role_pack_start();
    game::HomePage* home = open_home();
    ASSERT_NE(home, nullptr);
    buy_elsewhere(PurchaseGrants::ROLE_PACK_1);
    buy_elsewhere(PurchaseGrants::ROLE_PACK_2);
    // Two of the three are bought and the button stays; the third purchase hides it and stops its
    // timer.
    EXPECT_TRUE(home->role_pack_button->is_visible());
    buy_elsewhere(PurchaseGrants::ROLE_PACK_3);
    EXPECT_FALSE(home->role_pack_button->is_visible());
    EXPECT_TRUE(home->role_pack_timer->is_stopped());
}

TEST_F(HomeOffers, ThePartsDealShowsForTwoHoursThenItsName) {
    get<game::RolePacks>().set_role_pack_4_start();
    game::HomePage* home = open_home();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->john_pack_button->is_visible());
    home->_on_JohnPackTimer_timeout();
    EXPECT_EQ(home->john_pack_button->get_text(), "2h00m00s");
    // One second beyond the two hours, so the offer is clearly over and the button falls back to
    // its name.
    eng().clock().advance(2 * HOUR + 1);
    home->_on_JohnPackTimer_timeout();
    EXPECT_EQ(home->john_pack_button->get_text(), "Parts deal");
    EXPECT_TRUE(home->john_pack_timer->is_stopped());
}

TEST_F(HomeOffers, TheNoAdsCountdownRollsOverToANewSavedDay) {
    game::GiftDbInfo& gifts = get<game::OtherData>().get_GiftDBInfo();
    gifts.showed_no_ads = true;
    // Here the stamp is the end of the countdown, unlike the role packs' stamp, which is the
    // start.
    gifts.showed_no_ads_stamp = now() + 5;
    game::HomePage* home = open_home();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->no_ads_button->is_visible());
    EXPECT_EQ(home->no_ads_button->get_text(), "00m05s");
    // Brings the remaining time to exactly 0, and the countdown starts again at 24 hours instead
    // of showing 00m00s.
    eng().clock().advance(5);
    // Enough frames for the page's own timer to fire; the handler is not called by hand in this
    // test.
    step(61);
    EXPECT_EQ(home->no_ads_button->get_text(), "24h00m00s");
    eng().clock().advance(1);
    step(61);
    EXPECT_EQ(home->no_ads_button->get_text(), "23h59m59s");
    // Copied before the relaunch, because the reference in gifts belongs to the game that is about
    // to end. The value is then read from the new one.
    const int64_t stamp = gifts.showed_no_ads_stamp;
    relaunch();
    EXPECT_EQ(get<game::OtherData>().get_GiftDBInfo().showed_no_ads_stamp, stamp);
}

TEST_F(HomeOffers, PurchasesMadeElsewhereShowAtOnce) {
    game::GiftDbInfo& gifts = get<game::OtherData>().get_GiftDBInfo();
    gifts.showed_no_ads = true;
    // The daily gift needs its module unlocked and its tutorial completed before the button shows.
    get<TutorialManager>().set_module_unlock(TutorialManager::DAILY_GIFT);
    get<TutorialManager>().complete_moduel_tutorial(TutorialManager::DAILY_GIFT, false, false);
    game::HomePage* home = open_home();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->no_ads_button->is_visible());
    ASSERT_TRUE(home->daily_gift_button->is_visible());
    ASSERT_TRUE(home->first_charge_button->is_visible());
    buy_elsewhere(game::PuchaseManager::iapId_noads);
    // No refresh is called here: the open page has to react to the purchase by itself.
    EXPECT_FALSE(home->no_ads_button->is_visible());
    EXPECT_TRUE(home->no_ads_timer->is_stopped());
    buy_elsewhere(PurchaseGrants::DIALY_GIFT_IAP);
    EXPECT_FALSE(home->daily_gift_button->is_visible());
}

TEST_F(HomeOffers, TheSignInFollowsItsUnlockPopupAndTheFirstBuyPopupComesLast) {
    game::HomePage* home = open_home();
    ASSERT_NE(home, nullptr);
    step(60);
    // The greetings of a first visit (the sign-in, the offers) are done with.
    while (get<game::UI>().is_has_showing_ui()) {
        // Closing one greeting can let another one open, so the loop closes and steps until
        // nothing shows. A popup left over would hold up the ones queued below.
        get<game::UI>().close_all();
        step();
    }
    auto& tutorials = get<TutorialManager>();
    tutorials.set_module_unlock(TutorialManager::DAILY_SIGN);
    tutorials.set_module_unlock(TutorialManager::FIRST_CHARGE);
    game::UI& ui = get<game::UI>();
    ASSERT_TRUE(home->check_unlock_module1());
    ASSERT_NE(ui.get_ui(game::panel_names::UNLOCK_MODULE), nullptr);
    // Three popups in all: the sign-in's unlock popup already shows and is not in the queue, while
    // the sign-in itself and the unlock popup of the first buy wait.
    ASSERT_EQ(ui.queue().size(), 2u);
    EXPECT_EQ(ui.queue()[0].ui_name, game::panel_names::SIGN_DAILY);
    EXPECT_EQ(ui.queue()[1].ui_name, game::panel_names::UNLOCK_MODULE);
    EXPECT_EQ(ui.queue()[1].msg.get("activity_name").to_string(), "First buy");
    // The unlocks have been announced, so a second check finds nothing new.
    EXPECT_FALSE(home->check_unlock_module1());
}

TEST_F(HomeOffers, TheHomeGroupQueuesItsUnlockPopupsInOrderAndThePatrolsQuickPatrol) {
    game::HomePage* home = open_home();
    ASSERT_NE(home, nullptr);
    step(60);
    // The greetings of a first visit (the sign-in, the offers) are done with.
    while (get<game::UI>().is_has_showing_ui()) {
        get<game::UI>().close_all();
        step();
    }
    auto& tutorials = get<TutorialManager>();
    for (int64_t type :
         {TutorialManager::DAILY_TASK, TutorialManager::PARTROL, TutorialManager::QUICK_PARTROL})
        tutorials.set_module_unlock(type);
    game::UI& ui = get<game::UI>();
    // Connected before the check, so that the first popup, which opens during the call, is
    // recorded too.
    test_support::SignalSpy opened(ui.ui_opened);
    ASSERT_TRUE(home->check_unlock_module2());
    // The patrol's popup shows; the challenge's and the quick patrol's wait behind it.
    ASSERT_EQ(ui.queue().size(), 2u);
    EXPECT_EQ(ui.queue()[0].msg.get("activity_name").to_string(), "Challenges");
    // The last entry is the patrol panel, told to play the unlock of the quick patrol; that module
    // gets no unlock popup of its own.
    EXPECT_TRUE(ui.queue()[1].msg.get("unlock_anim").to_bool());
    std::vector<std::string> names;
    // Closing a popup opens the next, so count() grows while the loop runs and is read again on
    // every pass. The limit of 10 ends the loop should popups keep coming.
    for (size_t i = 0; i < opened.count() && i < 10; ++i) {
        // Keeps a copy of the name, since the spy's list grows while the popup is closed.
        names.push_back(opened.emissions()[i]);
        ui.close(names.back());
        step();
    }
    // The unlock popups of the patrol and the challenges come first, then the patrol panel for the
    // quick patrol.
    EXPECT_EQ(names, (std::vector<std::string>{game::panel_names::UNLOCK_MODULE,
                                               game::panel_names::UNLOCK_MODULE,
                                               game::panel_names::PATROL}));
    for (int64_t type :
         {TutorialManager::DAILY_TASK, TutorialManager::PARTROL, TutorialManager::QUICK_PARTROL})
        EXPECT_TRUE(tutorials.is_module_tutorial_completed(type));
    EXPECT_FALSE(home->check_unlock_module2());
}

}  // namespace
