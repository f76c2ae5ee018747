#pragma once

#include <cstdint>

namespace engine {

// A side of a rectangle: of a control's anchors and offsets, a style box's margins.
enum class Side : uint8_t { LEFT, TOP, RIGHT, BOTTOM };

}  // namespace engine
