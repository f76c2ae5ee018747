// The panels that pay for a rewarded advert: the daily random pieces (2 to 5, once a morning),
// the extra gold-challenge run, and the run's two offers, each paying only on its own placement.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/assets/ui_res/panel_ad_activity.h"
#include "game/assets/ui_res/panel_gift_piece.h"
#include "game/assets/ui_res/panel_materials_offer.h"
#include "game/assets/ui_res/reward_tip/panel_reward_tip.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/gold_challenge.h"
#include "game/singletons/run_data.h"
#include "game/singletons/ui.h"
#include "support/game_fixture.h"

namespace {

// Each test opens a panel through the UI, reports a finished advert on AdManager's signal and
// reads the result from the player's records or the run. No advert is played, so the placement
// name alone decides which panel may pay.
class AdvertOfferPanels : public test_support::GameTest {
protected:
    game::UI& ui() { return get<game::UI>(); }
    game::AdManager& ads() { return get<game::AdManager>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // The signal is emitted directly with its success flag set. The tests read the payment
    // straight after this call, so listeners have to pay while the signal is being emitted, not on
    // a later step.
    void pay(std::string_view place) { ads().ad_event.emit(std::string(place), true); }
    // Every robot's pieces together.
    int64_t all_pieces() {
        // Summing over every robot makes the before and after difference equal the amount paid,
        // whichever robots received the pieces.
        int64_t pieces = 0;
        for (const auto& [id, grow] : player().characterGrows) pieces += grow->pieces;
        return pieces;
    }
};

TEST_F(AdvertOfferPanels, TheDailyPiecesPayTwoToFiveOnceAMorning) {
    std::set<int64_t> amounts;
    // Forty mornings let the random amount show its whole range. If the four amounts are equally
    // likely, a given one is missed with a chance of 0.75^40, about 1 in 100,000.
    for (int day = 0; day < 40; ++day) {
        // Clearing the flag stands for a new morning; the payment below must set it again.
        get<game::OtherData>().get_StatisticsInfo().gain_gift_piece = false;
        auto* gift = ui().open_as<game::PanelGiftPiece>(
            game::PanelGiftPiece::NAME, {{game::PanelGiftPiece::KEY_GAINED, false}});
        ASSERT_NE(gift, nullptr);
        step();
        EXPECT_TRUE(gift->gain_button()->is_visible());
        const int64_t before = all_pieces();
        pay(game::AdManager::DAILY_FRAGMENTS);
        const int64_t paid = all_pieces() - before;
        EXPECT_GE(paid, game::PanelGiftPiece::min_amount);
        EXPECT_LE(paid, game::PanelGiftPiece::max_amount);
        amounts.insert(paid);
        EXPECT_TRUE(get<game::OtherData>().get_StatisticsInfo().gain_gift_piece);
        step();
        EXPECT_EQ(ui().get_ui(game::PanelGiftPiece::NAME), nullptr);
        // A second advert the same morning pays nothing.
        auto* again = ui().open_as<game::PanelGiftPiece>(
            game::PanelGiftPiece::NAME, {{game::PanelGiftPiece::KEY_GAINED, true}});
        ASSERT_NE(again, nullptr);
        step();
        EXPECT_FALSE(again->gain_button()->is_visible());
        pay(game::AdManager::DAILY_FRAGMENTS);
        // Measured from the same starting sum as the first payment, so a morning that paid 3 must
        // still read 3 here.
        EXPECT_EQ(all_pieces() - before, paid);
        // Both panels are closed before the next morning, so that each round opens its own gift
        // panel afresh.
        ui().close(*again);
        ui().close(game::PanelRewardTip::NAME);
        step();
    }
    EXPECT_EQ(amounts, (std::set<int64_t>{2, 3, 4, 5}));
}

TEST_F(AdvertOfferPanels, TheExtraRunStartsOnlyAfterItsAdvertAndUsesUpTheDaysAdvertRun) {
    player().gold_challenge = 2;
    auto* offer = ui().open_as<game::PanelAdActivity>(game::PanelAdActivity::NAME);
    ASSERT_NE(offer, nullptr);
    step();
    // A foreign placement goes first, while the panel is open. As it changes neither the count nor
    // the scene, both effects below must come from ADD_FREQUENCY.
    pay(game::AdManager::ADD_DIAMOND);
    EXPECT_EQ(player().gold_challenge_ad_count, 0);
    EXPECT_FALSE(tree().has_pending_scene_change());
    pay(game::AdManager::ADD_FREQUENCY);
    EXPECT_EQ(player().gold_challenge_ad_count, 1);
    EXPECT_TRUE(tree().has_pending_scene_change());
    EXPECT_FALSE(get<game::GoldChallenge>().has_ad_gold_challenge());
    step();
    EXPECT_EQ(ui().get_ui(game::PanelAdActivity::NAME), nullptr);
}

TEST_F(AdvertOfferPanels, TheMaterialsOfferPaysOnlyOnItsOwnPlacement) {
    auto* offer = ui().open_as<game::PanelMaterialsOffer>(game::PanelMaterialsOffer::NAME);
    ASSERT_NE(offer, nullptr);
    step();
    const int64_t gold = run().gold;
    // Two foreign placements leave both the gold and the open panel alone, so the offer can still
    // be paid by its own advert afterwards.
    pay(game::AdManager::AD_MINIGUN_OFFER);
    pay(game::AdManager::IN_GAME_SHOP_AD);
    EXPECT_EQ(run().gold, gold);
    EXPECT_NE(ui().get_ui(game::PanelMaterialsOffer::NAME), nullptr);
    pay(game::AdManager::AD_MATERIALS_OFFER);
    EXPECT_EQ(run().gold, gold + game::PanelMaterialsOffer::GOLD);
}

}  // namespace
