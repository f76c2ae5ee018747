#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/world_view.h"
#include "engine/scene2d/node2d.h"

namespace engine {

// The world's view: the current camera's position is the middle of the screen, kept inside its
// limits, then moved by `offset` (for shake, so a shake shows at the limits too). It can follow
// a node, taking the node's position every idle step. Only the current camera counts; the
// first camera to enter the tree, or the last one made current, is it: it pushes itself to the
// screen as the world's view.
class Camera2D : public Node2D, public WorldView {
public:
    static constexpr double NO_LIMIT = 1e7;

    explicit Camera2D(std::string name = "Camera2D");

    void make_current();
    bool is_current() const;

    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 offset) { offset_ = offset; }
    double limit_left = -NO_LIMIT;
    double limit_top = -NO_LIMIT;
    double limit_right = NO_LIMIT;
    double limit_bottom = NO_LIMIT;

    // Follows `target` (null to stop) from the next idle step on.
    void set_follow_target(Node2D* target) { follow_ = target; }
    Node2D* get_follow_target() const { return follow_.get(); }

    // The world point in the middle of the screen, limits and offset applied.
    Vector2 get_screen_center(Vector2 viewport_size) const;
    // World coordinates to screen coordinates, for a screen of that size.
    Transform2D get_view_transform(Vector2 viewport_size) const override;

protected:
    void enter_tree_internal() override;
    void exit_tree_internal() override;
    void process_internal(double delta) override;

private:
    Handle<Node2D> follow_;
    Vector2 offset_;
};

}  // namespace engine
