/*
 * Maps points from one 2D space to another. xform applies the two columns and then the origin,
 * basis_xform leaves the origin out (for directions and offsets), and both the product and the
 * inverse are built from these.
 */
#pragma once

#include <cmath>

#include "engine/math/vector2.h"

namespace engine {

// An affine 2D transform: columns x and y carry rotation, scale and skew; origin the translation.
struct Transform2D {
    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 origin{0, 0};

    constexpr Transform2D() = default;
    constexpr Transform2D(Vector2 x_, Vector2 y_, Vector2 o) : x(x_), y(y_), origin(o) {}

    // Scale first, then rotate, then translate (the order 2D nodes use).
    static Transform2D from_parts(Vector2 position, double rotation, Vector2 scale) {
        double c = std::cos(rotation), s = std::sin(rotation);
        return {Vector2{c * scale.x, s * scale.x}, Vector2{-s * scale.y, c * scale.y}, position};
    }

    constexpr Vector2 xform(Vector2 v) const { return x * v.x + y * v.y + origin; }
    constexpr Vector2 basis_xform(Vector2 v) const { return x * v.x + y * v.y; }
    // The right operand acts first: (a * b).xform(v) matches a.xform(b.xform(v)) up to rounding,
    // so swapping the operands changes the result.
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
    }
    constexpr double determinant() const { return x.x * y.y - x.y * y.x; }
    Transform2D affine_inverse() const {
        double det = determinant();
        // A column scaled to 0 leaves no inverse; the zero factor then maps finite points to (0,
        // 0) instead of dividing by zero.
        double idet = det == 0.0 ? 0.0 : 1.0 / det;
        Transform2D inv{Vector2{y.y * idet, -x.y * idet}, Vector2{-y.x * idet, x.x * idet}, {}};
        // Needs the inverted columns already in place.
        inv.origin = -inv.basis_xform(origin);
        return inv;
    }
    double get_rotation() const { return std::atan2(x.y, x.x); }
    Vector2 get_scale() const {
        double sign = determinant() < 0 ? -1.0 : 1.0;
        return {x.length() * sign, y.length()};
    }
    constexpr bool operator==(const Transform2D&) const = default;
};

}  // namespace engine
