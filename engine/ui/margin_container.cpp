/*
 * Insets its children by four theme constants. The minimum size is the largest child minimum plus
 * the margins, and sorting hands the same rectangle to each laid-out child, so several children
 * overlap.
 */
#include "engine/ui/margin_container.h"

#include <algorithm>
#include <cmath>

namespace engine {
MarginContainer::MarginContainer(std::string name) : Container(std::move(name)) {
    set_theme_types({"MarginContainer"});
}

void MarginContainer::set_margins(double left, double top, double right, double bottom) {
    add_theme_constant_override("margin_left", left);
    add_theme_constant_override("margin_top", top);
    add_theme_constant_override("margin_right", right);
    add_theme_constant_override("margin_bottom", bottom);
    queue_sort();
}

Vector2 MarginContainer::_get_minimum_size() const {
    Vector2 m = largest_child_minimum();
    return m + Vector2{get_theme_constant("margin_left") + get_theme_constant("margin_right"),
                       get_theme_constant("margin_top") + get_theme_constant("margin_bottom")};
}

void MarginContainer::_sort_children() {
    const double l = get_theme_constant("margin_left"), t = get_theme_constant("margin_top");
    const double r = get_theme_constant("margin_right"), b = get_theme_constant("margin_bottom");
    // Clamped at 0, so a container smaller than its margins gives its children an empty area: a
    // width of 10 with margins of 8 and 8 gives 0, not -6.
    Rect2 area(l, t, std::max(get_size().x - l - r, 0.0), std::max(get_size().y - t - b, 0.0));
    for (Control* c : layout_children()) fit_child_in_rect(c, area);
}

}  // namespace engine
