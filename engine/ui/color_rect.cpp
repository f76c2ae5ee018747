/*
 * Fills the control's whole rectangle with its colour at each draw, and asks for a redraw when the
 * colour is set.
 */
#include "engine/ui/color_rect.h"

#include "engine/render/draw_list.h"

namespace engine {

ColorRect::ColorRect(std::string name, const Color& color)
    : Control(std::move(name)), color_(color) {
    set_theme_types({"ColorRect"});
}

void ColorRect::set_color(const Color& color) {
    color_ = color;
    queue_redraw();
}

void ColorRect::_draw(DrawList& draw) { draw.rect({{}, get_size()}, color_); }

}  // namespace engine
