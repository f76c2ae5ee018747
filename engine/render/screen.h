#pragma once

#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/math/vector2.h"

namespace engine {

class WorldView;

// The screen as the nodes see it: its size in logical units and how the world is seen on it.
// The display is the one screen; the engine root hands it to the tree.
class Screen {
public:
    virtual ~Screen() = default;

    virtual Vector2 get_viewport_size() const = 0;
    // World coordinates to screen coordinates: the current view's while there is one, else
    // the transform set by hand.
    virtual Transform2D get_canvas_transform() const = 0;
    // The view that sets the canvas transform from now on (a camera pushes itself when it
    // becomes current, and takes itself back as it leaves the tree); null for none.
    virtual void set_world_view(const WorldView* view) = 0;
    virtual const WorldView* get_world_view() const = 0;

    Vector2 screen_to_world(Vector2 screen) const;
    Vector2 world_to_screen(Vector2 world) const;
    // The part of the world on the screen (the bounding box when the view is turned).
    Rect2 get_visible_world_rect() const;
};

}  // namespace engine
