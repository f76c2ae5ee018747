/*
 * Compares the node's rectangle with the viewport in every internal physics step and emits a
 * signal when the answer changes. on_screen_ holds the last answer and starts out false, so a node
 * that begins in view emits screen_entered on its first step.
 */
#include "engine/scene2d/visibility_notifier2d.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace engine {

VisibilityNotifier2D::VisibilityNotifier2D(std::string name) : Node2D(std::move(name)) {
    set_physics_process_internal(true);
}

void VisibilityNotifier2D::physics_process_internal(double) {
    const Transform2D t = get_screen_transform();
    const Vector2 corners[4] = {t.xform(rect.position), t.xform({rect.end().x, rect.position.y}),
                                t.xform(rect.end()), t.xform({rect.position.x, rect.end().y})};
    // Rotation can turn the rectangle, so the upright box around its four corners is tested;
    // touching the screen's edge counts as visible.
    Vector2 lo = corners[0], hi = corners[0];
    for (Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    const Vector2 screen = require<Screen>().get_viewport_size();
    const bool visible = hi.x >= 0 && hi.y >= 0 && lo.x <= screen.x && lo.y <= screen.y;
    if (visible == on_screen_) return;
    // Stored before emitting, so a handler that calls is_on_screen() gets the new answer.
    on_screen_ = visible;
    if (visible) {
        screen_entered.emit();
    } else {
        screen_exited.emit();
    }
}

void VisibilityNotifier2D::exit_tree_internal() {
    // Cleared without emitting screen_exited.
    on_screen_ = false;
    Node2D::exit_tree_internal();
}

// Switched back on, it tells of the screen anew, as on entering the tree.
void VisibilityNotifier2D::switched_internal(bool on) {
    if (!on) on_screen_ = false;
    Node2D::switched_internal(on);
}

}  // namespace engine
