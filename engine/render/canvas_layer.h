#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/math/transform2d.h"

namespace engine {

// A canvas of its own, drawn in logical screen coordinates whatever the camera does: the HUD
// above the world (layer 1 and up) or a background below it (layer -1 and down); the world
// itself is layer 0. Canvas items anywhere below this node draw on it.
class CanvasLayer : public Node {
public:
    explicit CanvasLayer(std::string name = "CanvasLayer", int layer = 1)
        : Node(std::move(name)), layer_(layer) {
        add_tag(NODE_TAG_CANVAS_LAYER);
    }

    int get_layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    bool is_visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }

    // Moves, turns and scales the whole layer on the screen.
    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 offset) { offset_ = offset; }
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians) { rotation_ = radians; }
    Vector2 get_scale() const { return scale_; }
    void set_scale(Vector2 scale) { scale_ = scale; }
    Transform2D get_transform() const {
        return Transform2D::from_parts(offset_, rotation_, scale_);
    }

private:
    int layer_;
    Vector2 offset_;
    double rotation_ = 0.0;
    Vector2 scale_{1, 1};
    bool visible_ = true;
};

}  // namespace engine
