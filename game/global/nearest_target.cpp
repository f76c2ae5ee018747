/*
 * A single pass over the positions keeps the nearest one whose distance passes the range test.
 */
#include "game/global/nearest_target.h"

#include <cstdint>

#include "engine/math/rounding.h"

namespace game {

NearestTarget nearest_target(const std::vector<engine::Vector2>& targets, engine::Vector2 from,
                             int min_distance, int max_range) {
    NearestTarget best;
    for (size_t i = 0; i < targets.size(); ++i) {
        const double d = from.distance_to(targets[i]);
        const int64_t cut = engine::to_whole(d);
        // Only the range test uses the cut distance; ranking uses the full one, so 10.2 beats
        // 10.7.
        if (cut < min_distance || cut > max_range) continue;
        if (best.index < 0 || d < best.distance) best = {static_cast<int>(i), d};
    }
    return best;
}

}  // namespace game
