#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/rect2.h"

namespace engine {

class DrawList;
class Texture;

// How the middle of a nine-patch fills its length: stretched, tiled (the last tile cut), or
// tiled with the tiles stretched a little so that a whole number of them fits.
enum class AxisStretch : uint8_t { STRETCH, TILE, TILE_FIT };

struct NinePatch {
    std::shared_ptr<Texture> texture;
    Rect2 region;                      // of the picture, in its pixels; empty: all of it
    double margins[4] = {0, 0, 0, 0};  // left, top, right, bottom, in the picture's pixels
    bool draw_center = true;
    AxisStretch h_stretch = AxisStretch::STRETCH;
    AxisStretch v_stretch = AxisStretch::STRETCH;

    // Records the picture over `rect`: the corners at their own size, the edges and the middle
    // filled along their length. When `rect` is smaller than the corners, they shrink with it.
    void draw(DrawList& draw, const Rect2& rect, const Color& modulate = colors::WHITE) const;
};

}  // namespace engine
