#pragma once

namespace game {

// The sides of the arena; NONE for a position near none of them.
enum class Direction { TOP = 0, LEFT = 1, BOTTOM = 2, RIGHT = 3, NONE = 4 };

}  // namespace game
