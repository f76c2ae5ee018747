// Purchases through the desktop store stand-in: what each kind of product grants and saves, the
// crystals granted once whichever screen sold them, cancelled and failed payments, a transaction
// delivered twice, and a game stopped between a grant and the store's acknowledgement.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "game/assets/ui_res/panel_crystals_offer.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/scripts/sdk/desktop_store.h"
#include "game/singletons/app.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/characters.h"
#include "game/singletons/danger_pack_manager.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/purchase_grants.h"
#include "game/singletons/ui.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::PuchaseManager;

// Puts the id prefix shared by the products before a short word, so a test names a product by its
// last part alone.
std::string product(const char* word) { return std::string("com.morquell.games.kelb.") + word; }

class Purchases : public test_support::LaunchTest {
protected:
    void SetUp() override {
        launch();
        step(2);
    }
    PuchaseManager& store() { return get<PuchaseManager>(); }
    // The cast yields null for any other kind of store and the result is dereferenced at once, so
    // this holds only while the manager runs on the desktop store.
    game::DesktopStore& desk() { return *dynamic_cast<game::DesktopStore*>(store().store()); }
    game::App& app() { return get<game::App>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::OtherData& other() { return get<game::OtherData>(); }
    // Adds the challenge count and the daily task count of the same event. One purchase raises
    // both, so each completed purchase moves this sum by 2.
    int64_t pay_counts() {
        return get<game::ChallengeManager>().get_challenge_count("PAY_COUNT") +
               get<game::ChallengeManager>().get_task_daily_count("PAY_COUNT");
    }
    // Null while the panel is not open, which the tests use to tell whether the store has asked
    // for an answer.
    game::PanelStore* store_panel() {
        return get<game::UI>().get_ui_as<game::PanelStore>(game::PanelStore::NAME,
                                                           game::UI::UI_LAYER::MIDDLE);
    }
    // Asks for the product and answers the store's panel.
    void buy(const std::string& id, bool pay = true) {
        // The request only opens the panel, and one step passes before it is looked up. An ASSERT
        // that fails here leaves this helper and not the calling test, which then runs on to its
        // own checks.
        store().purchase(id);
        step();
        ASSERT_NE(store_panel(), nullptr);
        (pay ? store_panel()->buy_button() : store_panel()->cancel_button())->pressed.emit();
        // The answer is not acted on within the emit alone. These steps let the result travel back
        // through the manager before the caller reads balances.
        step(3);
    }
};

// The order of purchases matters: the first diamond2 has to be the row's first sale to be doubled,
// and the totals at the end count all seven purchases.
TEST_F(Purchases, EachKindOfProductGrantsOnceAndIsSavedWhenTheStoreHearsOfIt) {
    test_support::SignalSpy broadcasts(store().purchase_event);
    const int64_t diamonds = player().diamond;
    buy(product("diamond2"));  // inside the first days' window: doubled
    // The row holds 450 crystals, so the first sale adds 900 and the repeat 450, which makes 1350
    // over the starting balance.
    EXPECT_EQ(player().diamond, diamonds + 2 * 450);
    buy(product("diamond2"));  // the same row again: single
    EXPECT_EQ(player().diamond, diamonds + 3 * 450);
    EXPECT_EQ(other().get_ShopDBInfo().purchase_times, 2);
    buy(product("dailypack"));
    EXPECT_TRUE(other().get_GiftDBInfo().puchased_dialy_gift);
    EXPECT_EQ(app().daily_gift_status(), 0);
    buy(product("heropack1"));
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(10003), 1);
    EXPECT_EQ(other().get_RolePackInfo().get_stat_event(game::PurchaseGrants::ROLE_PACK_2), 1);
    buy(product("noadspack2"));
    EXPECT_TRUE(other().get_GiftDBInfo().puchased_no_ads);
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(
                  game::PurchaseGrants::NO_ADS_CHARACTER),
              1);
    buy(product("growthgift"));
    EXPECT_TRUE(other().get_FundInfo().get_gained(game::PurchaseGrants::GROWTH_GIFT));
    // Read just before the zone pack, so keys given by any earlier product cannot blur the 5
    // expected from this one.
    const int64_t keys = get<game::CustomData>().gatcha_keys_count.value;
    buy(product("zonepack3"));
    EXPECT_EQ(get<game::CustomData>().gatcha_keys_count.value, keys + 5);
    EXPECT_TRUE(get<game::DangerPackManager>().isGained_danger_pack(3));
    EXPECT_EQ(broadcasts.count(), 7u);
    // Seven purchases, each counted once as a challenge and once as a daily task, make 14.
    EXPECT_EQ(pay_counts(), 2 * 7);
    EXPECT_TRUE(desk().unfinished().empty());
    // Both balances are taken after the last purchase. Compared again after the relaunch, they
    // show a grant that was not saved as a lower number and one applied twice as a higher number.
    const int64_t gold = player().gold;
    const int64_t granted = player().diamond;

    relaunch();
    step(2);
    EXPECT_EQ(player().diamond, granted);
    EXPECT_EQ(player().gold, gold);
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(10003), 1);
    EXPECT_TRUE(other().get_GiftDBInfo().puchased_no_ads);
    EXPECT_TRUE(other().get_FundInfo().get_gained(game::PurchaseGrants::GROWTH_GIFT));
    EXPECT_EQ(get<game::CustomData>().gatcha_keys_count.value, keys + 5);
    // The ids of granted transactions must survive the restart too, because they are what a
    // repeated delivery is recognised by.
    EXPECT_EQ(player().granted_transactions.size(), 7u);
}

TEST_F(Purchases, ASecondZonePackGrantsNothingButCounts) {
    buy(product("zonepack1"));
    // The baselines come after the first pack, so only the effect of the second one is measured.
    const int64_t diamonds = player().diamond;
    const int64_t counts = pay_counts();
    buy(product("zonepack1"));
    EXPECT_EQ(player().diamond, diamonds);
    // The second payment still went through, so both pay counters move although the balance stays
    // where it was.
    EXPECT_EQ(pay_counts(), counts + 2);
}

TEST_F(Purchases, TheCrystalsOfferOnlyClosesOnceAppHasGrantedTheCrystals) {
    auto* offer = get<game::UI>().open_as<game::PanelCrystalsOffer>(game::PanelCrystalsOffer::NAME);
    ASSERT_NE(offer, nullptr);
    test_support::SignalSpy closed(offer->ui_close);
    EXPECT_EQ(offer->buy_button()->get_text(), "Only $0.99!");
    const int64_t diamonds = player().diamond;
    offer->buy_button()->pressed.emit();
    step();
    // Pressing buy only starts the purchase. The offer has to stay open while the store's panel
    // waits for its answer, or a cancelled payment would already have closed it.
    EXPECT_NE(get<game::UI>().get_ui(game::PanelCrystalsOffer::NAME), nullptr);
    ASSERT_NE(store_panel(), nullptr);
    store_panel()->buy_button()->pressed.emit();
    step(3);
    // The row holds 80 crystals and its first sale is doubled to 160. If the offer granted them as
    // well as App, the balance would rise by 320.
    EXPECT_EQ(player().diamond, diamonds + 2 * 80);
    EXPECT_EQ(other().get_ShopDBInfo().purchase_times, 1);
    EXPECT_EQ(get<game::UI>().get_ui(game::PanelCrystalsOffer::NAME), nullptr);
}

TEST_F(Purchases, ACancelledOrFailedPaymentBroadcastsAndCountsNothing) {
    test_support::SignalSpy broadcasts(store().purchase_event);
    test_support::SignalSpy failed(store().purchase_failed);
    const int64_t diamonds = player().diamond;
    // The cancelled case comes first because it must leave no message. After the failed payment
    // the tip is open, and its absence could no longer be checked.
    buy(product("diamond3"), false);
    EXPECT_EQ(get<game::UI>().get_ui(game::UI::TIP_MESSAGE), nullptr);
    desk().set_fails(true);
    buy(product("diamond3"));
    EXPECT_NE(get<game::UI>().get_ui(game::UI::TIP_MESSAGE), nullptr);
    EXPECT_TRUE(broadcasts.empty());
    // A cancel and a failure both arrive on the same signal, one emission each. Only the failure
    // also puts a message before the player.
    EXPECT_EQ(failed.count(), 2u);
    EXPECT_EQ(player().diamond, diamonds);
    EXPECT_EQ(pay_counts(), 0);
    EXPECT_TRUE(desk().unfinished().empty());
}

TEST_F(Purchases, AnUnknownProductIsRefusedWithOneLine) {
    // Earlier lines are dropped so that the one looked for can only come from this purchase.
    eng().log().clear_lines();
    store().purchase("com.morquell.games.kelb.nothing");
    step(2);
    EXPECT_EQ(store_panel(), nullptr);
    EXPECT_TRUE(eng().log().captured(
        "PurchaseManager: the store table has no product com.morquell.games.kelb.nothing; the "
        "purchase is refused"));
}

TEST_F(Purchases, ATransactionDeliveredAgainIsFinishedWithoutASecondGrant) {
    buy(product("diamond4"));
    const int64_t diamonds = player().diamond;
    const int64_t counts = pay_counts();
    ASSERT_EQ(player().granted_transactions.size(), 1u);
    // Takes the id that the first purchase saved, so the second delivery matches a transaction
    // already in the player's record.
    const game::StoreTransaction again{player().granted_transactions.front(), product("diamond4")};
    // Calls the store's own delivery step directly, with no panel and no new payment. What is
    // tested is the check on the id and not the way to it.
    desk().on_purchased(again);
    EXPECT_EQ(player().diamond, diamonds);
    EXPECT_EQ(pay_counts(), counts);
}

TEST_F(Purchases, AGameStoppedBeforeTheStoreHeardOfTheGrantIsNotGrantedAgain) {
    buy(product("diamond5"));
    const int64_t diamonds = player().diamond;
    // A copy and not a reference, taken before the relaunch, because the id is needed to write the
    // file.
    const std::string id = player().granted_transactions.front();
    // As if the game had stopped after saving its grant, before the store was told.
    write_file("store/transactions.json", R"({"next": 2, "unfinished": [{"id": ")" + id +
                                              R"(", "product": ")" + product("diamond5") +
                                              R"("}]})");
    // The file must be written before this, since the unfinished list is read when the game
    // starts. The id is found among the saved grants, so the transaction is finished and the
    // balance stays.
    relaunch();
    step(3);
    EXPECT_EQ(player().diamond, diamonds);
    EXPECT_TRUE(desk().unfinished().empty());
}

TEST_F(Purchases, APaymentTheGameNeverGrantedIsGrantedAtTheNextStartOnce) {
    // Nothing has been bought yet, so the id written below is in no list of granted transactions,
    // and the start has to treat it as a payment still owed.
    const int64_t diamonds = player().diamond;
    // Paid at the store, and the game stopped before it heard of it.
    write_file("store/transactions.json",
               R"({"next": 2, "unfinished": [{"id": "desktop-1-1", "product": ")" +
                   product("diamond1") + R"("}]})");
    relaunch();
    step(3);
    // The row's 80 crystals are doubled to 160 here too, because a purchase granted at the start
    // follows the same rule as one made on screen.
    EXPECT_EQ(player().diamond, diamonds + 2 * 80);
    EXPECT_TRUE(desk().unfinished().empty());
    // The second start finds the transaction finished and its id saved. A grant that had not been
    // recorded would add another 160 here.
    relaunch();
    step(3);
    EXPECT_EQ(player().diamond, diamonds + 2 * 80);
}

}  // namespace
