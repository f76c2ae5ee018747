#pragma once

#include <string>

#include "engine/render/canvas_item.h"

namespace engine {

// A canvas item with a position, a rotation (radians, clockwise on screen) and a scale (a
// negative x mirrors), applied to itself and the items below it in that order: scale, rotate,
// then move.
class Node2D : public CanvasItem {
public:
    explicit Node2D(std::string name = "Node2D") : CanvasItem(std::move(name)) {}

    Vector2 get_position() const { return position_; }
    void set_position(Vector2 position);
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians);
    double get_rotation_degrees() const;
    void set_rotation_degrees(double degrees);
    Vector2 get_scale() const { return scale_; }
    void set_scale(Vector2 scale);
    void translate(Vector2 by) { set_position(position_ + by); }
    void rotate(double radians) { set_rotation(rotation_ + radians); }

    Transform2D get_transform() const final {
        if (rotation_ == 0.0) return {{scale_.x, 0}, {0, scale_.y}, position_};
        return Transform2D::from_parts(position_, rotation_, scale_);
    }
    // Sets position, rotation and scale from a transform.
    void set_transform(const Transform2D& transform);

    // In the coordinates of the canvas (the world, or the canvas layer).
    Vector2 get_global_position() const { return get_global_transform().origin; }
    void set_global_position(Vector2 position);
    double get_global_rotation() const { return get_global_transform().get_rotation(); }
    void set_global_rotation(double radians);
    Vector2 get_global_scale() const { return get_global_transform().get_scale(); }
    void set_global_transform(const Transform2D& transform);

    Vector2 to_local(Vector2 global_point) const;
    Vector2 to_global(Vector2 local_point) const;
    // Turns the node so that its x axis points at a global point.
    void look_at(Vector2 global_point);
    double get_angle_to(Vector2 global_point) const;

private:
    Transform2D parent_global() const;

    Vector2 position_;
    double rotation_ = 0.0;
    Vector2 scale_{1, 1};
};

}  // namespace engine
