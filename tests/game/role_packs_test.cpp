// The grants of the packs that App gives itself: role packs with their characters or pieces,
// a zone pack's lottery keys, role pack 4's two-hour window, and the first-charge gift.
#include "game/singletons/role_packs.h"

#include <gtest/gtest.h>

#include <string>

#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/purchase_grants.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::App;
using game::Currencies;
using game::PurchaseGrants;

// Runs on the services without opening panels. The record behind packs() holds both the start
// times of the offers and the marks of bought packs, so the tests open, age or finish an offer by
// writing to it.
class RolePacks : public test_support::GameTest {
protected:
    App& app() { return get<App>(); }
    PurchaseGrants& grants() { return get<game::PurchaseGrants>(); }
    game::RolePacks& offers() { return get<game::RolePacks>(); }
    game::AchievementInfo& packs() { return get<game::OtherData>().get_RolePackInfo(); }
};

TEST_F(RolePacks, PackThreeUnlocksItsLockedCharactersAndGivesPiecesOfAnOwnedOne) {
    // Called twice to bring 10008 to quality 2. It is then owned, and the pack must give its
    // pieces instead of raising it.
    get<game::Characters>().character_evoluation_direct(10008);
    get<game::Characters>().character_evoluation_direct(10008);
    const int64_t pieces = get<game::Characters>().get_character_store(10008)->pieces;
    const int64_t diamonds = get<game::PlayerData>().getPlayer().diamond;
    test_support::SignalSpy bought(grants().role_pack_bought);
    const PurchaseGrants::RewardList shown =
        grants().send_role_pack(std::string(PurchaseGrants::ROLE_PACK_3));
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(10007), 1);
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(10009), 1);
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(10008), 2);
    // At least 40 more, because some of the pack's random pieces may fall to this character as
    // well.
    EXPECT_GE(get<game::Characters>().get_character_store(10008)->pieces, pieces + 40);
    EXPECT_EQ(get<game::PlayerData>().getPlayer().diamond, diamonds + 800);
    // The diamonds, at least one row of random pieces and the three rows of the characters make
    // five.
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown.front(), PurchaseGrants::RewardRow(Currencies::REWARD_ID_DIAMOND, 800));
    int64_t random_pieces = 0;
    // Skips the diamonds in front and the three character rows at the end; with five rows just
    // index 1 is summed. Adding 3 to i avoids subtracting from an unsigned size, which would wrap
    // for a short list.
    for (size_t i = 1; i + 3 < shown.size(); ++i) random_pieces += shown[i].second;
    EXPECT_EQ(random_pieces, 40);
    EXPECT_EQ(shown[shown.size() - 3], PurchaseGrants::RewardRow(41006, 1));
    // The owned 10008 appears as its piece id 31007, between the unlocks of 10007 and 10009.
    EXPECT_EQ(shown[shown.size() - 2], PurchaseGrants::RewardRow(31007, 40));
    EXPECT_EQ(shown.back(), PurchaseGrants::RewardRow(41008, 1));
    EXPECT_EQ(packs().get_stat_event(PurchaseGrants::ROLE_PACK_3), 1);
    EXPECT_EQ(bought.count(), 1u);
}

TEST_F(RolePacks, AZonePackGivesLotteryKeysAndNoPieces) {
    const int64_t keys = get<game::CustomData>().gatcha_keys_count.value;
    const PurchaseGrants::RewardList shown =
        grants().send_gift_iap("com.morquell.games.kelb.zonepack3");
    EXPECT_EQ(get<game::CustomData>().gatcha_keys_count.value, keys + 5);
    // The whole list is compared, so an extra row of pieces would fail here.
    EXPECT_EQ(shown, (PurchaseGrants::RewardList{{Currencies::REWARD_ID_GOLD, 30000},
                                                 {Currencies::REWARD_ID_DIAMOND, 500},
                                                 {15000, 5}}));
}

TEST_F(RolePacks, PackFourIsOnOfferForTwoHoursUntilBought) {
    EXPECT_FALSE(offers().is_role_pack_4_active());
    const int64_t now = app().get_unix_timestamp();
    // Seconds between the start and now. At 7199 the offer is open and at 7200 it is closed, so
    // the end of the window does not belong to it. The -10 puts the start ten seconds ahead.
    struct Case {
        int64_t started_ago;
        bool open;
    };
    // A clock set back before the start does not open it.
    for (const Case c : {Case{0, true}, Case{7199, true}, Case{7200, false}, Case{-10, false}}) {
        SCOPED_TRACE(c.started_ago);
        packs().set_stat_event(game::RolePacks::ROLE_PACK_4_TIMESTAMP, now - c.started_ago, true);
        EXPECT_EQ(offers().is_role_pack_4_active(), c.open);
    }
    // The last case left the offer closed, so it is started afresh. When it is closed again below,
    // the cause is the purchase and not the clock.
    packs().set_stat_event(game::RolePacks::ROLE_PACK_4_TIMESTAMP, now, true);
    const int64_t pieces =
        get<game::Characters>().get_character_store(PurchaseGrants::ROLE_PACK_4_CHARACTER)->pieces;
    grants().send_role_pack(std::string(PurchaseGrants::ROLE_PACK_4));
    EXPECT_EQ(
        get<game::Characters>().get_character_store(PurchaseGrants::ROLE_PACK_4_CHARACTER)->pieces,
        pieces + 80);
    EXPECT_FALSE(offers().is_role_pack_4_active());
    // Packs 1 to 3 open once started, until all three are bought.
    EXPECT_FALSE(offers().is_role_pack_1_3_active());
    offers().set_role_pack_start();
    EXPECT_TRUE(offers().is_role_pack_1_3_active());
    // The marks are written directly, without granting anything, since the offer's state is what
    // is under test.
    for (std::string_view pack :
         {PurchaseGrants::ROLE_PACK_1, PurchaseGrants::ROLE_PACK_2, PurchaseGrants::ROLE_PACK_3})
        packs().set_stat_event(pack, 1, true);
    EXPECT_FALSE(offers().is_role_pack_1_3_active());
}

TEST_F(RolePacks, TheFirstChargeGiftComesOnceAfterAPurchase) {
    // With no purchase recorded the gift is refused, and the character stays at quality 0.
    EXPECT_FALSE(grants().get_frist_charge());
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(
                  PurchaseGrants::FIRST_CHARGE_CHARACTER),
              0);
    // Stands for one purchase made, which is the condition the gift waits for.
    get<game::OtherData>().get_ShopDBInfo().purchase_times = 1;
    const int64_t diamonds = get<game::PlayerData>().getPlayer().diamond;
    test_support::SignalSpy gained(grants().home_ui_reward_gain);
    EXPECT_TRUE(grants().get_frist_charge());
    EXPECT_EQ(get<game::Characters>().get_character_current_quality(
                  PurchaseGrants::FIRST_CHARGE_CHARACTER),
              1);
    EXPECT_EQ(get<game::PlayerData>().getPlayer().diamond, diamonds + 300);
    EXPECT_EQ(gained.count(), 1u);
    EXPECT_TRUE(get<game::OtherData>().get_GiftDBInfo().is_get_frist_charge);
    // The flag set by the first call makes the second return false, and the diamonds stay at 300
    // more than before.
    EXPECT_FALSE(grants().get_frist_charge());
    EXPECT_EQ(get<game::PlayerData>().getPlayer().diamond, diamonds + 300);
}

}  // namespace
