// Zone progress: wins unlock and select the next zone, best waves only grow, the zone chests
// unlock by the waves a run completes (the last one by a win), their status list and red point,
// claiming a chest, and that all of it is on disk for the next launch.
#include "game/singletons/zone_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/characters.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/zone_info.h"
#include "game/singletons/red_point/red_point_info.h"
#include "game/singletons/red_point/red_point_manager.h"
#include "game/singletons/reward_manger.h"
#include "game/singletons/ui.h"
#include "support/file_lines.h"
#include "support/game_fixture.h"
#include "support/launch_fixture.h"

namespace game {
// How a failed check prints a chest's status.
void PrintTo(const game::ZoneProgress::ZoneChestStatus& s, std::ostream* os) {
    *os << "(\"" << s.zone_id << "\", " << s.index << ", " << s.status << ")";
}
}  // namespace game

namespace {

using game::App;
using game::Characters;

// Fixture for the zone progress tests. It has the same name as the service it tests and hides it
// inside this namespace, which is why the service is written game::ZoneProgress throughout.
class ZoneProgress : public test_support::GameTest {
protected:
    game::ZoneProgress& progress() { return get<game::ZoneProgress>(); }
    // Gives the stored record itself and not a copy, so tests can both set up progress and check
    // what was written.
    game::ZoneItemInfo& zone() {
        return *get<game::OtherData>().get_ZoneInfo().get_zone_data(
            Characters::DEFAULT_CHARACTER_ID);
    }
    int64_t red_point() {
        const auto* node = get<game::RedPointManager>().get_red_point_node(
            game::RedPointManager::MAIN_ZONE_REWARD);
        // -1 tells a missing node apart from a node that counts zero chests.
        return node ? node->point_num : -1;
    }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }
    // What the end-of-run screen reports after a normal run that reached `wave`.
    void finish_run(bool won, int64_t wave) {
        // Read before anything else, because unlocking the next zone also moves the selection on
        // to it.
        const int64_t zone_id = progress().get_current_zone_id();
        // A run that ends in wave 8 has completed 7, so one less than the wave reached is
        // recorded; a win records the pass flag in place of a number.
        progress().set_zone_max_wave(won ? game::ZoneProgress::PASS_WAVE_FLAG : wave - 1);
        // Cleared for every run, so a value other than -1 afterwards means that this very run
        // opened a zone.
        progress().unlocked_zone_id = -1;
        progress().unlock_zone_reward(zone_id, won, wave - 1);
        // In the last normal zone the first comparison already fails, so a zone past it is not
        // asked for.
        if (won && zone_id < progress().game_max_zone_id &&
            progress().unlock_current_character_max_zone(zone_id + 1))
            progress().unlocked_zone_id = zone_id + 1;
    }
};

std::vector<game::ZoneProgress::ZoneChestStatus> first(
    std::vector<game::ZoneProgress::ZoneChestStatus> list, size_t n) {
    // The min keeps resize from lengthening a short list with empty entries, which would hide that
    // chests are missing.
    list.resize(std::min(n, list.size()));
    return list;
}

// The steps run on one record and build on each other, so each expected count depends on the steps
// before it.
TEST_F(ZoneProgress, ChestsUnlockByCompletedWavesOnlyGrowAndAWinUnlocksTheLast) {
    // Zone 3's chests fall at 5, 10 and 15 completed waves; its fourth only a win unlocks.
    struct Step {
        bool won;
        int64_t completed;
        int64_t unlocked;
    };
    // The two steps with 19 waves differ only in the win: completed waves alone stop at 3 chests.
    const Step steps[] = {
        {false, 7, 1},   // past the first chest only
        {false, 12, 2},  // the second comes
        {false, 3, 2},   // a worse run takes nothing back
        {false, 19, 3},  // every chest but the last
        {true, 19, 4},   // the win unlocks the last
    };
    for (const Step& s : steps) {
        progress().unlock_zone_reward(3, s.won, s.completed);
        EXPECT_EQ(zone().get_unlocked(3), s.unlocked) << "after " << s.completed << " waves";
    }
    // Progress in zone 3 leaves the chests of other zones locked.
    EXPECT_EQ(zone().get_unlocked(2), 0);
}

// An entry holds the zone id as text, the chest's number from 1, and 1 for unlocked or 0 for
// locked. Claimed chests leave the list.
TEST_F(ZoneProgress, TheStatusListNamesEveryUnclaimedChestAndTheRedPointCountsTheUnlocked) {
    std::vector<game::ZoneProgress::ZoneChestStatus> list = progress().check_has_zone_reward(10001);
    EXPECT_EQ(list.size(), 20u);  // five zones of four chests, all locked
    EXPECT_EQ(red_point(), 0);

    progress().unlock_zone_reward(1, true, 20);
    // Six completed waves open the first chest of zone 2 but not the second, so the red point
    // shows 4 + 1 = 5.
    progress().unlock_zone_reward(2, false, 6);
    list = progress().check_has_zone_reward(10001);
    const std::vector<game::ZoneProgress::ZoneChestStatus> expected = {
        {"1", 1, 1}, {"1", 2, 1}, {"1", 3, 1}, {"1", 4, 1}, {"2", 1, 1}, {"2", 2, 0}};
    EXPECT_EQ(first(list, 6), expected);
    EXPECT_EQ(red_point(), 5);

    // Claiming takes one chest from both the list, 20 to 19, and the red point, 5 to 4; the next
    // chest of zone 1 moves to the front.
    progress().collect_zone_reward(10001, 1, 1);
    list = progress().check_has_zone_reward(10001);
    EXPECT_EQ(list.front(), (game::ZoneProgress::ZoneChestStatus{"1", 2, 1}));
    EXPECT_EQ(list.size(), 19u);
    EXPECT_EQ(red_point(), 4);
}

TEST_F(ZoneProgress, AClaimGrantsTheChestsRewardsOnceSavesThemAndShowsThemInATip) {
    progress().unlock_zone_reward(1, true, 20);
    const int64_t gold = player().gold;
    const int64_t diamonds = player().diamond;
    int64_t pieces_before = 0;
    // The pieces go to characters picked at random, so the sum over all characters is the figure
    // that can be checked.
    for (const auto& [id, grow] : player().characterGrows) pieces_before += grow->pieces;

    // Zone 1's first chest: 800 tokens and 4 random pieces.
    progress().collect_zone_reward(10001, 1, 1);
    EXPECT_EQ(player().gold, gold + 800);
    int64_t pieces_after = 0;
    for (const auto& [id, grow] : player().characterGrows) pieces_after += grow->pieces;
    EXPECT_EQ(pieces_after, pieces_before + 4);
    EXPECT_EQ(zone().get_gained(1), 1);
    EXPECT_EQ(zone().reward_total_index, 1);
    EXPECT_NE(get<game::UI>().get_ui(game::RewardManger::REWARD_TIP), nullptr);

    // The second chest of zone 2 counts among all chests as the sixth.
    progress().collect_zone_reward(10001, 2, 2);
    // The same chest also holds 3000 tokens, which the gold check at the end of the test includes.
    EXPECT_EQ(player().diamond, diamonds + 40);
    // Four chests of zone 1 come first, so the second of zone 2 is 4 + 2 = 6.
    EXPECT_EQ(zone().reward_total_index, 6);

    // Claimed already, or no such chest: nothing more is granted.
    progress().collect_zone_reward(10001, 1, 1);
    progress().collect_zone_reward(10001, 1, 9);
    progress().collect_zone_reward(10001, 42, 1);
    EXPECT_EQ(player().gold, gold + 800 + 3000);
    EXPECT_EQ(zone().get_gained(1), 1);
}

// unlock_max_zone does two things: it raises the highest zone when the asked one is new and within
// the normal zones, and it selects the asked zone in every case. The return value tells about the
// first only.
TEST_F(ZoneProgress, WinsMoveTheSelectionOnAndUnlockOnlyZonesNotYetOpenWithinTheNormalOnes) {
    struct Case {
        int64_t max_zone;
        int64_t asked;
        bool unlocks;
        int64_t max_after;
    };
    const Case cases[] = {
        {1, 2, true, 2},   // the next zone opens
        {5, 3, false, 5},  // opened before: only selected
        {5, 6, false, 5},  // the locked placeholder past the last normal zone
        {2, 2, false, 2},  // the highest unlocked one itself
    };
    EXPECT_EQ(progress().game_max_zone_id, 5);
    for (const Case& c : cases) {
        zone().max_zone_id = c.max_zone;
        EXPECT_EQ(progress().unlock_max_zone(10004, c.asked), c.unlocks) << "zone " << c.asked;
        EXPECT_EQ(progress().get_max_unlocked_zoned_id(), c.max_after);
        EXPECT_EQ(progress().get_current_zone_id(), c.asked);
    }

    zone().max_zone_id = 3;
    // set_current_zone keeps to the range from 1 to the highest unlocked zone and leaves the
    // selection alone for anything else, unlike unlock_max_zone.
    progress().set_current_zone(10001, 2);
    EXPECT_EQ(progress().get_current_zone_id(), 2);
    progress().set_current_zone(10001, 4);  // still locked: ignored
    progress().set_current_zone(10001, 0);  // no such zone
    EXPECT_EQ(progress().get_current_zone_id(), 2);
}

TEST_F(ZoneProgress, TheBestWaveOnlyGrowsAndAWinStaysPassed) {
    struct Step {
        int64_t wave;
        int64_t best;
    };
    // The pass flag has to win over every wave number: a later run that ends after 19 waves must
    // not turn a passed zone back into an unfinished one.
    const Step steps[] = {{8, 8},
                          {6, 8},
                          {11, 11},
                          {game::ZoneProgress::PASS_WAVE_FLAG, game::ZoneProgress::PASS_WAVE_FLAG},
                          {19, game::ZoneProgress::PASS_WAVE_FLAG}};
    for (const Step& s : steps) {
        progress().set_zone_max_wave(s.wave);
        EXPECT_EQ(progress().get_zone_max_wave(), s.best) << "after " << s.wave;
    }
    // The best wave belongs to the selected zone, here zone 1, so zone 2 still has 0.
    EXPECT_EQ(zone().get_max_wave(2), 0);  // only the selected zone's
}

TEST_F(ZoneProgress, TheLastNormalZoneIsPassedWithoutUnlockingAnother) {
    // Set before the selection, since set_current_zone ignores a zone that is still locked.
    zone().max_zone_id = 5;
    progress().set_current_zone(10001, 5);
    finish_run(true, 20);
    EXPECT_EQ(progress().get_zone_max_wave(), game::ZoneProgress::PASS_WAVE_FLAG);
    EXPECT_EQ(progress().get_max_unlocked_zoned_id(), 5);
    EXPECT_EQ(progress().get_current_zone_id(), 5);
    EXPECT_EQ(progress().unlocked_zone_id, -1);
}

// Each case names a reward id, the amount asked for, a way to read the value it should change, and
// the expected gain. Reading before and after makes the check independent of what the player
// starts with.
TEST_F(ZoneProgress, RewardIdsGrantWhatTheyName) {
    auto& rewards = get<game::RewardManger>();
    auto& counters = get<game::CustomData>();
    struct Case {
        int64_t id;
        int64_t amount;
        std::function<int64_t()> read;
        int64_t gained;
    };
    // Gives back a reader that looks the character up anew each time, because the entry may not
    // exist until the reward is granted; a missing entry counts as 0 pieces.
    auto pieces_of = [this](const char* id) {
        return [this, id] {
            auto grow = player().characterGrows.find(id);
            return grow ? grow->pieces : 0;
        };
    };
    // Reads the quality in the same way, with 0 for a character that has no entry yet.
    auto quality_of = [this](const char* id) {
        return [this, id] {
            auto grow = player().characterGrows.find(id);
            return grow ? grow->quality : 0;
        };
    };
    const Case cases[] = {
        {10000, 120, [this] { return player().gold; }, 120},
        {11000, 15, [this] { return player().diamond; }, 15},
        {13000, 10, [this] { return get<game::PlayerData>().get_power_info().power; }, 10},
        {14000, 2, [this] { return player().talent; }, 2},
        {15000, 3, [&counters] { return counters.gatcha_keys_count.value; }, 3},
        {31003, 7, pieces_of("10004"), 7},
        {41003, 5, quality_of("10004"), 1},  // one quality step whatever the amount
    };
    for (const Case& c : cases) {
        const int64_t before = c.read();
        rewards.gain_reward_by_id(c.id, c.amount, true, false);
        EXPECT_EQ(c.read() - before, c.gained) << "reward " << c.id;
    }
    // Switched on just before the unknown id, which must leave a log line and change no gold.
    eng().log().set_capture(true);
    const int64_t gold = player().gold;
    rewards.gain_reward_by_id(99999, 5, true);
    EXPECT_EQ(player().gold, gold);
    EXPECT_FALSE(eng().log().lines().empty());
}

// Needs no game around it: a record is read from JSON text on its own. The selection is held
// between 1 and the highest unlocked zone, so 0 becomes 1 and 7 becomes 3.
TEST(ZoneRecord, AStoredRecordKeepsItsSelectionWithinTheUnlockedZones) {
    struct Case {
        const char* stored;
        int64_t selected;
    };
    const Case cases[] = {
        {R"({"max_zone_id": 3})", 1},  // no selection stored: zone 1, not 0
        {R"({"max_zone_id": 3, "selected_zone_id": 0})", 1},
        {R"({"max_zone_id": 3, "selected_zone_id": 2})", 2},
        {R"({"max_zone_id": 3, "selected_zone_id": 7})", 3},
    };
    for (const Case& c : cases) {
        // A new record for each case, because deserialize_and_merge works on what the object
        // already holds.
        game::ZoneItemInfo record;
        record.deserialize_and_merge(test_support::parse(c.stored).as_dict());
        EXPECT_EQ(record.selected_zone_id, c.selected) << c.stored;
    }
}

// Here the game is launched, and launched again, so that progress has to come back from disk.
class ZoneProgressOnDisk : public test_support::LaunchTest {};

// Goes through the steps of a won first run by hand: pass the zone, unlock its chests, open zone
// 2, claim one chest. After the relaunch each of these must be found again.
TEST_F(ZoneProgressOnDisk, AWonRunUnlocksZoneTwoForEveryRobotAndTheNextLaunchKeepsIt) {
    launch();
    auto& zones = get<game::ZoneProgress>();
    ASSERT_EQ(zones.get_current_zone_id(), 1);
    // Comes before the unlock below: it writes to the selected zone, which would be zone 2
    // afterwards.
    zones.set_zone_max_wave(game::ZoneProgress::PASS_WAVE_FLAG);
    zones.unlock_zone_reward(1, true, 19);
    ASSERT_TRUE(zones.unlock_current_character_max_zone(2));
    zones.collect_zone_reward(10001, 1, 1);

    relaunch();
    // Fetched again after the relaunch, so the checks use the service of the new launch and not
    // the earlier reference.
    auto& again = get<game::ZoneProgress>();
    EXPECT_EQ(again.get_max_unlocked_zoned_id(), 2);
    // Opening zone 2 also selected it, and the selection is saved with the rest.
    EXPECT_EQ(again.get_current_zone_id(), 2);
    // Going back to zone 1 is needed as well because get_zone_max_wave reads the selected zone.
    again.set_current_zone(10003, 1);  // another robot sees the same zones
    EXPECT_EQ(again.get_zone_max_wave(), game::ZoneProgress::PASS_WAVE_FLAG);
    const auto pending = again.check_has_zone_reward(10003);
    ASSERT_FALSE(pending.empty());
    // Character 10001 claimed the first chest, yet the list for 10003 starts at the second: claims
    // are shared between the robots too.
    EXPECT_EQ(pending.front(), (game::ZoneProgress::ZoneChestStatus{"1", 2, 1}));
    // The 800 tokens of the claimed chest were saved along with the claim.
    EXPECT_EQ(get<game::PlayerData>().getPlayer().gold, 800);
}

}  // namespace
