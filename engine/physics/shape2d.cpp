/*
 * Tests pairs of placed circles and boxes for overlap, and works out which way and how far to push
 * one out of the other. shape_penetration picks a routine by the two kinds: circle pairs are
 * solved in place, mixed pairs go to circle_box and box pairs to box_box. shapes_overlap takes a
 * shortcut for circles and otherwise asks shape_penetration, dropping the normal and depth. The
 * outputs are written only when the answer is true.
 */
#include "engine/physics/shape2d.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The circle's centre in the box's frame, and that point clamped into the box.
void circle_in_box(const ShapeGeometry& circle, const ShapeGeometry& box, Vector2& local,
                   Vector2& clamped) {
    Vector2 d = circle.center - box.center;
    // Dotting with the unit axes turns the box upright around the origin. The half sizes must not
    // be negative, since std::clamp needs its lower bound below or equal to its upper one.
    local = {d.dot(box.axis_x), d.dot(box.axis_y)};
    clamped = {std::clamp(local.x, -box.half.x, box.half.x),
               std::clamp(local.y, -box.half.y, box.half.y)};
}

// Pushes the circle out of the box; normal points from the box toward the circle.
bool circle_box(const ShapeGeometry& circle, const ShapeGeometry& box, Vector2& normal,
                double& depth) {
    Vector2 local, clamped;
    circle_in_box(circle, box, local, clamped);
    Vector2 out = local - clamped;
    double d2 = out.length_squared();
    // With half {10, 10}, radius 5 and a local centre of (13, 0), the nearest point is (10, 0): d2
    // is 9, under 25, so the depth is 5 - 3 = 2.
    if (d2 >= circle.radius * circle.radius) return false;
    if (d2 > 0.0) {
        double d = std::sqrt(d2);
        normal = (box.axis_x * out.x + box.axis_y * out.y) / d;
        depth = circle.radius - d;
        return true;
    }
    // The centre is inside: leave through the nearest side.
    double gap_x = box.half.x - std::fabs(local.x), gap_y = box.half.y - std::fabs(local.y);
    if (gap_x < gap_y) {
        normal = box.axis_x * (local.x < 0 ? -1.0 : 1.0);
        // The centre first travels to the side, then a whole radius beyond it.
        depth = gap_x + circle.radius;
    } else {
        normal = box.axis_y * (local.y < 0 ? -1.0 : 1.0);
        depth = gap_y + circle.radius;
    }
    return true;
}

double box_extent_along(const ShapeGeometry& b, Vector2 axis) {
    return std::fabs(b.axis_x.dot(axis)) * b.half.x + std::fabs(b.axis_y.dot(axis)) * b.half.y;
}

// Separating axes of two boxes; normal points from `fixed` toward `moving`.
bool box_box(const ShapeGeometry& moving, const ShapeGeometry& fixed, Vector2& normal,
             double& depth) {
    const Vector2 axes[4] = {fixed.axis_x, fixed.axis_y, moving.axis_x, moving.axis_y};
    const Vector2 between = moving.center - fixed.center;
    double best = INFINITY;
    Vector2 best_axis;
    for (Vector2 axis : axes) {
        double overlap = box_extent_along(moving, axis) + box_extent_along(fixed, axis) -
                         std::fabs(between.dot(axis));
        // One axis with a gap proves the boxes apart, so the rest need no test.
        if (overlap <= 0.0) return false;
        if (overlap < best) {
            best = overlap;
            best_axis = between.dot(axis) < 0 ? -axis : axis;
        }
    }
    normal = best_axis;
    depth = best;
    return true;
}

}  // namespace

bool shape_penetration(const ShapeGeometry& moving, const ShapeGeometry& fixed, Vector2& normal,
                       double& depth) {
    using K = ShapeGeometry::Kind;
    if (moving.kind == K::CIRCLE && fixed.kind == K::CIRCLE) {
        Vector2 d = moving.center - fixed.center;
        double r = moving.radius + fixed.radius;
        double d2 = d.length_squared();
        if (d2 >= r * r) return false;
        double len = std::sqrt(d2);
        // Circles with the same centre have no direction between them, so a fixed one avoids
        // dividing by zero.
        normal = len > 0.0 ? d / len : Vector2{0, -1};
        depth = r - len;
        return true;
    }
    if (moving.kind == K::CIRCLE) return circle_box(moving, fixed, normal, depth);
    if (fixed.kind == K::CIRCLE) {
        if (!circle_box(fixed, moving, normal, depth)) return false;
        // The shapes went in swapped, so the normal is turned to point from `fixed` toward
        // `moving` again.
        normal = -normal;
        return true;
    }
    return box_box(moving, fixed, normal, depth);
}

bool shapes_overlap(const ShapeGeometry& a, const ShapeGeometry& b) {
    using K = ShapeGeometry::Kind;
    if (a.kind == K::CIRCLE && b.kind == K::CIRCLE) {
        double r = a.radius + b.radius;
        return a.center.distance_squared_to(b.center) < r * r;
    }
    Vector2 normal;
    double depth = 0.0;
    return shape_penetration(a, b, normal, depth);
}

}  // namespace engine
