/*
 * Places children at their minimum size around the container's middle or its top-left corner,
 * rounding positions down to whole pixels.
 */
#include "engine/ui/center_container.h"

#include <algorithm>
#include <cmath>

namespace engine {
CenterContainer::CenterContainer(std::string name) : Container(std::move(name)) {
    set_theme_types({"CenterContainer"});
}

void CenterContainer::set_use_top_left(bool use) {
    use_top_left_ = use;
    update_minimum_size();
    queue_sort();
}

Vector2 CenterContainer::_get_minimum_size() const {
    // Centred on the corner, children reach outside the container, so they ask it for no room.
    return use_top_left_ ? Vector2{} : largest_child_minimum();
}

void CenterContainer::_sort_children() {
    for (Control* c : layout_children()) {
        Vector2 m = c->get_combined_minimum_size();
        // A child of 50 by 20 goes to (-25, -10).
        Vector2 at = use_top_left_ ? Vector2{-std::floor(m.x / 2), -std::floor(m.y / 2)}
                                   : Vector2{std::floor((get_size().x - m.x) / 2),
                                             std::floor((get_size().y - m.y) / 2)};
        fit_child_in_rect(c, Rect2(at, m));
    }
}

}  // namespace engine
