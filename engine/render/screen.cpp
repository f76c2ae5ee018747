/*
 * Converts between world and screen coordinates, asking for the canvas transform on each call, so
 * the results follow whichever view is current.
 */
#include "engine/render/screen.h"

#include "engine/math/bounds.h"

namespace engine {

Vector2 Screen::screen_to_world(Vector2 screen) const {
    return get_canvas_transform().affine_inverse().xform(screen);
}

Vector2 Screen::world_to_screen(Vector2 world) const { return get_canvas_transform().xform(world); }

Rect2 Screen::get_visible_world_rect() const {
    return transformed_bounds(get_canvas_transform().affine_inverse(), {{}, get_viewport_size()});
}

}  // namespace engine
