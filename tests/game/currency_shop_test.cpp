// The currency shop tab as a player meets it: gold rows bought with enough and too few
// crystals, the free advert rows' daily and six-hour limits, the first purchase's double mark
// inside its window, the robot-part offers kept across visits and replaced at their cycle, the
// chests' advert openings once a cycle, the chest offer's free opening and the scroll targets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/label.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_detail.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_offer.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_reward.h"
#include "game/assets/ui_res/currency_shop_ui/panel_chest_reward_anim.h"
#include "game/scripts/gen/types.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/chest_draws.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/shop_role_offers.h"
#include "game/singletons/ui.h"
#include "game/ui/main_ui/main_ui_button_container.h"
#include "game/ui/menus/currency_shop/currency_chest.h"
#include "game/ui/menus/currency_shop/currency_shop_cells.h"
#include "game/ui/menus/currency_shop/panel_currency_shop.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/menus/title_screen/title_screen.h"
#include "support/launch_fixture.h"

namespace {

using game::ChestDraws;
using game::PanelCurrencyShop;

// Launches the game with adverts that end in their reward, then drives the shop by emitting its
// buttons' signals and stepping frames. Results are read back from the services and saved records
// as well as from the cells, so a test sees both what was paid and what is shown. Time passes only
// as a test moves the clock or steps.
class CurrencyShop : public test_support::LaunchTest {
protected:
    void SetUp() override {
        eng().display().set_headless_size({1080, 1920});
        launch([](game::DebugService& debug) { debug.ad_outcome = game::AdOutcome::REWARD; });
        player().play_count = 2;
    }

    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::ShopDbInfo& shop_record() { return get<game::OtherData>().get_ShopDBInfo(); }
    game::UI& ui() { return get<game::UI>(); }

    // The title screen afresh, on its shop tab.
    PanelCurrencyShop* open_shop() {
        // Replaces the title screen, so a shop or cell pointer from an earlier call must not be
        // used after this. A test that calls open_shop() again takes the new pointer before it
        // touches a cell.
        EXPECT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
        step(3);
        auto* title = dynamic_cast<game::TitleScreen*>(tree().current_scene());
        // gtest's ASSERT macros need a void function, so a wrong scene is answered with null here
        // and each caller that uses the shop stops on its own ASSERT_NE.
        if (!title) return nullptr;
        title->on_bottom_button_toggle(0);
        step(2);
        // Closes whatever opened on arrival, so that a panel found later by name is one the test
        // itself caused.
        ui().close_all();
        step();
        return title->currency_shop;
    }
    // Lets the stand-in advert play to its reward.
    void watch_advert() { step(30); }
};

TEST_F(CurrencyShop, AGoldRowIsBoughtWithEnoughCrystalsOnlyAndOnlyThenCountsTheTask) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    game::ItemGoldBuy* row = shop->gold_items.at(1);
    const int64_t price = row->config_gold->price;
    const int64_t gold = player().gold;
    auto& challenges = get<game::ChallengeManager>();
    // Taken before the first press, because the checks below compare with this count rather than
    // with zero.
    const int64_t counted = challenges.get_task_daily_count("GOLD");
    // One crystal short is the nearest refusal: gold, crystals and the task count must all stay as
    // they were. The exact price is then accepted and leaves 0.
    player().diamond = price - 1;
    row->button()->pressed.emit();
    EXPECT_EQ(player().gold, gold);
    EXPECT_EQ(player().diamond, price - 1);
    EXPECT_EQ(challenges.get_task_daily_count("GOLD"), counted);
    player().diamond = price;
    row->button()->pressed.emit();
    EXPECT_EQ(player().gold, gold + row->config_gold->gold);
    EXPECT_EQ(player().diamond, 0);
    EXPECT_EQ(challenges.get_task_daily_count("GOLD"), counted + 1);
}

TEST_F(CurrencyShop, TheFreeCrystalsComeThreeTimesADayAndBackAtTheMorning) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    game::ItemDiamondBuy* free_row = shop->cur_ad_diamond_item;
    ASSERT_NE(free_row, nullptr);
    const int64_t diamonds = player().diamond;
    // Each advert has to reach its reward before the next press, so the steps belong inside the
    // loop.
    for (int i = 0; i < 3; ++i) {
        free_row->button()->pressed.emit();
        watch_advert();
    }
    // Three plain amounts: the free row is not doubled, unlike a paid row's first purchase.
    EXPECT_EQ(player().diamond, diamonds + 3 * free_row->config_diamond->diamond);
    EXPECT_TRUE(free_row->button()->is_disabled());
    // A fourth advert's reward, however it came, pays nothing.
    get<game::AdManager>().ad_event.emit(std::string(game::AdManager::ADD_DIAMOND), true);
    // The event was emitted by hand, past the disabled button, so the daily limit has to hold
    // where the reward is paid and not just on the button.
    EXPECT_EQ(player().diamond, diamonds + 3 * free_row->config_diamond->diamond);
    // Past the next 06:00 the day's three come back.
    eng().clock().advance(game::App::UNIX_DAY);
    // Moving the clock runs no frames; these steps let the game meet the new time before the rows
    // are drawn again.
    step(70);
    shop->redraw();
    EXPECT_FALSE(free_row->button()->is_disabled());
}

TEST_F(CurrencyShop, TheFreeGoldWaitsSixHoursAndMeanwhileSellsForItsPrice) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    game::ItemGoldBuy* free_row = shop->cur_ad_gold_item;
    ASSERT_NE(free_row, nullptr);
    ASSERT_TRUE(free_row->is_ad);
    const int64_t gold = player().gold;
    free_row->button()->pressed.emit();
    watch_advert();
    EXPECT_EQ(player().gold, gold + free_row->config_gold->gold);
    // The same cell turns into a paid row once its advert is used, so the next press of the same
    // button spends crystals.
    EXPECT_FALSE(free_row->is_ad);
    player().diamond = free_row->config_gold->price;
    free_row->button()->pressed.emit();
    EXPECT_EQ(player().diamond, 0);
    // Both sums count from the gold at the start: one amount from the advert and one bought, the
    // same size each time.
    EXPECT_EQ(player().gold, gold + 2 * free_row->config_gold->gold);
    // One past the interval, so the check does not rest on the exact moment the wait ends.
    eng().clock().advance(game::ShopDbInfo::AD_GOLD_INTERVAL + 1);
    step(70);
    shop->redraw();
    EXPECT_TRUE(free_row->is_ad);
}

TEST_F(CurrencyShop, ARowIsDoubledOnItsFirstPurchaseInsideTheWindowOnly) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    game::ItemDiamondBuy* row = nullptr;
    for (game::ItemDiamondBuy* cell : shop->diamond_items) {
        // Keeps the last paid row; any of them would serve, as none has been bought yet.
        if (!cell->is_ad) row = cell;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->is_double);
    EXPECT_FALSE(shop->cur_ad_diamond_item->is_double);
    const int64_t diamonds = player().diamond;
    // Goes straight to the purchase service instead of the row's button. The crystals are there
    // when the call returns, so no step is needed before the check.
    get<game::PuchaseManager>().send_purchase(row->config_diamond->id);
    EXPECT_EQ(player().diamond, diamonds + 2 * row->config_diamond->diamond);
    EXPECT_FALSE(row->is_double);
    get<game::PuchaseManager>().send_purchase(row->config_diamond->id);
    // The first purchase paid two amounts and the second one: for a row of 100 crystals, 200 and
    // then 100, 300 in all.
    EXPECT_EQ(player().diamond, diamonds + 3 * row->config_diamond->diamond);
    // After the window no row shows the mark.
    eng().clock().advance(73 * game::App::UNIX_HOUR);
    step(70);
    // The bought row lost its mark above; for a row never bought, only the end of the window can
    // take the mark away.
    for (game::ItemDiamondBuy* cell : shop->diamond_items) EXPECT_FALSE(cell->is_double);
}

TEST_F(CurrencyShop, OffersKeepTheirAmountsAcrossVisitsAndChangeAtTheirCycle) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    auto& offers = get<game::ShopRoleOffers>();
    // A copy, so that the later visits are compared with the offers as they first stood.
    const std::vector<game::RoleOffer> first = offers.offers();
    ASSERT_EQ(first.size(), 3u);
    std::set<int64_t> ids;
    for (const auto& offer : first) {
        // A set drops repeats, so a size of 3 after the loop proves that no two offers share a
        // row.
        ids.insert(offer.row->id);
        // A plain replacement never sells the last two amounts.
        EXPECT_LT(offer.reward_num, offer.row->num[offer.row->num.size() - 2]);
    }
    EXPECT_EQ(ids.size(), 3u);
    for (int visit = 0; visit < 5; ++visit) {
        open_shop();
        const std::vector<game::RoleOffer> again = offers.offers();
        for (size_t i = 0; i < again.size(); ++i) {
            // Compares pointers: the offer must name the very same config row, not just one with
            // equal contents.
            EXPECT_EQ(again[i].row, first[i].row);
            EXPECT_EQ(again[i].reward_num, first[i].reward_num);
        }
    }
    // A record from before the amounts were kept draws them once and keeps them.
    shop_record().cur_sell_role_nums.clear();
    // The rows are still recorded and only their amounts are gone. This call has to fill them in,
    // and the second, with the same argument, must leave them alone.
    offers.refresh_role_items(false);
    const std::vector<game::RoleOffer> kept = offers.offers();
    offers.refresh_role_items(false);
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(offers.offers()[i].reward_num, kept[i].reward_num);
    // Too few crystals buy nothing; bought, the offer is sold out until the cycle's end
    // replaces them all.
    shop = open_shop();
    // Copied before the purchase, so price and amount stay those of the offer being bought. Cell 0
    // of the shop and entry 0 of the service stand for the same offer.
    const game::RoleOffer sold = offers.offers()[0];
    const int64_t pieces = get<game::Characters>().get_character_store(sold.row->roleid)->pieces;
    player().diamond = sold.price_num - 1;
    shop->role_items[0]->button()->pressed.emit();
    EXPECT_FALSE(offers.offers()[0].sold_out);
    EXPECT_EQ(player().diamond, sold.price_num - 1);
    player().diamond = sold.price_num;
    shop->role_items[0]->button()->pressed.emit();
    step();
    EXPECT_TRUE(offers.offers()[0].sold_out);
    EXPECT_EQ(player().diamond, 0);
    EXPECT_EQ(get<game::Characters>().get_character_store(sold.row->roleid)->pieces,
              pieces + sold.reward_num);
    ui().close_all();
    // Counted from now, which is somewhere inside the cycle, so a whole cycle and one second more
    // passes its end however much had already gone by.
    eng().clock().advance(game::ShopRoleOffers::REFRESH_SECONDS + 1);
    step(70);
    for (const auto& offer : offers.offers()) EXPECT_FALSE(offer.sold_out);
}

TEST_F(CurrencyShop, TheGoldChestsAdvertOpensOnceUntilTheNextMorning) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    game::GoldChest* chest = shop->chest_gold;
    ASSERT_FALSE(chest->ad_button()->is_disabled());
    chest->ad_button()->pressed.emit();
    watch_advert();
    EXPECT_NE(ui().get_ui(game::PanelChestReward1::NAME), nullptr);
    EXPECT_TRUE(chest->ad_button()->is_disabled());
    EXPECT_TRUE(chest->time_label()->is_visible());
    // Despite its name the field holds when the advert comes back, not when it was used: after an
    // opening at 14:00 it holds 06:00 of the next day.
    EXPECT_EQ(shop_record().last_ad_open_chest, get<game::App>().get_next_morning_timestamp());
    // The next morning is at most a day away, so a whole day reaches it from any hour. No redraw()
    // follows: the chest has to refresh itself during the steps.
    eng().clock().advance(game::App::UNIX_DAY);
    step(70);
    EXPECT_FALSE(chest->ad_button()->is_disabled());
}

TEST_F(CurrencyShop, TheDiamondChestsAdvertTakesThePaidButtonsPlaceUntilUsed) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    game::DiamondChest* chest = shop->chest_diamond;
    EXPECT_TRUE(chest->ad_button()->is_visible());
    // The two buttons exclude each other: the paid one stays hidden while the advert is available
    // and returns once it is used.
    EXPECT_FALSE(chest->open_button()->is_visible());
    chest->ad_button()->pressed.emit();
    watch_advert();
    EXPECT_NE(ui().get_ui(game::PanelChestReward1::NAME), nullptr);
    EXPECT_FALSE(chest->ad_button()->is_visible());
    EXPECT_TRUE(chest->open_button()->is_visible());
    EXPECT_TRUE(chest->time_label()->is_visible());
}

TEST_F(CurrencyShop, TheChestOfferGivesOneFreeOpeningAndIsNotOfferedAgain) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(game::PanelChestOffer::is_due(*shop));
    auto* offer = ui().open_as<game::PanelChestOffer>(game::PanelChestOffer::NAME);
    ASSERT_NE(offer, nullptr);
    offer->buy_button()->pressed.emit();
    step(2);
    // Taking the offer is enough to end it; the free opening it gave has not been used yet.
    EXPECT_FALSE(game::PanelChestOffer::is_due(*shop));
    game::DiamondChest* chest = shop->chest_diamond;
    // Called directly to choose the chest's buttons: while a free opening is held, the free button
    // must win over the paid one.
    chest->show_chest_open_button(120);
    EXPECT_TRUE(chest->free_button()->is_visible());
    EXPECT_FALSE(chest->open_button()->is_visible());
    const int64_t diamonds = player().diamond;
    chest->free_button()->pressed.emit();
    EXPECT_EQ(get<game::CustomData>().currency_shop_free_chest_available.value, 0);
    EXPECT_FALSE(chest->free_button()->is_visible());
    // Not an equality, because the opening's rewards may include crystals; what matters is that
    // none were charged.
    EXPECT_GE(player().diamond, diamonds);
}

TEST_F(CurrencyShop, AnOpeningsPanelRevealsItsRewardsAndBuysAgain) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    // Has to cover two openings of ten, the first and the one bought again from the panel.
    player().diamond = 3000;
    shop->chest_diamond->open10_button()->pressed.emit();
    auto* panel = ui().get_ui_as<game::PanelChestReward10>(game::PanelChestReward10::NAME);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->shown().size(), 10u);
    EXPECT_TRUE(panel->reveal()->is_revealing());
    step(180);
    EXPECT_FALSE(panel->reveal()->is_revealing());
    ASSERT_TRUE(panel->again_button()->is_visible());
    const int64_t before = player().diamond;
    panel->again_button()->pressed.emit();
    // The same panel stays open and adds the new ten to those already shown, so the pointer is
    // still good and the count is 20.
    EXPECT_EQ(panel->shown().size(), 20u);
    EXPECT_LE(player().diamond, before - 1080 + 150);
    // The task counts chests and not presses: two presses of ten make 20.
    EXPECT_EQ(get<game::ChallengeManager>().get_task_daily_count("CHEST_OPEN"), 20);
}

TEST_F(CurrencyShop, TheContentsPanelShowsEachShareOfTheTotalWeight) {
    open_shop();
    auto* panel = ui().open_as<game::PanelChestDiamondDetail>(
        game::PanelChestDiamondDetail::NAME, {}, game::panel_names::CURRENCY_SHOP_DIR);
    ASSERT_NE(panel, nullptr);
    step();
    const game::GameDRShopChest* row = get<ChestDraws>().chest_row(ChestDraws::DIAMOND_SINGLE);
    int64_t total = 0;
    for (const auto& entry : row->reward_infos) total += entry.weight;
    // Rows and rewards are matched by index below, so a differing count must stop the test before
    // a missing child is asked for.
    ASSERT_EQ(panel->rows()->get_child_count(), static_cast<int>(row->reward_infos.size()));
    for (size_t i = 0; i < row->reward_infos.size(); ++i) {
        auto* share = dynamic_cast<engine::Label*>(
            panel->rows()->get_child(static_cast<int>(i))->find_child("TxtProbability"));
        ASSERT_NE(share, nullptr);
        // Whole-number division drops the fraction: a weight of 25 in a total of 200 gives 2500 /
        // 200 = 12. Only that many leading characters of the label are compared, so a label of
        // 12.5% passes.
        const int64_t percent = 100 * row->reward_infos[i].weight / total;
        EXPECT_EQ(share->get_text().substr(0, std::to_string(percent).size()),
                  std::to_string(percent));
    }
}

TEST_F(CurrencyShop, AScrollTargetBringsItsGroupToTheTop) {
    PanelCurrencyShop* shop = open_shop();
    ASSERT_NE(shop, nullptr);
    struct Case {
        const char* target;
        const char* group;
    };
    // The names a scroll request uses are not those of the groups: "character" leads to the
    // chests.
    for (const Case c : {Case{"gold", "GroupGold"}, Case{"character", "GroupChest"},
                         Case{"diamond", "GroupDiamond2"}}) {
        SCOPED_TRACE(c.target);
        get<game::App>().shop_scroll_target.emit(c.target);
        step(3);
        // A group near the end cannot reach the top, as scrolling stops at its maximum: a group at
        // 2500 with a maximum of 2200 is expected at 2200.
        const double expected =
            std::min(shop->group(c.group)->get_position().y, shop->get_max_scroll().y);
        EXPECT_DOUBLE_EQ(shop->get_v_scroll(), expected);
    }
}

}  // namespace
