#pragma once

#include <compare>

namespace engine {

// A 2D vector of whole numbers: tile-map cells, sub-tile coordinates.
struct Vector2i {
    int x = 0;
    int y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector2i operator+(Vector2i o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2i operator-(Vector2i o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2i&) const = default;
    // Row by row (y first), so ordered containers walk cells in reading order.
    constexpr auto operator<=>(const Vector2i& o) const { return y != o.y ? y <=> o.y : x <=> o.x; }
};

}  // namespace engine
