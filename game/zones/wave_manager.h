#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/timer.h"
#include "engine/scene2d/node2d.h"
#include "game/zones/wave_data.h"

namespace game {

class RunRules;

// Walks the spawn groups of the wave along the wave clock and announces each group when it falls
// due, then at each of its repeats, through `group_spawn_timing_reached`; the spawner decides
// where and how many. It is the run scene's node "WaveManager": the scene starts the clock,
// connects the signal to the spawner, then calls `init` with the clock and the wave's copy.
//
// The walk runs once in each physics step in which the whole seconds of the clock's time left
// change, so a paused or finished clock announces nothing. A group falls due at the first such
// walk at or after its timing (boss groups, and tree groups of a wave that starts with trees, at
// the first walk) and leaves the wave's list; its repeats follow on the clock.
class WaveManager : public engine::Node2D {
public:
    // One group that still repeats: how often, after what interval, and the clock's time left at
    // or below which the next repeat falls due.
    struct RepeatEntry {
        std::shared_ptr<WaveGroupData> data;
        double repeating = 0;
        double repeating_interval = 0;
        double reduce_repeating_interval = 0;
        double min_repeating_interval = 0;
        double next_repeat = 0;
    };

    // Start-of-wave tree groups fall due while this many seconds of the wave have gone by.
    static constexpr double TREES_START_WINDOW = 5;

    WaveManager() : WaveManager("WaveManager") {}
    explicit WaveManager(std::string name);

    // Set with the run scene: groups that every wave walks after its own.
    std::vector<std::shared_ptr<WaveGroupData>> groups_data_in_all_waves;

    // Keeps the clock and the wave (a copy from the zone service, whose group list it shortens)
    // and adds the groups of every wave at the end of its list. `run` gives the difficulty and
    // the start-of-wave trees; without one the difficulty is 0 and trees follow their timing.
    void init(engine::Timer* p_wave_timer, std::shared_ptr<WaveData> wave_data,
              const RunRules* run);
    // Stops walking for good and forgets the repeats; the wave's clean-up calls it.
    void clean_up_room();

    engine::Timer* wave_timer() const { return wave_timer_.get(); }
    const std::shared_ptr<WaveData>& current_wave_data() const { return current_wave_data_; }
    const std::vector<RepeatEntry>& groups_to_repeat() const { return groups_to_repeat_; }

    engine::Signal<std::shared_ptr<WaveGroupData>> group_spawn_timing_reached;

protected:
    void _physics_process(double delta) override;

private:
    // One walk of the groups and the repeats at this time left.
    void check(double time_left);
    bool is_start_of_wave_group(const WaveGroupData& group, double time_left) const;
    void add_repeat_entry(const std::shared_ptr<WaveGroupData>& group);
    void make_repeat(RepeatEntry& entry, size_t index);

    engine::Handle<engine::Timer> wave_timer_;
    const RunRules* run_ = nullptr;
    std::shared_ptr<WaveData> current_wave_data_;
    std::vector<RepeatEntry> groups_to_repeat_;
    // Found during one walk, removed at its end.
    std::vector<std::shared_ptr<WaveGroupData>> groups_to_remove_;
    std::vector<size_t> repeat_groups_to_remove_;
    // No reading yet: the first step always checks, even on a clock shorter than a second.
    int64_t last_time_checked_ = -1;
    bool cleaned_up_ = false;
};

}  // namespace game
