// Rewards by reward id: what each id grants and that it is on disk when the call returns, the
// refusals, random rewards resolved into the rows that are shown and paid, the reward tips that
// only show what a claim paid (also when the game is closed with one open), the advert double,
// the preview bubble and the pooled fly-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/assets/ui_res/reward_tip/panel_ad_reward_tip.h"
#include "game/assets/ui_res/reward_tip/panel_preview_reward.h"
#include "game/assets/ui_res/reward_tip/panel_reward_tip.h"
#include "game/assets/ui_res/reward_tip/reward_item.h"
#include "game/singletons/ad_manager.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/currencies.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/menu_data.h"
#include "game/singletons/resource_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/rewards/random_rewards.h"
#include "game/singletons/ui.h"
#include "game/ui/top_bar/reward_fly_in.h"
#include "support/launch_fixture.h"
#include "support/signal_spy.h"

namespace {

using game::App;
using game::Characters;
using game::Currencies;
using game::RewardEntries;
using game::RewardManger;

// Each helper looks its service up again on every call instead of keeping a reference, so a test
// can call relaunch() and then read the reloaded state through the same helper. Tests of stored
// state compare a value read before the grant with one read after it, which keeps them independent
// of what a new save starts with.
class Rewards : public test_support::LaunchTest {
protected:
    void SetUp() override {
        // The size is set before launch() so the game's panels are laid out for it from the start.
        // The width of 1080 is also the right edge that the on-screen test at the end checks its
        // cells against.
        eng().display().set_headless_size({1080, 1920});
        // The stand-in adverts are watched to their end by themselves.
        launch([](game::DebugService& debug) { debug.ad_outcome = game::AdOutcome::REWARD; });
    }
    RewardManger& rewards() { return get<RewardManger>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    game::UI& ui() { return get<game::UI>(); }
    // A character without a grow record reads as 0, so a difference taken before and after a grant
    // also works for one that has no record yet.
    int64_t pieces(const char* id) {
        auto grow = player().characterGrows.find(id);
        return grow ? grow->pieces : 0;
    }
    int64_t quality(const char* id) {
        auto grow = player().characterGrows.find(id);
        return grow ? grow->quality : 0;
    }
    // Sums characters 10001 to 10009. Random pieces can land on different characters from run to
    // run, so the tests compare this total instead of a single count.
    int64_t all_pieces() {
        int64_t sum = 0;
        for (int k = 1; k <= 9; ++k) sum += pieces(std::to_string(10000 + k).c_str());
        return sum;
    }
    // Seconds of game time.
    void wait(double seconds) { step(static_cast<int>(seconds * 60)); }
    // The screens' fly-ins that the game root handed to the reward service.
    game::RewardFlyIn& fly_in() { return dynamic_cast<game::RewardFlyIn&>(*rewards().fly_in()); }
    // Counts the icons under the pool's parent whether they are flying or hidden again. Reuse
    // therefore shows as an unchanged count, and a burst that needed new icons as a larger one.
    size_t pool_size() { return fly_in().pool_parent()->get_child_count(); }
};

TEST_F(Rewards, EachIdGrantsItsRecordAndIsOnDiskWhenTheCallReturns) {
    // The expected gain is held apart from the amount because the quality ids gain one step
    // however large the amount is.
    struct Case {
        int64_t id;
        int64_t amount;
        // A function rather than a value, because it has to be evaluated twice: on the running
        // game before the grant and on the relaunched one after it.
        std::function<int64_t()> read;
        int64_t gained;
    };
    // The last digits of the piece and quality ids run one behind the character's: 31003 pays
    // pieces of 10004, 31008 those of 10009, and 41003 raises the quality of 10004. The ids 30000
    // and 40000 draw at random, so their readers sum over the nine characters.
    const Case cases[] = {
        {10000, 120, [this] { return player().gold; }, 120},
        {11000, 15, [this] { return player().diamond; }, 15},
        {13000, 10, [this] { return get<game::PlayerData>().get_power_info().power; }, 10},
        {14000, 2, [this] { return player().talent; }, 2},
        {15000, 3, [this] { return get<game::CustomData>().gatcha_keys_count.value; }, 3},
        {31003, 7, [this] { return pieces("10004"); }, 7},
        {31008, 4, [this] { return pieces("10009"); }, 4},
        {30000, 12, [this] { return all_pieces(); }, 12},
        // One quality step whatever the amount.
        {41003, 5, [this] { return quality("10004"); }, 1},
        {40000, 3,
         [this] {
             // Any of the nine may be drawn, so one step on an unknown character is seen as a
             // total that rises by 1.
             int64_t sum = 0;
             for (int k = 1; k <= 9; ++k) sum += quality(std::to_string(10000 + k).c_str());
             return sum;
         },
         1},
    };
    for (const Case& c : cases) {
        // Read anew for each case, since the cases share one save and the gains of earlier ones
        // stay in it.
        const int64_t before = c.read();
        // The test runs no frame of its own between this call and the relaunch, so a grant that
        // left its saving to a later frame would be lost here and fail the comparison.
        rewards().gain_reward_by_id(c.id, c.amount, true, false);
        // What the next launch reads from the save folder.
        relaunch();
        EXPECT_EQ(c.read() - before, c.gained) << "reward " << c.id;
    }
}

// Granted directly, the 12 pieces stay together. This differs from the reward tips, where the same
// id is split into rows for several characters.
TEST_F(Rewards, RandomPiecesGrantedDirectlyGoToOneCharacter) {
    std::vector<int64_t> before;
    // Index k - 1 holds the count of character 10000 + k, which is how the loop below finds it
    // again.
    for (int k = 1; k <= 9; ++k) before.push_back(pieces(std::to_string(10000 + k).c_str()));
    rewards().gain_reward_by_id(Characters::REWARD_ID_PIECE_RAN, 12, true);
    int changed = 0;
    for (int k = 1; k <= 9; ++k) {
        const int64_t gained = pieces(std::to_string(10000 + k).c_str()) - before[k - 1];
        // Had the 12 been spread as 7 and 5, both the amount here and the count of changed
        // characters after the loop would fail.
        if (gained != 0) {
            ++changed;
            EXPECT_EQ(gained, 12);
        }
    }
    EXPECT_EQ(changed, 1);
}

TEST_F(Rewards, ACharacterAtTheTopQualityGainsNothing) {
    // get_or_add supplies the record if the character has none yet, so the quality can be set
    // straight to the limit. Id 41003 is the one that raises this same character.
    player().characterGrows.get_or_add("10004")->quality = Characters::MAX_CHARACTER_QUALITY;
    rewards().gain_reward_by_id(41003, 1, true);
    EXPECT_EQ(quality("10004"), Characters::MAX_CHARACTER_QUALITY);
}

TEST_F(Rewards, QuickPatrolPaysItsSecondsOfIncomeUnderBothIds) {
    // Gold and experience do not depend on the rolls: both ids pay the same for two hours.
    std::vector<int64_t> gold;
    // Gold is read again at the start of each pass, so the second id's payment is measured without
    // the first one's.
    for (const int64_t id :
         {RewardManger::REWARD_ID_QUICK_PARTROL, RewardManger::REWARD_ID_PARTROL_HOURS}) {
        const int64_t before = player().gold;
        rewards().gain_reward_by_id(id, 7200, true);
        gold.push_back(player().gold - before);
    }
    // The income row is looked up under the level plus one, not the level itself. The assertion
    // after it guards the dereference below.
    const auto* row = get<App>().config()->DTPartrol.get(player().level + 1);
    ASSERT_NE(row, nullptr);
    // 7200 seconds are two hours, so the hourly figure counts twice. The fraction is cut after the
    // multiplication: a rate of 12.6 would give 25.2 and so 25, where cutting first would give 24.
    EXPECT_EQ(gold[0], static_cast<int64_t>(row->gold * 2));
    EXPECT_EQ(gold[0], gold[1]);
}

// A refused grant must leave both gold and pieces untouched and still be traceable in the log, by
// exactly one line naming the id.
TEST_F(Rewards, UnknownIdsAndNegativeAmountsGrantNothingWithOneLine) {
    struct Case {
        int64_t id;
        int64_t amount;
        const char* named;
    };
    // Three kinds of refusal: an id outside the known groups, a valid id with a negative amount,
    // and 31009, which is one past 31008, the last of the nine piece ids.
    const Case cases[] = {{99999, 5, "reward id 99999"},
                          {10000, -50, "reward id 10000"},
                          {31009, 3, "reward id 31009"}};
    for (const Case& c : cases) {
        const int64_t gold = player().gold;
        const int64_t all = all_pieces();
        // Cleared for each case, so the count below covers just the lines written by the next
        // call.
        eng().log().clear_lines();
        rewards().gain_reward_by_id(c.id, c.amount, true);
        EXPECT_EQ(player().gold, gold) << c.id;
        EXPECT_EQ(all_pieces(), all) << c.id;
        const auto& lines = eng().log().lines();
        // Counts the lines that contain the phrase, wherever it stands in them. Zero means a
        // silent refusal and two a doubled report, and both fail.
        const auto naming = std::count_if(lines.begin(), lines.end(), [&c](const auto& line) {
            return line.text.find(c.named) != std::string::npos;
        });
        EXPECT_EQ(naming, 1) << c.id;
    }
}

TEST_F(Rewards, ListGrantsSaveOnceAndSendRewardOffGrantsNothing) {
    const int64_t gold = player().gold;
    // The last argument switches the grant off. With it false the list is accepted and the gold
    // stays as it was.
    rewards().gain_rewards({{10000, 10}, {10000, 20}, {11000, 1}}, false, false);
    EXPECT_EQ(player().gold, gold);
    // With the last argument left at its default the list is paid. Two rows of the same id both
    // count, 10 and 20 making 30.
    rewards().gain_rewards({{10000, 10}, {10000, 20}}, false);
    EXPECT_EQ(player().gold, gold + 30);
}

TEST(RandomPieces, SharesAddUpToTheAmountOverAtMostNineKinds) {
    for (const int64_t amount : {1, 2, 3, 9, 12, 20, 100}) {
        // Forty seeds for each of the seven amounts give 280 splits. The generator is seeded, so
        // the amount and seed printed on a failure are enough to repeat it.
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            engine::RandomNumberGenerator rng(seed);
            const RewardEntries rows = game::random_rewards::split_random_pieces(amount, rng);
            int64_t sum = 0;
            std::set<int64_t> ids;
            for (const auto& row : rows) {
                EXPECT_GT(row.amount, 0);
                EXPECT_GE(row.id, 31000);
                EXPECT_LE(row.id, 31008);
                ids.insert(row.id);
                sum += row.amount;
            }
            EXPECT_EQ(sum, amount) << "amount " << amount << " seed " << seed;
            // The set drops repeated ids, so equal sizes prove that no character has two rows in
            // one split.
            EXPECT_EQ(ids.size(), rows.size());
            // Each row holds at least one piece and there are nine characters, so an amount of 2
            // gives at most 2 rows and an amount of 100 at most 9.
            EXPECT_LE(static_cast<int64_t>(rows.size()), std::min<int64_t>(amount, 9));
        }
    }
    engine::RandomNumberGenerator rng(7);
    EXPECT_EQ(game::random_rewards::split_random_pieces(1, rng).size(), 1u);
    // An amount of zero gives no rows at all, not one row of zero.
    EXPECT_TRUE(game::random_rewards::split_random_pieces(0, rng).empty());
}

TEST(RandomPieces, AListKeepsItsRowsAndPutsTheSplitsLast) {
    engine::RandomNumberGenerator rng(3);
    // The function passed last supplies the drawn character, fixed here at 10004, so the 40000 row
    // must become 41003. The 30000 row stands second in the input, yet its pieces have to come
    // after all the other rows.
    const RewardEntries rows = game::random_rewards::resolve(
        {{10000, 100}, {30000, 20}, {11000, 5}, {40000, 1}}, rng, [] { return 10004.0; });
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], (game::RewardEntry{10000, 100}));
    EXPECT_EQ(rows[1], (game::RewardEntry{11000, 5}));
    EXPECT_EQ(rows[2], (game::RewardEntry{41003, 1}));  // the drawn character's row
    int64_t split = 0;
    // The first three places are taken by the fixed rows, so the rest must be the pieces, and they
    // add up to the 20 asked for.
    for (size_t i = 3; i < rows.size(); ++i) split += rows[i].amount;
    EXPECT_EQ(split, 20);
}

// Paying and showing are separate steps. Opening the tip changes the balance, and closing it sends
// the change signal and starts the icons. The spy on the gold signal must stay empty between the
// two.
TEST_F(Rewards, ATipShowsWhatTheClaimPaidAndFliesItInWhenClosed) {
    const int64_t gold = player().gold;
    test_support::SignalSpy<int64_t> announced(get<Currencies>().gold_changed_event);
    auto* tip = dynamic_cast<game::PanelRewardTip*>(rewards().ShowRewardTip(10000, 250));
    ASSERT_NE(tip, nullptr);
    // Paid at the claim, unannounced: the top bar counts up when the tip closes.
    EXPECT_EQ(player().gold, gold + 250);
    EXPECT_TRUE(announced.empty());
    ASSERT_EQ(tip->cells().size(), 1u);
    EXPECT_EQ(tip->cells()[0]->label()->get_text(), "x250");
    test_support::SignalSpy<> dealt(tip->panel_reward_tip);
    tip->close_tip();
    // The second close must do nothing, or the amount would be announced twice and another burst
    // would leave. The counts of one and the pool of ten below depend on that.
    tip->close_tip();
    EXPECT_EQ(player().gold, gold + 250);
    ASSERT_EQ(announced.count(), 1u);
    EXPECT_EQ(announced.last(), 250);
    EXPECT_EQ(dealt.count(), 1u);
    // An amount of 250 still flies as ten icons, while the signal above carries the full 250.
    EXPECT_EQ(pool_size(), 10u);
    step(2);
    EXPECT_EQ(ui().get_ui(RewardManger::REWARD_TIP), nullptr);
}

TEST_F(Rewards, AGameClosedWithATipOpenKeepsTheRewardOnce) {
    const int64_t gold = player().gold;
    const int64_t all = all_pieces();
    // The tip is left open on purpose. The reward has to come from the opening alone, and the
    // exact sums after the relaunch also show that it is not paid a second time.
    ASSERT_NE(rewards().ShowRewardsTip({{10000, 300}, {30000, 6}}), nullptr);
    step(3);
    relaunch();
    EXPECT_EQ(player().gold, gold + 300);
    EXPECT_EQ(all_pieces(), all + 6);
}

TEST_F(Rewards, ATipShowsTheRowsThatWerePaid) {
    const int64_t all = all_pieces();
    auto* tip = dynamic_cast<game::PanelRewardTip*>(
        rewards().ShowRewardsTip({{10000, 5}, {30000, 20}, {11000, 3}}));
    ASSERT_NE(tip, nullptr);
    // The rows after the random ids were resolved. The 30000 row stood between gold and diamonds,
    // and its pieces now follow both, from index 2 on.
    const RewardEntries& shown = tip->rows();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0].id, 10000);
    EXPECT_EQ(shown[1].id, 11000);
    int64_t split = 0;
    for (size_t i = 2; i < shown.size(); ++i) {
        EXPECT_TRUE(Characters::is_piece_by_rewardid(shown[i].id));
        split += shown[i].amount;
        // Taking the offset off a piece id gives the character that owns the pieces, as 31003
        // gives 10004.
        const std::string character = std::to_string(shown[i].id - Characters::PIECE_REWARD_OFFSET);
        // At least, not exactly, because the character may have held pieces before. The exact
        // check is the total over all nine after the loop.
        EXPECT_GE(pieces(character.c_str()), shown[i].amount);
    }
    EXPECT_EQ(split, 20);
    EXPECT_EQ(all_pieces(), all + 20);
    // The patrol hours are shown in whole hours.
    auto* hours = dynamic_cast<game::PanelRewardTip*>(rewards().ShowRewardTip(21000, 5400));
    ASSERT_NE(hours, nullptr);
    // 5400 seconds are one and a half hours, and the tip cuts that to x1. The preview bubble shows
    // the same amount as x1.5.
    EXPECT_EQ(hours->cells().back()->label()->get_text(), "x1");
}

TEST_F(Rewards, ASingleRandomCharacterTipShowsAndGrantsTheDrawnCharacter) {
    auto* tip = dynamic_cast<game::PanelRewardTip*>(rewards().ShowRewardTip(40000, 1));
    ASSERT_NE(tip, nullptr);
    // One drawn character gives one row, already carrying that character's own id instead of
    // 40000.
    ASSERT_EQ(tip->rows().size(), 1u);
    const int64_t row = tip->rows()[0].id;
    ASSERT_TRUE(Characters::is_character_by_rewardid(row));
    const std::string character = std::to_string(row - Characters::CHARACTER_REWARD_OFFSET);
    // At least 1, because a locked character starts from 0 and one that is already owned stands
    // higher.
    EXPECT_GE(quality(character.c_str()), 1);
}

class AdDouble : public Rewards {
protected:
    // The tip and the events have to use the same string, since a result is matched to its tip by
    // the placement.
    static constexpr const char* PLACE = "Sign_Double";
    // Opening already pays the base of 100 gold and 4 diamonds. The tests build on that and look
    // at what the advert adds.
    game::PanelAdRewardTip* open_tip() {
        return dynamic_cast<game::PanelAdRewardTip*>(
            rewards().ShowAdRewardsTip(PLACE, {{10000, 100}, {11000, 4}}));
    }
    game::AdManager& ads() { return get<game::AdManager>(); }
};

TEST_F(AdDouble, TheAdvertOfItsPlacementPaysTheRowsOnceMore) {
    const int64_t gold = player().gold;
    const int64_t diamond = player().diamond;
    auto* tip = open_tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(player().gold, gold + 100);
    // Another placement's result, and a result not given, change nothing.
    ads().ad_event.emit("Add_Gold", true);
    ads().ad_event.emit(PLACE, false);
    EXPECT_EQ(player().gold, gold + 100);
    step(5);  // the first advert has loaded
    // Goes through the button's own handler, so the whole path from the advert's start to its
    // result is run, unlike the events emitted by hand above.
    tip->on_ad_pressed();
    step(10);  // it plays to its end and pays
    EXPECT_EQ(player().gold, gold + 200);
    EXPECT_EQ(player().diamond, diamond + 8);
    // A second result for the same placement pays nothing more.
    ads().ad_event.emit(PLACE, true);
    EXPECT_EQ(player().gold, gold + 200);
    auto* doubled = ui().get_ui_as<game::PanelRewardTip>(RewardManger::REWARD_TIP);
    ASSERT_NE(doubled, nullptr);
    // The new tip shows the total of both payments, 200 and 8, although the advert added just
    // another 100 and 4.
    EXPECT_EQ(doubled->rows(), (RewardEntries{{10000, 200}, {11000, 8}}));
    doubled->close_tip();
    // The balance after a relaunch shows that the second payment was saved too and that closing
    // the doubled tip paid nothing.
    relaunch();
    EXPECT_EQ(player().gold, gold + 200);
    EXPECT_EQ(player().diamond, diamond + 8);
}

TEST_F(AdDouble, ClosedEarlyItKeepsTheBaseOnly) {
    const int64_t gold = player().gold;
    auto* tip = open_tip();
    ASSERT_NE(tip, nullptr);
    // Claiming gives up the double. The results emitted right after it and again two frames later
    // must both come to nothing, and no doubled tip may open.
    tip->claim();
    ads().ad_event.emit(PLACE, true);
    step(2);
    ads().ad_event.emit(PLACE, true);
    EXPECT_EQ(player().gold, gold + 100);
    EXPECT_EQ(ui().get_ui(RewardManger::REWARD_TIP), nullptr);
}

TEST_F(Rewards, ThePreviewShowsWithoutGrantingAndAddsASecondMessage) {
    const int64_t gold = player().gold;
    auto* preview = dynamic_cast<game::PanelPreviewReward*>(
        rewards().ShowPreviewReward({500, 900}, RewardEntries{{10000, 50}, {21000, 5400}}));
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->cells().size(), 2u);
    // 5400 / 3600 = 1.5, and the preview keeps the fraction.
    EXPECT_EQ(preview->cells()[1]->label()->get_text(), "x1.5");
    EXPECT_DOUBLE_EQ(preview->bubble()->get_scale().x, game::PanelPreviewReward::BUBBLE_SCALE);
    // The second call adds its cell to the bubble that is already open, 2 + 1 = 3, so the pointer
    // from the first call is still the one to ask.
    rewards().ShowPreviewReward({500, 900}, RewardEntries{{11000, 2}});
    EXPECT_EQ(preview->cells().size(), 3u);
    EXPECT_EQ(player().gold, gold);
}

TEST_F(Rewards, ABurstFliesTenAnnouncesTheWholeAmountAndReusesItsIcons) {
    test_support::SignalSpy<int64_t> announced(get<Currencies>().diamond_changed_event);
    rewards().play_anim_with_index(RewardManger::INDEX_DIAMOND, 3);
    // Below the limit of ten there is one icon for each unit, so 3 diamonds fly as 3 icons.
    EXPECT_EQ(pool_size(), 3u);
    rewards().play_anim_with_index(RewardManger::INDEX_DIAMOND, 50);
    // The first three are still on their way and cannot be taken again, so the ten of the second
    // burst are new: 3 + 10 = 13.
    EXPECT_EQ(pool_size(), 13u);
    ASSERT_EQ(announced.count(), 2u);
    EXPECT_EQ(announced.last(), 50);
    // Icon i leaves 0.8 + 0.05 i seconds after the call and lands a second later.
    wait(2.4);
    // The tenth icon leaves at 0.8 + 0.45 = 1.25 seconds and lands at 2.25, inside the 2.4 waited,
    // so all 13 are back at rest.
    EXPECT_EQ(fly_in().hide_nodes().size(), 13u);
    // Ten of the 13 resting icons are taken again, although they last flew as diamonds.
    rewards().play_anim_with_index(RewardManger::INDEX_GOLD, 250);
    EXPECT_EQ(pool_size(), 13u);
    // An index without a picture must start nothing. Ten icons are in flight and three at rest, so
    // five more would have raised the pool to 15.
    rewards().play_anim_with_index(7, 5);
    EXPECT_EQ(pool_size(), 13u);
    // Id 14000 has no flight of its own, and the false return tells the caller so.
    EXPECT_FALSE(rewards().play_anim_by_reward_id(14000, 5));
}

TEST_F(Rewards, IconsComeFromTheRowOrFallBack) {
    auto& pictures = get<game::ResourceManager>();
    auto& textures = eng().textures();
    // The checks compare loaded textures, so they rely on the loader giving equal handles for the
    // same path.
    const auto fallback = textures.load(std::string(game::ResourceManager::FALLBACK_ICON));
    EXPECT_EQ(pictures.get_rewardIconTexture_by_reward_id(10000),
              textures.load("res://ui/rewards/icon_gold.svg"));
    EXPECT_EQ(pictures.get_rewardIconTexture_by_reward_id(31003),
              textures.load(get<Characters>().get_character_res_by_id(10004)->piece_icon));
    EXPECT_EQ(pictures.get_rewardIconTexture_by_reward_id(41003),
              textures.load(get<Characters>().get_character_res_by_id(10004)->icon));
    EXPECT_EQ(pictures.get_rewardIconTexture_by_reward_id(99999), fallback);
    for (int64_t q = 1; q <= 5; ++q) {
        EXPECT_NE(pictures.get_character_tag_quality_texture(q), nullptr) << q;
        EXPECT_NE(pictures.get_character_tag_quality_small_icon(q), nullptr) << q;
    }
    // Quality 0 gives null and not the fallback picture, so a caller has to be ready for it.
    EXPECT_EQ(pictures.get_character_tag_quality_small_icon(0), nullptr);
}

// Draws the tip over the title screen, then its fly-ins on their way, into the system's
// temporary folder ("kelb-reward-screens") to be looked at.
TEST_F(Rewards, TheTipAndItsFlyInsSitOnScreen) {
    ASSERT_EQ(tree().change_scene(get<game::MenuData>().title_screen_scene), engine::Error::OK);
    step(2);
    const auto dir = std::filesystem::temp_directory_path() / "kelb-reward-screens";
    std::filesystem::create_directories(dir);
    // None of these ids is random, so the tip and its picture come out the same on each run.
    auto* tip = dynamic_cast<game::PanelRewardTip*>(rewards().ShowRewardsTip(
        {{10000, 250}, {11000, 30}, {13000, 5}, {31003, 6}, {41002, 1}, {21000, 7200}}));
    ASSERT_NE(tip, nullptr);
    wait(3);
    for (game::RewardItem* cell : tip->cells()) {
        // The rectangle is in screen coordinates, and the check covers left and right, where a row
        // with too many cells would run out.
        const engine::Rect2 r = cell->get_global_rect();
        EXPECT_GE(r.position.x, 0);
        EXPECT_LE(r.end().x, 1080);
        EXPECT_TRUE(cell->root()->is_visible());
    }
    ASSERT_EQ(eng().display().save_screenshot(tree(), (dir / "reward_tip.png").string()),
              engine::Error::OK);
    tip->close_tip();
    // In a burst the tenth icon leaves at 1.25 seconds and the first lands at 1.8, so at 1.3 the
    // whole burst is in the air for the picture.
    wait(1.3);
    ASSERT_EQ(eng().display().save_screenshot(tree(), (dir / "reward_fly_in.png").string()),
              engine::Error::OK);
    // Every icon heads for the top bar's counter of its kind.
    const engine::Vector2 gold = fly_in().target_of(RewardManger::INDEX_GOLD);
    EXPECT_LT(gold.y, 300);
    EXPECT_GT(gold.x, 0);
    // Together with the 1.3 before, 2.8 seconds have passed, more than the 2.25 a burst needs, so
    // the whole pool must be hidden again.
    wait(1.5);
    EXPECT_EQ(fly_in().hide_nodes().size(), pool_size());
}

}  // namespace
