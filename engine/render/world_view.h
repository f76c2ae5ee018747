#pragma once

#include "engine/math/transform2d.h"
#include "engine/math/vector2.h"

namespace engine {

// What sets how the world is seen (a camera). The screen asks its current view for the
// transform each time it needs one, so the view may move at any moment between frames.
class WorldView {
public:
    virtual ~WorldView() = default;
    // World coordinates to screen coordinates, for a screen of that size.
    virtual Transform2D get_view_transform(Vector2 viewport_size) const = 0;
};

}  // namespace engine
