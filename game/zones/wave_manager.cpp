/*
 * Turns the falling time left of the wave clock into emissions of group_spawn_timing_reached. A
 * physics step passes the whole-second gate and enters check, which announces due groups, gives
 * them repeat entries, walks those entries and last erases what both walks noted. init has to run
 * first, because the walk needs its clock and wave. Listeners run in the middle of a walk, which
 * is why it uses a copy, indices and the cleaned_up_ flag.
 */
#include "game/zones/wave_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/effects/effects_table.h"
#include "game/effects/run_rules.h"

namespace game {

WaveManager::WaveManager(std::string name) : engine::Node2D(std::move(name)) {
    set_physics_process(true);
}

void WaveManager::init(engine::Timer* p_wave_timer, std::shared_ptr<WaveData> wave_data,
                       const RunRules* run) {
    wave_timer_ = engine::Handle<engine::Timer>(p_wave_timer);
    run_ = run;
    current_wave_data_ = std::move(wave_data);
    if (!current_wave_data_) return;
    // The pointers are shared, so dropping such a group from the wave's list later leaves
    // groups_data_in_all_waves whole for the next wave.
    for (const auto& group : groups_data_in_all_waves)
        current_wave_data_->groups_data.push_back(group);
}

void WaveManager::clean_up_room() {
    // Nothing sets this back to false, not even init. A walk in progress reads it after its
    // emissions to learn that a listener ended the wave.
    cleaned_up_ = true;
    set_physics_process(false);
    groups_to_remove_.clear();
    groups_to_repeat_.clear();
    repeat_groups_to_remove_.clear();
}

void WaveManager::_physics_process(double /*delta*/) {
    engine::Timer* clock = wave_timer_.get();
    if (cleaned_up_ || !clock || !current_wave_data_) return;
    const double time_left = clock->time_left();
    // The cast drops the fraction: 49.98 and 49.02 both read 49, so the steps between them cause
    // no second walk.
    const auto whole = static_cast<int64_t>(time_left);
    if (whole == last_time_checked_) return;
    last_time_checked_ = whole;
    check(time_left);
}

bool WaveManager::is_start_of_wave_group(const WaveGroupData& group, double time_left) const {
    if (group.is_boss) return true;
    if (!group.is_neutral) return false;
    const RunRules* run = run_;
    const bool trees_start_wave = run && rule_flag(run->effects_table(), rules::TREES_START_WAVE);
    // With a wait_time of 60 the window is open while 55 or more seconds are left; after that a
    // tree group waits for its spawn_timing.
    return trees_start_wave && time_left >= wave_timer_->wait_time - TREES_START_WINDOW;
}

void WaveManager::check(double time_left) {
    const RunRules* run = run_;
    const auto difficulty = static_cast<double>(run ? run->get_current_difficulty() : 0);
    const double length = wave_timer_->wait_time;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();

    // Announcing may free this node (a listener that ends the wave); the list is walked on a
    // copy so that nothing changes under the walk.
    const std::vector<std::shared_ptr<WaveGroupData>> groups = current_wave_data_->groups_data;
    for (const auto& group : groups) {
        // In a 60 s wave a spawn_timing of 10 is due once 50 s or less are left. The difficulty
        // test binds boss groups too, and a group that fails it stays in the list.
        const bool falls_due =
            difficulty >= group->min_difficulty && (time_left <= length - group->spawn_timing ||
                                                    is_start_of_wave_group(*group, time_left));
        if (!falls_due) continue;
        // A failed roll costs the group this first announcement alone: it still gets its repeat
        // entry, and repeats are not rolled again.
        if (rng.randf() <= group->spawn_chance) group_spawn_timing_reached.emit(group);
        if (cleaned_up_) return;  // a listener ended the wave
        if (group->repeating > 0) add_repeat_entry(group);
        groups_to_remove_.push_back(group);
    }

    // Entries added above are examined too; each repeats at most once in a walk.
    for (size_t i = 0; i < groups_to_repeat_.size(); ++i) {
        // A repeat that is several intervals late catches up by one announcement per walk.
        if (time_left <= groups_to_repeat_[i].next_repeat) make_repeat(groups_to_repeat_[i], i);
        if (cleaned_up_) return;
    }

    auto& list = current_wave_data_->groups_data;
    for (const auto& done : groups_to_remove_) {
        // A group listed twice was also noted twice, so erasing one match per note removes both.
        auto found = std::find(list.begin(), list.end(), done);
        if (found != list.end()) list.erase(found);
    }
    groups_to_remove_.clear();
    // Removed from the back so that the noted indices stay good.
    for (auto it = repeat_groups_to_remove_.rbegin(); it != repeat_groups_to_remove_.rend(); ++it)
        groups_to_repeat_.erase(groups_to_repeat_.begin() + static_cast<std::ptrdiff_t>(*it));
    repeat_groups_to_remove_.clear();
}

void WaveManager::add_repeat_entry(const std::shared_ptr<WaveGroupData>& group) {
    RepeatEntry entry;
    entry.data = group;
    entry.repeating = group->repeating;
    entry.repeating_interval = group->repeating_interval;
    entry.reduce_repeating_interval = group->reduce_repeating_interval;
    entry.min_repeating_interval = group->min_repeating_interval;
    // Length 60, timing 10 and interval 3 put the first repeat at 47 s left.
    entry.next_repeat = wave_timer_->wait_time - group->spawn_timing - group->repeating_interval;
    groups_to_repeat_.push_back(std::move(entry));
}

void WaveManager::make_repeat(RepeatEntry& entry, size_t index) {
    // The entry is copied out first: a listener may add entries and move the list.
    const std::shared_ptr<WaveGroupData> group = entry.data;
    entry.repeating -= 1;
    if (entry.repeating <= 0) repeat_groups_to_remove_.push_back(index);
    // The interval shrinks before it is used: from 3 with a reduction of 0.5, a repeat at 47 is
    // followed by ones at 44.5 and 42.5, until the minimum holds.
    entry.repeating_interval = std::max(entry.min_repeating_interval,
                                        entry.repeating_interval - entry.reduce_repeating_interval);
    entry.next_repeat -= entry.repeating_interval;
    group_spawn_timing_reached.emit(group);
}

}  // namespace game
