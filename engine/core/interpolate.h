#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

// Values that tweens and animations can move between.
inline double interpolate(double a, double b, double w) { return a + (b - a) * w; }
inline Vector2 interpolate(Vector2 a, Vector2 b, double w) { return a + (b - a) * w; }
inline Color interpolate(const Color& a, const Color& b, double w) { return a.lerp(b, w); }

}  // namespace engine
