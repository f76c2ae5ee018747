// The greetings of the title screen's home page, in their order, with stand-ins for every panel
// they queue (the chest offer's only where a test gives it one): a new morning's login panels, the
// greetings after a run, the limit of two offers, the zone pack after a second loss, a panel not in
// the game yet, and the chest offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/control.h"
#include "game/singletons/app.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/panel_names.h"
#include "game/singletons/popup_manager.h"
#include "game/singletons/role_packs.h"
#include "game/singletons/tutorial_manager.h"
#include "game/singletons/ui.h"
#include "game/singletons/zone_progress.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::TutorialManager;
using game::UI;
namespace names = game::panel_names;

struct Greeting {
    const char* name;
    const char* sub_dir;
};
constexpr Greeting GREETINGS[] = {
    {names::SIGN_DAILY, "/"},  {names::PATROL, "/"},       {names::DAILY_GIFT, "/"},
    {names::ZONE_UNLOCK, "/"}, {names::NO_ADS, "/"},       {names::ROLE_PACK, names::ROLE_PACK_DIR},
    {names::JOHN_PACK, "/"},   {names::CHAPTER_GIFT, "/"}, {names::UP_PROPERTIES_GUIDE, "/"},
};

class TitlePopups : public test_support::GameTest {
protected:
    TitlePopups() {
        for (const Greeting& g : GREETINGS) stand_in(g.name, g.sub_dir);
        get<game::App>().change_from_game(false);
        get<game::App>().change_from_weapon_select(false);
        get<game::OtherData>().get_StatisticsInfo().newMorning = false;
        get<game::CustomData>().gatcha_offer_received.set_value(1);
    }
    void stand_in(const std::string& name, const std::string& sub_dir) {
        eng().scenes().add(std::string(UI::DEFAULT_UI_DIR) + sub_dir + name + ".tscn",
                           [name] { return std::make_unique<engine::Control>(name); });
    }
    void open_module(int64_t type) {
        get<TutorialManager>().set_module_unlock(type);
        get<TutorialManager>().complete_moduel_tutorial(type, false, false);
    }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }

    // Runs one greeting sequence and closes each panel as it shows: the names in the order they
    // opened.
    std::vector<std::string> greet() {
        UI& ui = get<UI>();
        test_support::SignalSpy opened(ui.ui_opened);
        get<game::PopupManager>().check_pop_up();
        step(60);
        std::vector<std::string> order;
        for (size_t closed = 0; closed < opened.count() && closed < 20; ++closed) {
            order.push_back(opened.emissions()[closed]);
            ui.close(order.back());
            step();
        }
        return order;
    }
};

TEST_F(TitlePopups, ANewMorningGreetsWithTheLoginPanelsOfTheOpenModulesInOrder) {
    get<game::OtherData>().get_StatisticsInfo().newMorning = true;
    for (int64_t type :
         {TutorialManager::DAILY_SIGN, TutorialManager::PARTROL, TutorialManager::DAILY_GIFT})
        open_module(type);
    EXPECT_EQ(greet(),
              (std::vector<std::string>{names::SIGN_DAILY, names::PATROL, names::DAILY_GIFT}));
    // After a run, or back from the weapon selection, the same morning: none of them.
    get<game::App>().change_from_game(true);
    EXPECT_TRUE(greet().empty());
    get<game::App>().change_from_game(false);
    get<game::App>().change_from_weapon_select(true);
    EXPECT_TRUE(greet().empty());
    EXPECT_FALSE(get<game::App>().is_from_weapon_select());
}

TEST_F(TitlePopups, AfterARunEveryGreetingComesInOrderWithAtMostTwoOffers) {
    get<game::App>().change_from_game(true);
    get<game::ZoneProgress>().unlocked_zone_id = 2;
    get<game::OtherData>().get_GiftDBInfo().inter_ads_trigger_count = 2;
    open_module(TutorialManager::CURRENCY2);
    // Two losses in zone 1: the zone pack would be due, but two offers came first.
    get<game::DangerPackManager>().danger_lost(1);
    get<game::DangerPackManager>().danger_lost(1);
    get<game::OtherData>().get_StatisticsInfo().showProperticesGuide = true;
    player().play_count = 10;
    get<game::CustomData>().gatcha_offer_received.set_value(0);
    stand_in(names::CHEST_OFFER, "/");
    test_support::SignalSpy unlocked(get<game::PopupManager>().role_pack_unlock);
    EXPECT_EQ(greet(),
              (std::vector<std::string>{names::ZONE_UNLOCK, names::NO_ADS, names::ROLE_PACK,
                                        names::UP_PROPERTIES_GUIDE, names::CHEST_OFFER}));
    EXPECT_EQ(get<game::PopupManager>().pop_count(), 2);
    EXPECT_EQ(unlocked.count(), 1u);
    EXPECT_GT(get<game::RolePacks>().get_role_pack_start_time(), 0);
    EXPECT_EQ(get<game::ZoneProgress>().unlocked_zone_id, -1);
    EXPECT_EQ(get<game::OtherData>().get_GiftDBInfo().today_noads_count,
              game::GiftDbInfo::NOADS_OFFERS_PER_DAY - 1);
    EXPECT_FALSE(get<game::OtherData>().get_StatisticsInfo().showProperticesGuide);
    // The chest offer never lowers the runs counted, and comes back until it is taken.
    EXPECT_EQ(player().play_count, 10);
    EXPECT_EQ(greet(), (std::vector<std::string>{names::CHEST_OFFER}));
    EXPECT_EQ(player().play_count, 10);
}

TEST_F(TitlePopups, TheNoAdsOfferGreetsAfterTwoInterstitialsAtMostThreeTimesADay) {
    game::GiftDbInfo& gifts = get<game::OtherData>().get_GiftDBInfo();
    gifts.inter_ads_trigger_count = 1;
    EXPECT_TRUE(greet().empty());
    for (int shown = 0; shown < 3; ++shown) {
        gifts.inter_ads_trigger_count = 2;
        EXPECT_EQ(greet(), (std::vector<std::string>{names::NO_ADS}));
    }
    gifts.inter_ads_trigger_count = 2;
    EXPECT_TRUE(greet().empty());
    // A new morning gives the day's offers back.
    gifts.reset_today_noads_show_count();
    gifts.inter_ads_trigger_count = 2;
    EXPECT_EQ(greet(), (std::vector<std::string>{names::NO_ADS}));
}

TEST_F(TitlePopups, TheZonePackIsOfferedOnEverySecondLossOnceTheRolePacksHaveStarted) {
    get<game::App>().change_from_game(true);
    open_module(TutorialManager::CURRENCY2);
    get<game::RolePacks>().set_role_pack_start();
    get<game::OtherData>().get_ZoneInfo().get_zone_data(0, true);  // the zone the runs were in
    auto& zones = get<game::DangerPackManager>();
    zones.danger_lost(1);
    EXPECT_TRUE(greet().empty());
    zones.danger_lost(1);
    EXPECT_EQ(greet(), (std::vector<std::string>{names::CHAPTER_GIFT}));
    EXPECT_EQ(get<game::PopupManager>().pop_count(), 1);
}

TEST_F(TitlePopups, TheRolePacksComeOnceADayOutsideARunAndThePartsDealAfterItsRun) {
    open_module(TutorialManager::CURRENCY2);
    auto& packs = get<game::RolePacks>();
    packs.set_role_pack_start();
    EXPECT_EQ(greet(), (std::vector<std::string>{names::ROLE_PACK}));
    EXPECT_TRUE(greet().empty());  // shown today already
    packs.reset_last_show_time();  // the next morning
    EXPECT_EQ(greet(), (std::vector<std::string>{names::ROLE_PACK}));
    get<game::App>().change_from_game(true);
    packs.set_role_pack_4_start();
    packs.set_role_pack_4_last_show_time();
    EXPECT_EQ(greet(), (std::vector<std::string>{names::JOHN_PACK}));
    EXPECT_EQ(packs.get_role_pack_4_last_show_time(), 0);
}

TEST_F(TitlePopups, AfterTheSecondRunTheChestOfferShowsOnceAndMarksThePlayerPastTheFirstRuns) {
    player().play_count = 2;
    get<game::CustomData>().gatcha_offer_received.set_value(0);
    EXPECT_EQ(greet(), (std::vector<std::string>{names::CHEST_OFFER}));
    EXPECT_EQ(get<game::CustomData>().currency_shop_chest_offer_available.value, 0);
    EXPECT_EQ(player().play_count, 3);
}

}  // namespace
