/*
 * Turns the camera's global position into the view that Screen uses for the world. The position,
 * limits and offset are read afresh on each request, so a change needs no notice to the screen. A
 * camera claims the view on entering the tree only if none is set, and gives it up on leaving.
 */
#include "engine/scene2d/camera2d.h"

#include "engine/render/screen.h"

namespace engine {

Camera2D::Camera2D(std::string name) : Node2D(std::move(name)) { set_process_internal(true); }

void Camera2D::make_current() {
    if (is_inside_tree()) require<Screen>().set_world_view(this);
}

bool Camera2D::is_current() const {
    return is_inside_tree() && require<Screen>().get_world_view() == this;
}

void Camera2D::enter_tree_internal() {
    Node2D::enter_tree_internal();
    if (!require<Screen>().get_world_view()) make_current();
}

void Camera2D::exit_tree_internal() {
    // `is_current` is false outside the tree, so this comes before the base class handles the
    // exit.
    if (is_current()) require<Screen>().set_world_view(nullptr);
    Node2D::exit_tree_internal();
}

void Camera2D::process_internal(double) {
    if (Node2D* target = follow_.get()) set_global_position(target->get_global_position());
}

Vector2 Camera2D::get_screen_center(Vector2 viewport) const {
    // On a screen 1080 wide, a camera at x 300 puts the corner at -240; a left limit of 0 moves it
    // to 0, and the center becomes 540.
    Vector2 corner = get_global_position() - viewport * 0.5;
    // Right and top win when the limits are narrower than the screen.
    if (corner.x < limit_left) corner.x = limit_left;
    if (corner.x + viewport.x > limit_right) corner.x = limit_right - viewport.x;
    if (corner.y + viewport.y > limit_bottom) corner.y = limit_bottom - viewport.y;
    if (corner.y < limit_top) corner.y = limit_top;
    return corner + viewport * 0.5 + offset_;
}

Transform2D Camera2D::get_view_transform(Vector2 viewport) const {
    return Transform2D({1, 0}, {0, 1}, viewport * 0.5 - get_screen_center(viewport));
}

}  // namespace engine
