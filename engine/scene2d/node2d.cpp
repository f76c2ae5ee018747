/*
 * Stores position, rotation and scale apart, and converts between the node's own coordinates and
 * global ones. The global setters work out the matching local values and pass them to the local
 * setters, which call `transform_changed`.
 */
#include "engine/scene2d/node2d.h"

#include <cmath>
#include <numbers>

namespace engine {

void Node2D::set_position(Vector2 position) {
    if (position == position_) return;
    position_ = position;
    transform_changed();
}

void Node2D::set_rotation(double radians) {
    if (radians == rotation_) return;
    rotation_ = radians;
    transform_changed();
}

double Node2D::get_rotation_degrees() const { return rotation_ * 180.0 / std::numbers::pi; }

void Node2D::set_rotation_degrees(double degrees) {
    set_rotation(degrees * std::numbers::pi / 180.0);
}

void Node2D::set_scale(Vector2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    transform_changed();
}

void Node2D::set_transform(const Transform2D& t) {
    // Only these three parts are kept, so a skew in the transform is lost.
    position_ = t.origin;
    rotation_ = t.get_rotation();
    scale_ = t.get_scale();
    transform_changed();
}

Transform2D Node2D::parent_global() const {
    const CanvasItem* parent = parent_item();
    return parent ? parent->get_global_transform() : Transform2D();
}

void Node2D::set_global_position(Vector2 position) {
    set_position(parent_global().affine_inverse().xform(position));
}

void Node2D::set_global_rotation(double radians) {
    // Adds what is missing from the global angle: at local 0.5 under a parent turned by 0.3,
    // asking for 1.0 adds 0.2 and gives 0.7.
    set_rotation(rotation_ + radians - get_global_rotation());
}

void Node2D::set_global_transform(const Transform2D& transform) {
    set_transform(parent_global().affine_inverse() * transform);
}

Vector2 Node2D::to_local(Vector2 global_point) const {
    return get_global_transform().affine_inverse().xform(global_point);
}

Vector2 Node2D::to_global(Vector2 local_point) const {
    return get_global_transform().xform(local_point);
}

void Node2D::look_at(Vector2 global_point) { rotate(get_angle_to(global_point)); }

double Node2D::get_angle_to(Vector2 global_point) const {
    // `to_local` divides the node's scale out, which would bend the angle, so it is multiplied
    // back in. For an unturned node with scale (2, 1) and no parent, a point at (2, 2) from it is
    // (1, 2) locally; multiplied back, it gives 45 degrees and not 63.
    Vector2 local = to_local(global_point) * get_scale();
    return std::atan2(local.y, local.x);
}

}  // namespace engine
