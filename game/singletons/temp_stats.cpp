/*
 * Keeps one whole number per base stat and finds its slot through base_stat_index, where a
 * negative index means an unknown key: writes then do nothing and reads give 0.
 */
#include "game/singletons/temp_stats.h"

#include "engine/math/rounding.h"
#include "game/singletons/run_data.h"

namespace game {

void TempStats::reset() { stats_.fill(0); }

void TempStats::add_stat(std::string_view stat_name, int64_t value) {
    int i = base_stat_index(stat_name);
    if (i < 0) return;
    stats_[static_cast<size_t>(i)] += value;
    emit_updated(std::string(stat_name), value);
}

void TempStats::remove_stat(std::string_view stat_name, int64_t value) {
    int i = base_stat_index(stat_name);
    if (i < 0) return;
    stats_[static_cast<size_t>(i)] -= value;
    emit_updated(std::string(stat_name), value);
}

int64_t TempStats::stored(std::string_view stat_name) const {
    int i = base_stat_index(stat_name);
    return i < 0 ? 0 : stats_[static_cast<size_t>(i)];
}

// The gain, 1.0 without a run, applies to the stored sum at each read: two bonuses of 3 at gain
// 1.5 read 9, not 4 + 4.
int64_t TempStats::get_stat(std::string_view stat_name) const {
    int i = base_stat_index(stat_name);
    if (i < 0) return 0;
    const RunData* r = run();
    const double gain = r ? r->get_stat_gain(stat_name) : 1.0;
    return engine::to_whole(static_cast<double>(stats_[static_cast<size_t>(i)]) * gain);
}

}  // namespace game
