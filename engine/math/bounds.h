#pragma once

#include <algorithm>

#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"

namespace engine {

// The axis-aligned box around `rect` seen through `t`: what a turned or scaled rectangle covers.
inline Rect2 transformed_bounds(const Transform2D& t, const Rect2& rect) {
    const Vector2 p[4] = {t.xform(rect.position), t.xform({rect.end().x, rect.position.y}),
                          t.xform(rect.end()), t.xform({rect.position.x, rect.end().y})};
    Vector2 lo = p[0], hi = p[0];
    for (Vector2 v : p) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return {lo, hi - lo};
}

}  // namespace engine
