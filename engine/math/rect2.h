/*
 * Provides rectangle tests and combinations on a position and a size, with the far corner computed
 * by end() when needed. Point and overlap tests leave out the right and bottom edges, so
 * rectangles laid side by side share no point. The methods return new values and leave their
 * operands unchanged.
 */
#pragma once

#include <algorithm>

#include "engine/math/vector2.h"

namespace engine {

// An axis-aligned rectangle given by its top-left corner and its size.
struct Rect2 {
    Vector2 position;
    Vector2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vector2 pos, Vector2 sz) : position(pos), size(sz) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

    constexpr Vector2 end() const { return position + size; }
    constexpr Vector2 center() const { return position + size * 0.5; }
    constexpr double area() const { return size.x * size.y; }
    constexpr bool has_point(Vector2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    // Strict comparisons mean touching edges do not count: spans 0 to 2 and 2 to 4 do not
    // intersect.
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    // Edges may coincide here, so a rectangle encloses itself.
    constexpr bool encloses(const Rect2& o) const {
        return o.position.x >= position.x && o.position.y >= position.y && o.end().x <= end().x &&
               o.end().y <= end().y;
    }
    // Moves each side outwards by `by`, hence twice that in size. A negative value shrinks: width
    // 4 grown by -3 becomes -2, as nothing clamps it.
    constexpr Rect2 grow(double by) const {
        return {position - Vector2{by, by}, size + Vector2{by * 2, by * 2}};
    }
    // A zero-size rectangle still counts by its position: (0, 0, 2, 2) merged with (5, 5, 0, 0)
    // gives (0, 0, 5, 5).
    Rect2 merge(const Rect2& o) const {
        Vector2 a{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
        Vector2 b{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
        return {a, b - a};
    }
    Rect2 intersection(const Rect2& o) const {
        Vector2 a{std::max(position.x, o.position.x), std::max(position.y, o.position.y)};
        Vector2 b{std::min(end().x, o.end().x), std::min(end().y, o.end().y)};
        // Separate rectangles would give a negative size, so a default one is returned instead.
        // Touching ones pass and give a zero width or height.
        if (b.x < a.x || b.y < a.y) return {a, {}};
        return {a, b - a};
    }
    constexpr bool operator==(const Rect2&) const = default;
};

}  // namespace engine
