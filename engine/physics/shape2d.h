#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/math/vector2.h"

namespace engine {

// A shape placed in the world: a circle, or a box with its own axes (a turned rectangle).
struct ShapeGeometry {
    enum class Kind : uint8_t { CIRCLE, BOX };
    Kind kind = Kind::CIRCLE;
    Vector2 center;
    double radius = 0.0;   // CIRCLE
    Vector2 axis_x{1, 0};  // BOX: unit axes
    Vector2 axis_y{0, 1};
    Vector2 half;  // BOX: half the size along each axis

    // Half the size of the axis-aligned box around the shape.
    Vector2 aabb_half() const {
        if (kind == Kind::CIRCLE) return {radius, radius};
        return {std::fabs(axis_x.x) * half.x + std::fabs(axis_y.x) * half.y,
                std::fabs(axis_x.y) * half.x + std::fabs(axis_y.y) * half.y};
    }
};

// Whether two placed shapes overlap (touching edges do not).
bool shapes_overlap(const ShapeGeometry& a, const ShapeGeometry& b);
// How to push `moving` out of `fixed`: a unit normal and a depth; false when they do not
// overlap.
bool shape_penetration(const ShapeGeometry& moving, const ShapeGeometry& fixed, Vector2& normal,
                       double& depth);

// A collision shape: a circle of a radius or a rectangle of a size, centred on its node.
struct Shape2D {
    enum class Type : uint8_t { CIRCLE, RECTANGLE };
    Type type = Type::CIRCLE;
    double radius = 10.0;
    Vector2 size{20, 20};

    static Shape2D circle(double radius) { return {Type::CIRCLE, radius, {}}; }
    static Shape2D rectangle(Vector2 size) { return {Type::RECTANGLE, 0.0, size}; }

    // The shape placed by a node's global transform (a circle takes the larger scale).
    ShapeGeometry placed(const Transform2D& t) const {
        ShapeGeometry g;
        g.center = t.origin;
        const bool plain = t.x == Vector2{1, 0} && t.y == Vector2{0, 1};
        const double sx = plain ? 1.0 : t.x.length(), sy = plain ? 1.0 : t.y.length();
        if (type == Type::CIRCLE) {
            g.kind = ShapeGeometry::Kind::CIRCLE;
            g.radius = radius * (sx > sy ? sx : sy);
        } else {
            g.kind = ShapeGeometry::Kind::BOX;
            g.axis_x = sx > 0 ? t.x / sx : Vector2{1, 0};
            g.axis_y = sy > 0 ? t.y / sy : Vector2{0, 1};
            g.half = {size.x * 0.5 * sx, size.y * 0.5 * sy};
        }
        return g;
    }
};

}  // namespace engine
