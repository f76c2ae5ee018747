/*
 * Applies an animation's tracks for its player: value tracks by sampling, paired by key when
 * blending, and method tracks by calling the keys inside a time range.
 */
#include "engine/core/animation.h"

namespace engine {

const Animation::Applier* Animation::find_value_track(const std::string& key) const {
    // Tracks without a key never pair up, so they are set unblended.
    if (key.empty()) return nullptr;
    for (const auto& t : value_tracks_)
        if (t->track().key() == key) return t.get();
    return nullptr;
}

void Animation::apply_values(double time, const Animation* blend_from, double from_time,
                             double weight) const {
    for (const auto& t : value_tracks_) {
        const Applier* other =
            blend_from ? blend_from->find_value_track(t->track().key()) : nullptr;
        t->apply(time, other, from_time, weight);
    }
}

void Animation::call_methods(double lo, double hi, bool include_lo, bool include_hi) const {
    for (const auto& track : method_tracks_) {
        for (const auto& [time, fn] : track.keys()) {
            // Choosing each end lets consecutive ranges share a boundary without calling its key
            // twice.
            bool above = include_lo ? time >= lo : time > lo;
            bool below = include_hi ? time <= hi : time < hi;
            if (above && below && fn) fn();
        }
    }
}

}  // namespace engine
