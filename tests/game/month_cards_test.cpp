// Month cards: buying one through its card, the day's collection popup (which pays however it is
// closed, once until the next 06:00), two cards collected together, and a card running out after
// thirty days with its notice shown once.
#include "game/singletons/month_cards.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/month_card/base_month_card_item.h"
#include "game/assets/ui_res/month_card/panel_month_card.h"
#include "game/assets/ui_res/month_card/panel_monthcard_daily.h"
#include "game/assets/ui_res/month_card/panel_monthcard_timeout.h"
#include "game/assets/ui_res/panel_store.h"
#include "game/assets/ui_res/panel_tip_message.h"
#include "game/assets/ui_widget/panel_close.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/power.h"
#include "game/singletons/puchase_manager.h"
#include "game/singletons/ui.h"
#include "support/game_fixture.h"

namespace {

using game::PuchaseManager;

// The product ids double as keys: they select a card's record in get_info() and name the cards in
// the popup's message. On the month card screen CARD_1 is card(0) and CARD_2 is card(1).
const std::string CARD_1(PuchaseManager::iapId_monthcard1);
const std::string CARD_2(PuchaseManager::iapId_monthcard2);

class MonthCards : public test_support::GameTest {
protected:
    game::App& app() { return get<game::App>(); }
    game::UI& ui() { return get<game::UI>(); }
    game::MonthcardDbInfo& cards() { return get<game::OtherData>().get_MonthcardDBInfo(); }
    int64_t diamonds() { return get<game::PlayerData>().getPlayer().diamond; }
    // Gives null when the popup is not open, which the tests use to see that it has closed. Call
    // it again after a step rather than keeping the pointer.
    game::PanelMonthcardDaily* daily() {
        return ui().get_ui_as<game::PanelMonthcardDaily>(game::PanelMonthcardDaily::NAME);
    }
    // Opens the collection popup directly, without a purchase. The message maps the id of each
    // card to be collected to true.
    game::PanelMonthcardDaily* open_daily(const engine::Dictionary& msg) {
        return ui().open_as<game::PanelMonthcardDaily>(game::PanelMonthcardDaily::NAME, msg,
                                                       game::PanelMonthcardDaily::SUB_DIR);
    }
};

TEST_F(MonthCards, BuyingTheAdvancedCardPaysItsCrystalsAndOffersTheDaysCollection) {
    auto* screen = ui().open_as<game::PanelMonthCard>(game::PanelMonthCard::NAME, {},
                                                      game::PanelMonthCard::SUB_DIR);
    ASSERT_NE(screen, nullptr);
    step();
    game::BaseMonthCardItem* card = screen->card(1);
    EXPECT_EQ(card->state_label()->get_text(), "Inactive");
    EXPECT_FALSE(card->purchase_button()->is_disabled());
    EXPECT_EQ(card->purchase_button()->get_text(), "$14.99");
    // Taken before the purchase, so both later sums count from it: 1200 for buying the card, then
    // 1500 once the day's 300 are collected.
    const int64_t before = diamonds();
    // Pressing the card's button buys nothing yet; it opens the store panel on the middle layer,
    // and that panel's own button makes the purchase.
    card->purchase_button()->pressed.emit();
    step();
    auto* store =
        ui().get_ui_as<game::PanelStore>(game::PanelStore::NAME, game::UI::UI_LAYER::MIDDLE);
    ASSERT_NE(store, nullptr);
    store->buy_button()->pressed.emit();
    step(3);
    EXPECT_EQ(diamonds(), before + 1200);
    EXPECT_EQ(card->state_label()->get_text(), "Active");
    EXPECT_TRUE(card->purchase_button()->is_disabled());
    EXPECT_TRUE(card->remain_label()->is_visible());
    // The card's benefits apply as soon as it is active, before anything is collected.
    EXPECT_EQ(get<game::Power>().get_max_power(), 45);
    EXPECT_TRUE(get<game::AdManager>().no_ad_reward);
    // A running card is not sold again.
    card->purchase_button()->pressed.emit();
    step();
    // The press was sent straight to the signal of a disabled button, and still no store panel may
    // open.
    EXPECT_EQ(ui().get_ui(game::PanelStore::NAME, game::UI::UI_LAYER::MIDDLE), nullptr);

    // The day's collection comes with the purchase, and its close widget collects too.
    ASSERT_NE(daily(), nullptr);
    EXPECT_EQ(daily()->amount_label()->get_text(), "x300");
    daily()->close_widget()->close_event.emit(game::PanelMonthcardDaily::NAME);
    step();
    EXPECT_EQ(diamonds(), before + 1500);
    EXPECT_EQ(daily(), nullptr);
    // Collected until the next 06:00, and again from then on.
    const int64_t morning = app().get_next_morning_timestamp();
    // The record holds the end of the waiting time, not the moment of collection. That is why a
    // second before this morning is refused and a second after it is accepted.
    EXPECT_EQ(cards().get_info(CARD_2).last_collect_time, morning);
    EXPECT_FALSE(cards().is_can_collect(CARD_2, morning - 1));
    EXPECT_TRUE(cards().is_can_collect(CARD_2, morning + 1));
}

TEST_F(MonthCards, TwoCardsAreCollectedTogetherOnceADay) {
    get<game::MonthCards>().enable_monthcard(CARD_1, true);
    get<game::MonthCards>().enable_monthcard(CARD_2, true);
    // Only the first card is aged: ten of its thirty days are gone, which gives the "20d" looked
    // for in the popup's text.
    cards().get_info(CARD_1).open_time -= 10 * game::App::UNIX_DAY;
    // Read after both cards are enabled, so anything enabling them might pay stays out of the sum.
    const int64_t before = diamonds();
    auto* popup = open_daily({{CARD_1, true}, {CARD_2, true}});
    ASSERT_NE(popup, nullptr);
    // The second card gives 300 a day, as the purchase test shows, which leaves 150 for the first.
    EXPECT_EQ(popup->amount(), 450);
    EXPECT_EQ(popup->amount_label()->get_text(), "x450");
    EXPECT_NE(popup->text_label()->get_text().find("20d"), std::string::npos);
    // Leaving through the return button pays as well; the collect button is used for the second
    // attempt below.
    popup->return_button()->pressed.emit();
    step();
    EXPECT_EQ(diamonds(), before + 450);
    // Offered again the same day, it pays nothing.
    open_daily({{CARD_1, true}, {CARD_2, true}})->collect_button()->pressed.emit();
    step();
    // The popup can be opened again by hand, but the balance stays at 450 above the start, so the
    // payment itself is held back until the next morning.
    EXPECT_EQ(diamonds(), before + 450);
}

TEST_F(MonthCards, ACardRunsOutAfterThirtyDaysAndItsNoticeComesOnce) {
    get<game::MonthCards>().enable_monthcard(CARD_1, true);
    EXPECT_EQ(get<game::MonthCards>().month_card_quick_partrol_count, 1);
    // One second more than the duration puts the card just past its end instead of exactly on it.
    cards().get_info(CARD_1).open_time -= game::MonthcardDbInfo::MONTH_CARD_DURATION + 1;
    // Expiry is noticed by the tick, not when open_time changes, so the steps have to come before
    // the checks. At 60 steps a second, 61 are enough to pass a full second.
    step(61);  // one global tick
    EXPECT_TRUE(get<game::MonthCards>().current_enable_monthcards.empty());
    // The extra quick patrol goes with the card: the count was 1 while it ran.
    EXPECT_EQ(get<game::MonthCards>().month_card_quick_partrol_count, 0);
    auto* toast = ui().get_ui_as<game::PanelTipMessage>(game::UI::TIP_MESSAGE);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->label()->get_text(), eng().translation().tr("MONTH_CARD_EXPIRES"));
    // Asked once before the notice opens and once after: the first answer has to be true and the
    // second false, so the notice is not offered again.
    ASSERT_TRUE(cards().check_pop_timeout_tip());
    auto* notice = ui().open_as<game::PanelMonthcardTimeout>(game::PanelMonthcardTimeout::NAME, {},
                                                             game::PanelMonthcardTimeout::SUB_DIR);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(cards().check_pop_timeout_tip());
    // The notice's button leads to the month card screen, where the expired card, at index 0, can
    // be bought again.
    notice->go_button()->pressed.emit();
    step();
    auto* screen = ui().get_ui_as<game::PanelMonthCard>(game::PanelMonthCard::NAME);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->card(0)->state_label()->get_text(), "Inactive");
    EXPECT_FALSE(screen->card(0)->purchase_button()->is_disabled());
}

}  // namespace
