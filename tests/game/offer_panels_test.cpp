// The store's single offers, opened as their openers open them and answered at the desktop
// store: the zone gift, the first-buy gift, the no-ads offer's countdown and the daily pack,
// each bought, cancelled and failed.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_chapter_gift.h"
#include "game/assets/ui_res/panel_frist_charge.h"
#include "game/assets/ui_res/panel_no_ads.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/assets/ui_res/reward_tip/panel_reward_tip.h"
#include "game/assets/ui_res/ui_daily_gift.h"
#include "game/scripts/sdk/desktop_store.h"
#include "game/singletons/app.h"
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

using game::UI;

// Opens an offer, presses its button, answers the question that the desktop store puts up in a
// panel of its own, and then checks balances, flags and whether the offer closed. A purchase
// therefore takes two presses with steps between them, which press_buy() bundles. Grants follow
// the product and not the panel, so a pack can be paid for after its offer is gone. Relaunching
// shows what was saved and that nothing is granted twice.
std::string product(const char* word) { return std::string("com.morquell.games.kelb.") + word; }

class OfferPanels : public test_support::LaunchTest {
protected:
    // PAY and FAIL both press the store's buy button; they differ in whether the store was told to
    // fail beforehand.
    enum class Answer { PAY, CANCEL, FAIL };

    void SetUp() override {
        launch();
        step(2);
    }
    UI& ui() { return get<UI>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::OtherData& other() { return get<game::OtherData>(); }
    // The cast result is used unchecked, so these tests need the desktop store to be the active
    // one.
    game::DesktopStore& desk() {
        return *dynamic_cast<game::DesktopStore*>(get<game::PuchaseManager>().store());
    }
    // Null while the store asks nothing, which is how the tests see that a sold-out offer did not
    // reach it.
    game::PanelStore* store_panel() {
        return ui().get_ui_as<game::PanelStore>(game::PanelStore::NAME, UI::UI_LAYER::MIDDLE);
    }
    // Presses the offer's buy button and answers the store's question.
    void press_buy(engine::Button* buy, Answer answer = Answer::PAY) {
        // The failure switch is set before the purchase begins and turned off after the answer, so
        // that it does not carry over to the next purchase.
        desk().set_fails(answer == Answer::FAIL);
        buy->pressed.emit();
        step();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(store_panel(), nullptr);
        (answer == Answer::CANCEL ? store_panel()->cancel_button() : store_panel()->buy_button())
            ->pressed.emit();
        // Gives the store's answer time to reach the offer, which closes itself on success.
        step(3);
        desk().set_fails(false);
    }
    template <class Panel>
    Panel* open(const char* name, const engine::Dictionary& msg = {}) {
        // The result is null when the panel does not open or is of another type, so the tests
        // assert it first.
        auto* panel = ui().open_as<Panel>(name, msg);
        step(2);
        return panel;
    }
};

TEST_F(OfferPanels, TheZoneGiftOffersTheFirstZonesPackFirstAndSellsEachPackOnce) {
    auto* gift = open<game::PanelChapterGift>(game::PanelChapterGift::NAME, {{"pageNo", 3}});
    ASSERT_NE(gift, nullptr);
    // Page 3 was asked for, but while the first pack is unsold the panel shows page 1 instead.
    EXPECT_EQ(gift->page(), 1);
    EXPECT_EQ(gift->product_id(), product("zonepack1"));
    EXPECT_EQ(gift->title_label()->get_text(), "Scrapyard starter pack");
    const int64_t gold = player().gold;
    const int64_t keys = get<game::CustomData>().gatcha_keys_count.value;
    // Neither a cancelled nor a failed payment grants or closes.
    press_buy(gift->buy_button(), Answer::CANCEL);
    // Run on the same open panel right after a cancelled try, so a cancelled purchase must leave
    // the button usable.
    press_buy(gift->buy_button(), Answer::FAIL);
    EXPECT_EQ(ui().get_ui(game::PanelChapterGift::NAME), gift);
    EXPECT_EQ(player().gold, gold);
    press_buy(gift->buy_button());
    EXPECT_EQ(ui().get_ui(game::PanelChapterGift::NAME), nullptr);
    EXPECT_EQ(player().gold, gold + 10000);
    EXPECT_EQ(get<game::CustomData>().gatcha_keys_count.value, keys + 3);
    EXPECT_TRUE(get<game::DangerPackManager>().isGained_danger_pack(1));

    // With the first pack bought the page asked for shows; a bought page is sold out.
    gift = open<game::PanelChapterGift>(game::PanelChapterGift::NAME, {{"pageNo", 3}});
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->page(), 3);
    EXPECT_EQ(gift->title_label()->get_text(), "Zone 3 supply pack");
    EXPECT_EQ(gift->buy_button()->get_text(), "$9.99");
    // Opening the panel already on screen refills it for another page.
    gift->open({{"pageNo", 1}});
    EXPECT_EQ(gift->buy_button()->get_text(), game::PanelChapterGift::SOLD_OUT);
    // Emitting the signal bypasses the button's own state, so the handler itself has to refuse a
    // pack already sold.
    gift->buy_button()->pressed.emit();
    step(2);
    EXPECT_EQ(store_panel(), nullptr);
}

TEST_F(OfferPanels, AnyZonePackGrantedClosesTheZoneGift) {
    auto* gift = open<game::PanelChapterGift>(game::PanelChapterGift::NAME, {{"pageNo", 1}});
    ASSERT_NE(gift, nullptr);
    // Bought elsewhere (the zone pack pager): the offer on screen is no longer the one to show.
    get<game::PuchaseManager>().purchase(product("zonepack2"));
    step();
    ASSERT_NE(store_panel(), nullptr);
    store_panel()->buy_button()->pressed.emit();
    step(3);
    EXPECT_EQ(ui().get_ui(game::PanelChapterGift::NAME), nullptr);
}

TEST_F(OfferPanels, APackPaidAfterItsPanelClosedIsGrantedOnce) {
    auto* gift = open<game::PanelChapterGift>(game::PanelChapterGift::NAME, {{"pageNo", 1}});
    ASSERT_NE(gift, nullptr);
    const int64_t diamonds = player().diamond;
    gift->buy_button()->pressed.emit();
    step();
    // The offer closes while the store's question is still open, so the grant cannot depend on the
    // panel being there to receive the answer.
    ui().close(*gift);
    step();
    ASSERT_NE(store_panel(), nullptr);
    store_panel()->buy_button()->pressed.emit();
    step(3);
    EXPECT_EQ(player().diamond, diamonds + 200);
    EXPECT_TRUE(get<game::DangerPackManager>().isGained_danger_pack(1));
    // A launch must find the pack settled: granting it again would make the gain 400 instead of
    // 200.
    relaunch();
    step(3);
    EXPECT_EQ(player().diamond, diamonds + 200);
}

TEST_F(OfferPanels, TheFirstBuyGiftSendsToTheShopUntilSomethingWasBoughtThenPaysOnce) {
    auto* gift = open<game::PanelFristCharge>(game::PanelFristCharge::NAME);
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->collect_button()->is_visible());
    ASSERT_TRUE(gift->to_shop_button()->is_visible());
    // The spy is connected before the press, because it counts the emissions that happen from then
    // on.
    test_support::SignalSpy tabs(get<game::App>().tab_toggle_event);
    gift->to_shop_button()->pressed.emit();
    step(2);
    EXPECT_EQ(ui().get_ui(game::PanelFristCharge::NAME), nullptr);
    ASSERT_EQ(tabs.count(), 1u);
    EXPECT_EQ(tabs.last(), game::PanelFristCharge::SHOP_TAB);

    // Records a purchase directly, without the store, which is enough to swap the shop button for
    // the collect button.
    other().get_ShopDBInfo().purchase_once();
    gift = open<game::PanelFristCharge>(game::PanelFristCharge::NAME);
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->collect_button()->is_visible());
    const int64_t diamonds = player().diamond;
    gift->collect_button()->pressed.emit();
    step(2);
    // Paid at the press and saved; the tip only shows it.
    EXPECT_EQ(player().diamond, diamonds + 300);
    EXPECT_TRUE(other().get_GiftDBInfo().is_get_frist_charge);
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(
                  game::PurchaseGrants::FIRST_CHARGE_CHARACTER),
              1);
    EXPECT_NE(ui().get_ui(game::PanelRewardTip::NAME), nullptr);
    // The tip was never answered, so the diamonds still being there after a relaunch shows that
    // payment does not wait for it. They must also not be paid twice.
    relaunch();
    step(2);
    EXPECT_EQ(player().diamond, diamonds + 300);
    EXPECT_TRUE(other().get_GiftDBInfo().is_get_frist_charge);
}

TEST_F(OfferPanels, TheNoAdsCountdownNeverShowsANegativeTimeAndStartsAnotherDay) {
    game::GiftDbInfo& gifts = other().get_GiftDBInfo();
    // With this flag set, the panel counts down to the stamp planted in each case below.
    gifts.showed_no_ads = true;
    // Taken before the cases run, as a lower bound: a day started later ends at this time plus
    // 86400 or after.
    const int64_t now = get<game::App>().get_unix_timestamp();
    struct Case {
        int64_t stamp_ahead;
        const char* shown;
    };
    // Ahead by 5 s; over; set back by the clock (more than a day ahead).
    for (const Case c :
         {Case{5, "Offer ends in 00m05s"}, Case{0, "Offer ends in 24h00m00s"},
          Case{-100, "Offer ends in 24h00m00s"}, Case{3 * 86400, "Offer ends in 24h00m00s"}}) {
        SCOPED_TRACE(c.stamp_ahead);
        // The time is read afresh per case. With 5 the remaining seconds are shown as they are; 0
        // and -100 count as over, and 3 * 86400 exceeds a day, so those three begin a new 24
        // hours.
        gifts.showed_no_ads_stamp = get<game::App>().get_unix_timestamp() + c.stamp_ahead;
        auto* offer = open<game::PanelNoAds>(game::PanelNoAds::NAME);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->countdown_label()->get_text(), c.shown);
        ui().close(*offer);
        step();
    }
    // The new day was saved.
    relaunch();
    step(2);
    // Fetched again instead of going through gifts, which was bound before the relaunch.
    EXPECT_GE(other().get_GiftDBInfo().showed_no_ads_stamp, now + 86400);
    // And ticks down a second at a time.
    auto* offer = open<game::PanelNoAds>(game::PanelNoAds::NAME);
    ASSERT_NE(offer, nullptr);
    // Moves the end while the panel is open, so the label has to be worked out from the stamp at
    // its next tick.
    other().get_GiftDBInfo().showed_no_ads_stamp = get<game::App>().get_unix_timestamp() + 60;
    // The clock is moved by hand and the steps let the panel's tick come round: 60 - 1 leaves the
    // 59 seconds expected.
    eng().clock().advance(1);
    step(61);
    EXPECT_EQ(offer->countdown_label()->get_text(), "Offer ends in 00m59s");
}

TEST_F(OfferPanels, TheNoAdsPackGivesPartsOfItsRobotWhenItIsBuiltAlready) {
    auto& characters = get<game::Characters>();
    characters.character_evoluation_direct(game::PurchaseGrants::NO_ADS_CHARACTER);
    // Counted after the robot is built, so the later difference comes from the pack alone.
    const int64_t pieces =
        characters.get_character_store(game::PurchaseGrants::NO_ADS_CHARACTER)->pieces;
    auto* offer = open<game::PanelNoAds>(game::PanelNoAds::NAME);
    ASSERT_NE(offer, nullptr);
    // A cancelled purchase must leave both the offer open and its flag unset, or the pack could
    // not be bought afterwards.
    press_buy(offer->buy_button(), Answer::CANCEL);
    EXPECT_EQ(ui().get_ui(game::PanelNoAds::NAME), offer);
    EXPECT_FALSE(other().get_GiftDBInfo().puchased_no_ads);
    press_buy(offer->buy_button());
    EXPECT_EQ(ui().get_ui(game::PanelNoAds::NAME), nullptr);
    EXPECT_TRUE(other().get_GiftDBInfo().puchased_no_ads);
    EXPECT_EQ(characters.get_character_store(game::PurchaseGrants::NO_ADS_CHARACTER)->pieces,
              pieces + game::PurchaseGrants::NO_ADS_PIECES);
    // The robot is already built, so the pack adds parts and must leave its quality at 1.
    EXPECT_EQ(characters.get_character_current_quality(game::PurchaseGrants::NO_ADS_CHARACTER), 1);
}

TEST_F(OfferPanels, TheDailyPackIsSoldOnceADay) {
    auto* pack = open<game::UiDailyGift>(game::UiDailyGift::NAME);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->buy_button()->get_text(), "$0.99");
    const int64_t gold = player().gold;
    // A failed payment must not use up the day's sale; the next press on the same panel still buys
    // the pack.
    press_buy(pack->buy_button(), Answer::FAIL);
    EXPECT_EQ(ui().get_ui(game::UiDailyGift::NAME), pack);
    press_buy(pack->buy_button());
    EXPECT_EQ(ui().get_ui(game::UiDailyGift::NAME), nullptr);
    EXPECT_EQ(player().gold, gold + 5000);
    // Opened again without moving the clock, so it is still the day of the purchase and the pack
    // shows as sold out.
    pack = open<game::UiDailyGift>(game::UiDailyGift::NAME);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->buy_button()->get_text(), game::UiDailyGift::SOLD_OUT);
    // Pressed in spite of the label: the handler must stop the purchase before the store's
    // question opens.
    pack->buy_button()->pressed.emit();
    step(2);
    EXPECT_EQ(store_panel(), nullptr);
}

}  // namespace
