// The patrol panel's countdown to its first claim and its full patrol, the claim that pays and
// closes it, the quick-patrol button's unlock animation, and the reward popup's order, reveal
// and fly-ins.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/app.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/partrol_service.h"
#include "game/singletons/ui.h"
#include "game/ui/menus/global/my_menu_button.h"
#include "game/ui/partrol_ui/partrol_preview.h"
#include "game/ui/partrol_ui/partrol_reward_ui.h"
#include "game/ui/partrol_ui/partrol_ui.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::PartrolRewardUi;
using game::PartrolUi;

// Drives the patrol panel and its reward popup through the game's UI service and reads the results
// back from their labels, buttons and the player's data. Where the elapsed time matters, a test
// backdates the stored patrol start first and opens the panel second, so the panel works from that
// start from the beginning. Frames and clock are moved by hand, which keeps the countdown, the
// animations and the fly-ins repeatable.
class PartrolScreens : public test_support::GameTest {
protected:
    game::UI& ui() { return get<game::UI>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // Measured back from the game's own timestamp, so patrolled(300) means a patrol begun 300
    // seconds ago. Call it before open_panel().
    void patrolled(int64_t seconds) {
        player().partrol_start_time = get<game::App>().get_timestamp() - seconds;
    }
    // Gives the panel one frame before its texts are read. The result can be null, so callers
    // assert on it before using it.
    PartrolUi* open_panel(const engine::Dictionary& msg = {}) {
        auto* panel = ui().open_as<PartrolUi>(PartrolUi::NAME, msg);
        step();
        return panel;
    }
    PartrolRewardUi* popup() { return ui().get_ui_as<PartrolRewardUi>(PartrolRewardUi::NAME); }
};

TEST_F(PartrolScreens, CountsDownToTheFirstClaimAndOffersItAtTenMinutes) {
    patrolled(300);
    PartrolUi* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    // The first claim comes at 600 seconds: 600 - 300 leaves 300 seconds, shown as 05:00.
    EXPECT_EQ(panel->claim_button()->get_text(), "05:00");
    EXPECT_TRUE(panel->claim_button()->is_disabled());
    EXPECT_FALSE(panel->preview()->is_visible());
    EXPECT_EQ(panel->gold_rate()->get_text(), "300/H");
    EXPECT_EQ(panel->exper_rate()->get_text(), "20/H");
    EXPECT_EQ(panel->max_label()->get_text(), "Scrap piles up for at most 12 H");
    eng().clock().advance(300);
    step(60);  // the global tick refreshes it
    EXPECT_EQ(panel->claim_button()->get_text(), "Claim");
    EXPECT_FALSE(panel->claim_button()->is_disabled());
    ASSERT_TRUE(panel->preview()->is_visible());
    // 300 gold an hour over 600 seconds is 300 * 600 / 3600 = 50.
    EXPECT_EQ(panel->preview()->gold()->label()->get_text(), "x50");
    EXPECT_EQ(panel->preview()->diamond()->label()->get_text(), "x?");
}

TEST_F(PartrolScreens, AFullPatrolShowsItsCapAndTheClaimPaysTwelveHoursAndCloses) {
    // One hour past the cap, so a payout that ignored the cap would differ from the right one.
    patrolled(13 * game::App::UNIX_HOUR);
    PartrolUi* panel = open_panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->time_label()->get_text(), "On patrol for 12 hours: the bins are full!");
    EXPECT_EQ(panel->time_span(), game::PartrolService::MAX_PARTROL_DURATION);
    const int64_t gold = player().gold;
    // No frame passes between the two presses, so the panel still exists when the second one
    // arrives.
    panel->on_partrol_pressed();
    panel->on_partrol_pressed();  // a second press of the same panel pays nothing more
    step();
    // Twelve hours at 300 gold make 3600; the thirteen hours really elapsed would have made 3900.
    EXPECT_EQ(player().gold, gold + 3600);
    EXPECT_EQ(ui().get_ui(PartrolUi::NAME), nullptr);
    ASSERT_NE(popup(), nullptr);
}

TEST_F(PartrolScreens, TheQuickPatrolButtonGrowsInBesideTheClaim) {
    PartrolUi* panel = open_panel({{"unlock_anim", true}});
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(panel->quick_button()->get_scale().x, 0.01);
    // Taken while the quick button is still scaled to almost nothing, as the reference for the
    // claim button's later move to the right.
    const double alone_x = panel->claim_button()->get_position().x;
    step(60);
    EXPECT_DOUBLE_EQ(panel->quick_button()->get_scale().x, 1.0);
    EXPECT_GT(panel->claim_button()->get_position().x, alone_x);
    EXPECT_TRUE(panel->quick_button()->is_visible());
}

TEST_F(PartrolScreens, ThePopupRevealsCrystalsGoldExperienceThenPiecesAndFliesThemInOnClose) {
    // Each entry of "pieces" is a pair of an id and a count, so 10002.0 with 3.0 shows as x3.
    engine::Dictionary msg{{"diamond", 0},
                           {"gold", 120},
                           {"exper", 8},
                           {"pieces", engine::Array{engine::Array{10002.0, 3.0}}}};
    auto* shown = ui().open_as<PartrolRewardUi>(PartrolRewardUi::NAME, msg);
    ASSERT_NE(shown, nullptr);
    // No item for the crystals that were not rolled.
    ASSERT_EQ(shown->items().size(), 3u);
    EXPECT_EQ(shown->items()[0]->label()->get_text(), "x120");
    EXPECT_EQ(shown->items()[1]->label()->get_text(), "x8");
    EXPECT_EQ(shown->items()[2]->label()->get_text(), "x3");
    EXPECT_TRUE(shown->items()[2]->role_tag()->is_visible());
    for (const game::RewardItem* item : shown->items()) EXPECT_FALSE(item->root()->is_visible());
    // Twenty frames are about 0.33 seconds: past the first reveal but before the third.
    step(20);  // 0.277 s, then the first
    EXPECT_TRUE(shown->items()[0]->root()->is_visible());
    EXPECT_FALSE(shown->items()[2]->root()->is_visible());
    step(60);
    for (const game::RewardItem* item : shown->items()) EXPECT_TRUE(item->root()->is_visible());

    // The spies are attached only after the reveal, so they count just what closing the popup
    // announces.
    test_support::SignalSpy gold(get<game::Currencies>().gold_changed_event);
    test_support::SignalSpy exper(get<game::Currencies>().player_exper_event);
    test_support::SignalSpy diamonds(get<game::Currencies>().diamond_changed_event);
    // Closing twice must still announce each reward once, which the counts of 1 below confirm.
    shown->close_popup();
    shown->close_popup();
    step(120);
    EXPECT_EQ(ui().get_ui(PartrolRewardUi::NAME), nullptr);
    ASSERT_EQ(gold.count(), 1u);
    EXPECT_EQ(gold.last(), 120);
    EXPECT_EQ(exper.count(), 1u);
    EXPECT_EQ(diamonds.count(), 0u);
}

}  // namespace
