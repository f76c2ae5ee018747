#pragma once

#include <vector>

#include "engine/math/vector2.h"

namespace game {

struct NearestTarget {
    int index = -1;  // -1: no target qualified
    double distance = 0.0;
};

// The nearest of the positions whose distance from `from`, cut to a whole number, lies between
// the bounds (inclusive); the earlier one among equals.
NearestTarget nearest_target(const std::vector<engine::Vector2>& targets, engine::Vector2 from,
                             int min_distance = 0, int max_range = 9999);

// Whether a weapon turned by `rotation_degrees` (-180 to 180) points to the right.
inline bool is_facing_right(double rotation_degrees) {
    return rotation_degrees > -90.0 && rotation_degrees < 90.0;
}

}  // namespace game
