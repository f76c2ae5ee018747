// The wave manager: when each spawn group falls due on the wave clock, how its repeats follow
// with their reduced intervals, and what holds it (a paused clock, the wave's clean-up).
#include "game/zones/wave_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/timer.h"
#include "game/singletons/zone_service.h"
#include "support/game_fixture.h"

namespace {

using Group = std::shared_ptr<game::WaveGroupData>;

Group group(double timing, double repeating = 0, double interval = 3, double reduction = 0,
            double floor = 1) {
    auto g = std::make_shared<game::WaveGroupData>();
    g->spawn_timing = timing;
    g->repeating = repeating;
    g->repeating_interval = interval;
    g->reduce_repeating_interval = reduction;
    g->min_repeating_interval = floor;
    return g;
}

// A wave clock and a wave manager in the tree, stepped a physics frame at a time; every
// announcement is recorded with the seconds of the wave gone by.
class WaveManagerTest : public test_support::GameTest {
protected:
    struct Announcement {
        Group group;
        double at;
    };

    void start_wave(std::vector<Group> groups, double duration = 60) {
        clock_ = root()->add_new<engine::Timer>("WaveTimer");
        clock_->one_shot = true;
        clock_->set_process_callback(engine::Timer::Callback::PHYSICS);
        manager_ = root()->add_new<game::WaveManager>();
        manager_->group_spawn_timing_reached.connect(manager_, [this](const Group& g) {
            heard_.push_back({g, clock_->wait_time - clock_->time_left()});
        });
        auto wave = std::make_shared<game::WaveData>();
        wave->wave_duration = duration;
        wave->groups_data = std::move(groups);
        clock_->start(duration);
        manager_->init(clock_, wave, &run());
    }
    void end_wave() {
        manager_->queue_free();
        clock_->queue_free();
        step();
        heard_.clear();
    }
    void play(double seconds) { step(static_cast<int>(seconds * 60)); }
    std::vector<double> times() const {
        std::vector<double> out;
        for (const auto& a : heard_) out.push_back(a.at);
        return out;
    }

    engine::Timer* clock_ = nullptr;
    game::WaveManager* manager_ = nullptr;
    std::vector<Announcement> heard_;
};

// Each announcement comes at the first whole-second crossing at or after its due time.
void expect_times(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GE(actual[i], expected[i] - 1e-6) << "announcement " << i;
        EXPECT_LT(actual[i], expected[i] + 0.05) << "announcement " << i;
    }
}

struct TimingCase {
    const char* name;
    Group group;
    std::vector<double> expected;  // seconds of the wave
};

TEST_F(WaveManagerTest, GroupsFallDueOnTheClockAndRepeatWithReducedIntervals) {
    const std::vector<TimingCase> cases = {
        // Intervals 10, then 6: the reduction of 4 is taken after the first repeat.
        {"reduced repeats", group(5, 2, 10, 4, 5), {5, 15, 21}},
        // The floor holds the interval: 4, then 3 (not 2), then 3.
        {"floored repeats", group(2, 3, 4, 1, 3), {2, 6, 9, 12}},
        {"at the first check", group(0), {1.0 / 60}},
        {"at the check below 50 s left", group(10), {10}},
        // The first repeat is made in the walk of the first announcement.
        {"interval 0", group(10, 1, 0), {10, 10}},
        // 999 repeats last until the clock runs out: one a second from 57 s on.
        {"repeats end with the clock", group(57, 999, 1), {57, 58, 59}},
        {"a fraction of a second", group(2.5), {3}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_wave({c.group});
        play(61);
        expect_times(times(), c.expected);
        end_wave();
    }
}

TEST_F(WaveManagerTest, BossGroupsAndStartOfWaveTreesFallDueAtTheFirstCheck) {
    auto boss = group(30);
    boss->is_boss = true;
    auto trees = group(20);
    trees->is_neutral = true;
    start_wave({boss, trees});
    play(1);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].group, boss);
    play(20);  // without "trees_start_wave" the trees keep their own timing
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[1].group, trees);
    expect_times({heard_[1].at}, {20});

    // A clock of one second reads 0 whole seconds from its first step: its bosses come all the
    // same, or such a last wave would never end.
    end_wave();
    auto boss_of_short_wave = group(0);
    boss_of_short_wave->is_boss = true;
    start_wave({boss_of_short_wave}, 1);
    step();
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].group, boss_of_short_wave);

    end_wave();
    run().effects.set("trees_start_wave", 1);
    auto later_trees = group(40);
    later_trees->is_neutral = true;
    start_wave({later_trees});
    play(1);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].group, later_trees);
}

TEST_F(WaveManagerTest, AGroupAboveTheRunsDifficultyNeverFallsDueAndStaysListed) {
    auto hard = group(0, 5, 1);
    hard->min_difficulty = 1;
    start_wave({hard});
    play(30);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(manager_->current_wave_data()->groups_data.size(), 1u);
}

TEST_F(WaveManagerTest, AFailedChanceStillMakesEveryRepeat) {
    auto unlikely = group(1, 3, 2);
    unlikely->spawn_chance = 0;
    start_wave({unlikely});
    play(10);
    expect_times(times(), {3, 5, 7});
    EXPECT_TRUE(manager_->groups_to_repeat().empty());
    EXPECT_TRUE(manager_->current_wave_data()->groups_data.empty());
}

TEST_F(WaveManagerTest, NothingFallsDueWhileTheClockIsPausedOrAfterTheCleanUp) {
    start_wave({group(2, 999, 1)});
    clock_->paused = true;
    play(10);
    EXPECT_TRUE(heard_.empty());
    clock_->paused = false;
    play(3.5);
    expect_times(times(), {2, 3});  // seconds of the clock, which stood still at 0
    manager_->clean_up_room();
    play(10);
    EXPECT_EQ(heard_.size(), 2u);
    EXPECT_TRUE(manager_->groups_to_repeat().empty());
}

TEST_F(WaveManagerTest, AShorterRestartOfTheClockMakesEveryPendingRepeatOnce) {
    // A boss kill restarts the clock with 0.1 s: each repeat not yet due is made in that walk.
    start_wave({group(1, 999, 10), group(2, 999, 20)});
    play(3);
    ASSERT_EQ(heard_.size(), 2u);
    clock_->start(0.1);
    step();
    EXPECT_EQ(heard_.size(), 4u);
    play(1);
    EXPECT_EQ(heard_.size(), 4u);  // the clock ran out: no walk any more
}

TEST_F(WaveManagerTest, GroupsOfEveryWaveFollowTheWavesOwnAndLeaveTheZoneAlone) {
    auto zone = std::make_shared<game::ZoneData>();
    auto wave = std::make_shared<game::WaveData>();
    auto own = group(1);
    wave->groups_data = {own};
    zone->waves_data = {wave};
    auto& zones = get<game::ZoneService>();
    zones.current_zone = zone;
    auto every = group(1);

    clock_ = root()->add_new<engine::Timer>("WaveTimer");
    clock_->set_process_callback(engine::Timer::Callback::PHYSICS);
    manager_ = root()->add_new<game::WaveManager>();
    manager_->groups_data_in_all_waves = {every};
    std::vector<Group> order;
    manager_->group_spawn_timing_reached.connect(manager_,
                                                 [&order](const Group& g) { order.push_back(g); });
    clock_->start(60);
    manager_->init(clock_, zones.get_wave_data(0, 1), &run());
    play(2);
    EXPECT_EQ(order, (std::vector<Group>{own, every}));
    EXPECT_EQ(zones.current_zone->waves_data[0]->groups_data, (std::vector<Group>{own}));
}

}  // namespace
