// The currency shop's chests: openings paid, drawn by the rows' weights, granted and saved at
// once; the caps and the pity count of single diamond openings; the diamond ten-draw's
// guarantees; the chest offer's free opening used once whatever it draws.
#include "game/singletons/chest_draws.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/tutorial_manager.h"
#include "support/game_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::Characters;
using game::ChestDraws;
using game::Currencies;
using game::RewardEntries;

class ChestDrawsTest : public test_support::GameTest {
protected:
    // A fixed seed makes the sequence of draws repeatable, so the checks on frequencies do not
    // pass or fail by chance from one execution to the next.
    void SetUp() override { eng().rng().set_seed(2027); }
    ChestDraws& chests() { return get<ChestDraws>(); }
    // Dereferences the result unchecked, so the id must be that of an existing chest row.
    const game::GameDRShopChest& row(int64_t id) { return *chests().chest_row(id); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::ShopDbInfo& shop() { return get<game::OtherData>().get_ShopDBInfo(); }
    game::CustomDataIntValue& free_opening() {
        return get<game::CustomData>().currency_shop_free_chest_available;
    }
};

// The kind of a drawn entry as the chest row names it.
int64_t kind_of(const game::RewardEntry& entry) {
    // A character that cannot be unlocked is drawn as 40 of its pieces, so the amount tells the
    // two kinds apart: 40 pieces count as a character, another amount as random pieces.
    if (Characters::is_piece_by_rewardid(entry.id) && entry.amount != 40)
        return Characters::REWARD_ID_PIECE_RAN;
    if (Characters::is_piece_by_rewardid(entry.id) ||
        Characters::is_character_by_rewardid(entry.id))
        return Characters::REWARD_ID_CHARACTER_RAN;
    return entry.id;
}

TEST_F(ChestDrawsTest, SingleGoldOpeningsFollowTheWeightsAndGrantEachDraw) {
    const game::GameDRShopChest& gold = row(ChestDraws::GOLD_SINGLE);
    int64_t total = 0;
    for (const auto& entry : gold.reward_infos) total += entry.weight;
    std::map<int64_t, int> seen;
    const int draws = 2000;
    int64_t gold_drawn = 0;
    const int64_t gold_before = player().gold;
    for (int i = 0; i < draws; ++i) {
        // draw_single grants the reward but takes no price, which lets the loop run without
        // refilling the purse.
        const RewardEntries drawn = chests().draw_single(gold, false);
        ASSERT_EQ(drawn.size(), 1u);
        ++seen[kind_of(drawn[0])];
        if (drawn[0].id == Currencies::REWARD_ID_GOLD) gold_drawn += drawn[0].amount;
        for (const auto& entry : gold.reward_infos) {
            if (kind_of(drawn[0]) != entry.rewardid) continue;
            // min + u x (max - min) cut: min up to max - 1.
            EXPECT_GE(drawn[0].amount, entry.mincount);
            // The maximum covers a row whose two counts are equal: with 5 and 5 the upper bound
            // would otherwise be 4, below the lowest amount.
            EXPECT_LE(drawn[0].amount, std::max(entry.mincount, entry.maxcount - 1));
        }
    }
    for (const auto& entry : gold.reward_infos) {
        SCOPED_TRACE(entry.rewardid);
        const double expected = static_cast<double>(entry.weight) / static_cast<double>(total);
        // Over 2000 draws the standard deviation of a share is at most about 0.011, so the
        // tolerance of 0.035 is roughly three of them.
        EXPECT_NEAR(seen[entry.rewardid] / static_cast<double>(draws), expected, 0.035);
    }
    // Gold won must already be in the balance when the draw returns, with nothing else added or
    // taken.
    EXPECT_EQ(player().gold, gold_before + gold_drawn);
}

TEST_F(ChestDrawsTest, PaidOpeningsTakeThePriceOnceAndNothingWhenShort) {
    struct Case {
        int64_t id;
        size_t cells;
    };
    for (const Case c : {Case{ChestDraws::GOLD_SINGLE, 1}, Case{ChestDraws::GOLD_TEN, 10},
                         Case{ChestDraws::DIAMOND_SINGLE, 1}, Case{ChestDraws::DIAMOND_TEN, 10}}) {
        SCOPED_TRACE(c.id);
        const game::GameDRShopChest& chest = row(c.id);
        const bool diamonds = chest.cost_currency == Currencies::REWARD_ID_DIAMOND;
        // A reference to the live balance, so the assignments below set what the player owns and
        // later reads see what the opening did to it.
        int64_t& purse = diamonds ? player().diamond : player().gold;
        purse = chest.price - 1;
        // One unit short must give an empty result and leave the balance alone; the exact price
        // below must be enough.
        EXPECT_FALSE(chests().open(c.id, ChestDraws::Payment::PRICE));
        EXPECT_EQ(purse, chest.price - 1);
        purse = chest.price;
        const auto opening = chests().open(c.id, ChestDraws::Payment::PRICE);
        ASSERT_TRUE(opening);
        EXPECT_EQ(opening->rewards.size(), c.cells);
        EXPECT_EQ(opening->diamond_luck, diamonds);
        // Only what the opening itself drew of the currency is left.
        int64_t won = 0;
        for (const auto& entry : opening->rewards) {
            if (entry.id == chest.cost_currency) won += entry.amount;
        }
        EXPECT_EQ(purse, won);
    }
}

TEST_F(ChestDrawsTest, TheCharacterChanceGrowsWithSingleDiamondOpeningsUntilACharacter) {
    EXPECT_EQ(chests().character_percent(1), 1);
    EXPECT_EQ(chests().character_percent(20), 100);
    // Past the table's end the last row holds.
    EXPECT_EQ(chests().character_percent(21), 100);
    EXPECT_EQ(chests().character_percent(500), 100);
    const game::GameDRShopChest& diamond = row(ChestDraws::DIAMOND_SINGLE);
    // The counter holds the openings already made, so 19 makes the next one the 20th, where the
    // chance is 100 percent. Getting the character then sets it back to 0.
    shop().single_diamond_chest_times = 19;
    const RewardEntries drawn = chests().draw_single(diamond, false);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(kind_of(drawn[0]), Characters::REWARD_ID_CHARACTER_RAN);
    EXPECT_EQ(shop().single_diamond_chest_times, 0);
    // A ten-draw neither counts nor resets it.
    shop().single_diamond_chest_times = 7;
    chests().draw_ten(row(ChestDraws::DIAMOND_TEN));
    EXPECT_EQ(shop().single_diamond_chest_times, 7);
}

TEST_F(ChestDrawsTest, ADrawnCharacterIsUnlockedOnceAndThenGivesFortyPieces) {
    const game::GameDRShopChest& diamond = row(ChestDraws::DIAMOND_SINGLE);
    std::set<int64_t> unlocked;
    for (int i = 0; i < 40; ++i) {
        // Set again in each round, because the character drawn in the round before has reset it.
        shop().single_diamond_chest_times = 19;
        const RewardEntries drawn = chests().draw_single(diamond, false);
        ASSERT_EQ(drawn.size(), 1u);
        if (Characters::is_character_by_rewardid(drawn[0].id)) {
            // Subtracting the offset turns a reward id back into a character id: 41000 becomes
            // 10001.
            const int64_t id = drawn[0].id - Characters::CHARACTER_REWARD_OFFSET;
            // insert reports false for an id already in the set, so a character handed out whole a
            // second time fails here.
            EXPECT_TRUE(unlocked.insert(id).second) << id;
            EXPECT_EQ(get<Characters>().get_unlock_status(id), 2);
        } else {
            const int64_t id = drawn[0].id - Characters::PIECE_REWARD_OFFSET;
            EXPECT_EQ(drawn[0].amount, Characters::ROLE_SWITCH_PIECE_COUNT);
            // Owned already, or an advert robot, which a chest never builds.
            const auto character = get<Characters>().get_character_by_id(id);
            EXPECT_TRUE(get<Characters>().get_unlock_status(id) == 2 ||
                        character.config->unlock_type == 1)
                << id;
        }
    }
    // Makes sure the unlocking branch was reached at least once; otherwise the checks inside it
    // would have proved nothing.
    EXPECT_FALSE(unlocked.empty());
}

TEST_F(ChestDrawsTest, ADiamondTenDrawStartsWithTheOnlyCharacterAndHasDiamondsAtMostOnce) {
    const game::GameDRShopChest& ten = row(ChestDraws::DIAMOND_TEN);
    for (int opening = 0; opening < 60; ++opening) {
        SCOPED_TRACE(opening);
        const RewardEntries drawn = chests().draw_ten(ten);
        ASSERT_EQ(drawn.size(), 10u);
        EXPECT_EQ(kind_of(drawn[0]), Characters::REWARD_ID_CHARACTER_RAN);
        int diamonds = 0;
        std::map<int64_t, int> pieces_of;
        // Starts at the second cell: the first may be 40 pieces of an owned character, which would
        // be counted with the random pieces and must not use up the cap of three.
        for (size_t i = 1; i < drawn.size(); ++i) {
            EXPECT_NE(kind_of(drawn[i]), Characters::REWARD_ID_CHARACTER_RAN);
            if (drawn[i].id == Currencies::REWARD_ID_DIAMOND) ++diamonds;
            if (Characters::is_piece_by_rewardid(drawn[i].id)) ++pieces_of[drawn[i].id];
        }
        EXPECT_LE(diamonds, 1);
        for (const auto& [id, count] : pieces_of) EXPECT_LE(count, 3) << id;
    }
}

TEST_F(ChestDrawsTest, ATenDrawCompletesWhenFewCharactersAreUnderTheirCap) {
    // Every active character with a weight but the first k already at its cap.
    std::vector<int64_t> weighted;
    for (const auto& c : get<game::App>().config()->DTCharacter.get_data_list()) {
        if (c.active && c.piece_weight > 0) weighted.push_back(c.id);
    }
    // The largest k below is 4, so at least four characters are needed for that many to stay under
    // their cap.
    ASSERT_GE(weighted.size(), 4u);
    for (const size_t k : {size_t{0}, size_t{1}, size_t{3}, size_t{4}}) {
        SCOPED_TRACE(k);
        // Maps a character id to the piece draws it already has. Characters from position k on
        // start at the cap, which leaves the first k to draw from.
        std::map<int64_t, int64_t> named;
        for (size_t i = k; i < weighted.size(); ++i)
            named[weighted[i]] = ChestDraws::MAX_PIECE_DRAWS_PER_CHARACTER;
        for (int opening = 0; opening < 10; ++opening) {
            const RewardEntries drawn = chests().draw_ten(row(ChestDraws::GOLD_TEN), named);
            // Even with k = 0, where no character can take random pieces, the draw must end and
            // fill its ten cells with other rewards.
            ASSERT_EQ(drawn.size(), 10u);
            std::map<int64_t, int> pieces_of;
            for (const auto& entry : drawn) {
                if (kind_of(entry) == Characters::REWARD_ID_PIECE_RAN) ++pieces_of[entry.id];
            }
            // The number of different characters cannot exceed those under the cap: none for k =
            // 0, one for k = 1.
            EXPECT_LE(pieces_of.size(), k);
            for (const auto& [id, count] : pieces_of) EXPECT_LE(count, 3) << id;
        }
    }
}

TEST_F(ChestDrawsTest, TheFreeOpeningIsUsedOnceWhateverItDraws) {
    // The random sequence runs on from round to round, so the offer is tried against different
    // rewards and not one repeated draw.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        free_opening().set_value(1);
        const int64_t diamonds = player().diamond;
        test_support::SignalSpy used(chests().free_opening_used);
        const auto opening =
            chests().open(ChestDraws::DIAMOND_SINGLE, ChestDraws::Payment::FREE_OFFER);
        ASSERT_TRUE(opening);
        EXPECT_EQ(free_opening().value, 0);
        EXPECT_EQ(used.count(), 1u);
        int64_t won = 0;
        for (const auto& entry : opening->rewards) {
            if (entry.id == Currencies::REWARD_ID_DIAMOND) won += entry.amount;
            // Random pieces while it waits are the robot of the offer's.
            if (kind_of(entry) == Characters::REWARD_ID_PIECE_RAN) ADD_FAILURE() << entry.id;
        }
        // Nothing was charged: the balance differs by the diamonds won and nothing else.
        EXPECT_EQ(player().diamond, diamonds + won);
        // The value is 0 again, so a second free opening must be refused.
        EXPECT_FALSE(chests().open(ChestDraws::DIAMOND_SINGLE, ChestDraws::Payment::FREE_OFFER));
    }
}

TEST_F(ChestDrawsTest, RandomPiecesWhileTheFreeOpeningWaitsAreFortyOfItsRobotEvenFromGold) {
    const game::GameDRShopChest& gold = row(ChestDraws::GOLD_SINGLE);
    bool met = false;
    for (int i = 0; i < 200 && !met; ++i) {
        // Set before every draw, so that the offer is waiting whichever draw turns out to be
        // random pieces.
        free_opening().set_value(1);
        const RewardEntries drawn = chests().draw_single(gold, false);
        if (drawn[0].id !=
            Characters::characterid_to_rewardpieceid(ChestDraws::FREE_OPENING_CHARACTER))
            continue;
        // Stopping at the first hit keeps the value as that draw left it, so the 0 below comes
        // from the draw itself.
        met = true;
        EXPECT_EQ(drawn[0].amount, Characters::ROLE_SWITCH_PIECE_COUNT);
        EXPECT_EQ(free_opening().value, 0);
    }
    // Fails if 200 draws brought no such pieces, in which case the checks in the loop would not
    // have been made.
    EXPECT_TRUE(met);
}

TEST_F(ChestDrawsTest, TheCurrencyGuideOpensTheDiamondChestForNothingWithFortyPieces) {
    auto& tutorials = get<game::TutorialManager>();
    // The guide's payment is valid only while the currency tutorial is set; before that the
    // opening is refused like an unpaid one.
    EXPECT_FALSE(chests().open(ChestDraws::DIAMOND_SINGLE, ChestDraws::Payment::GUIDE));
    tutorials.set_external_type(game::TutorialManager::CURRENCY);
    const int64_t diamonds = player().diamond;
    const auto opening = chests().open(ChestDraws::DIAMOND_SINGLE, ChestDraws::Payment::GUIDE);
    ASSERT_TRUE(opening);
    ASSERT_EQ(opening->rewards.size(), 1u);
    // The guide's reward is fixed and does not depend on the weights, so the whole entry, id and
    // amount, can be compared.
    EXPECT_EQ(opening->rewards[0], (game::RewardEntry{Characters::characterid_to_rewardpieceid(
                                                          ChestDraws::FREE_OPENING_CHARACTER),
                                                      Characters::ROLE_SWITCH_PIECE_COUNT}));
    EXPECT_EQ(player().diamond, diamonds);
}

}  // namespace
