/*
 * Measures, lays out and draws around the theme's "panel" style box, looking it up afresh each
 * time. The laid-out children share one rectangle, so several overlap.
 */
#include "engine/ui/panel_container.h"

#include <algorithm>

#include "engine/ui/style_box.h"

namespace engine {
PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) {
    set_theme_types({"PanelContainer"});
    set_mouse_filter(MouseFilter::STOP);
}

Vector2 PanelContainer::_get_minimum_size() const {
    auto style = get_theme_stylebox("panel");
    return largest_child_minimum() + (style ? style->get_minimum_size() : Vector2{});
}

void PanelContainer::_sort_children() {
    auto style = get_theme_stylebox("panel");
    // Without a style the children get the container's full size, matching the zero frame in the
    // minimum size.
    Rect2 area = style ? style->get_content_rect({{}, get_size()}) : Rect2({}, get_size());
    for (Control* c : layout_children()) fit_child_in_rect(c, area);
}

void PanelContainer::_draw(DrawList& draw) {
    if (auto style = get_theme_stylebox("panel")) style->draw(draw, {{}, get_size()});
}

}  // namespace engine
