#pragma once

#include <span>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {

// Splits a simple polygon (convex or not, either winding) into triangles by ear clipping.
// Appends three indices into `points` per triangle to `indices`; a degenerate or
// self-crossing polygon gives what triangles could be found. Returns false when none could.
// `ring` holds the corners still to cut, the caller's so that splitting polygons every frame
// makes no new buffer each time.
bool triangulate_polygon(std::span<const Vector2> points, std::vector<int>& indices,
                         std::vector<int>& ring);

}  // namespace engine
