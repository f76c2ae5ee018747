#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/rect2.h"

namespace engine {

class DrawList;
class Texture;

// How a picture fills a control's rectangle: stretched over it, tiled from its corner, at its
// own size (at the corner or in the middle), as large as fits keeping its shape (at the corner
// or in the middle), or covering it keeping its shape (cut at the sides).
enum class StretchMode : uint8_t {
    SCALE,
    TILE,
    KEEP,
    KEEP_CENTERED,
    KEEP_ASPECT,
    KEEP_ASPECT_CENTERED,
    KEEP_ASPECT_COVERED,
};

// Records `texture` over `rect` as `mode` says, mirrored on request.
void draw_stretched(DrawList& draw, const std::shared_ptr<Texture>& texture, const Rect2& rect,
                    StretchMode mode, const Color& modulate = colors::WHITE, bool flip_h = false,
                    bool flip_v = false);

}  // namespace engine
