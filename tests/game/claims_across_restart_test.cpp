// A claim is paid and saved at the press: a game closed before any tip or fly-in shows finds the
// reward once after its restart, and the claim cannot be made a second time.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "game/singletons/characters.h"
#include "game/singletons/chest_draws.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/sign_daily_manager.h"
#include "support/launch_fixture.h"

namespace {

class ClaimsAcrossRestart : public test_support::LaunchTest {
protected:
    void SetUp() override {
        launch();
        step(2);
    }
    // What a claim can pay: crystals, tokens, lottery keys and every robot's parts and quality.
    std::tuple<int64_t, int64_t, int64_t, int64_t> holdings() {
        const game::PlayerInfo& player = get<game::PlayerData>().getPlayer();
        int64_t robots = 0;
        for (const game::CharacterRecord& record : get<game::Characters>().get_all_characters(true))
            if (record.store) robots += record.store->pieces + 1000 * record.store->quality;
        return {player.diamond, player.gold, get<game::CustomData>().gatcha_keys_count.value,
                robots};
    }
};

TEST_F(ClaimsAcrossRestart, TodaysSignInIsKeptOnceByAGameClosedBeforeItsTipShows) {
    const auto before = holdings();
    ASSERT_TRUE(get<game::SignDailyManager>().sign_day(1, game::SignRoad::TODAY));
    const auto paid = holdings();
    ASSERT_NE(paid, before);
    relaunch();
    EXPECT_EQ(holdings(), paid);
    EXPECT_TRUE(get<game::SignDailyManager>().today_signed());
    EXPECT_FALSE(get<game::SignDailyManager>().sign_day(1, game::SignRoad::TODAY));
    EXPECT_EQ(holdings(), paid);
}

TEST_F(ClaimsAcrossRestart, AChestOpeningIsPaidAndKeptOnceByAGameClosedBeforeItsReveal) {
    get<game::Currencies>().add_diamond(5000);
    const auto before = holdings();
    ASSERT_TRUE(get<game::ChestDraws>().open(game::ChestDraws::DIAMOND_SINGLE,
                                             game::ChestDraws::Payment::PRICE));
    const auto opened = holdings();
    ASSERT_LT(std::get<0>(opened), std::get<0>(before));  // the price was taken
    ASSERT_NE(opened, before);
    relaunch();
    EXPECT_EQ(holdings(), opened);
}

}  // namespace
