/*
 * Paints a colour over the control's area around a rectangular gap and leaves the same gap out of
 * hit testing. The gap is kept as fractions and worked out in pixels by get_hole() at each use, so
 * drawing and pointer tests agree and it scales with the control.
 */
#include "engine/ui/dim_rect.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace engine {

DimRect::DimRect(std::string name, const Color& color) : Control(std::move(name)), color_(color) {
    set_theme_types({"DimRect"});
}

void DimRect::set_color(const Color& color) {
    color_ = color;
    queue_redraw();
}

void DimRect::set_cull_uv_position(Vector2 position) {
    cull_position_ = position;
    queue_redraw();
}

void DimRect::set_cull_uv_size(Vector2 size) {
    cull_size_ = size;
    queue_redraw();
}

Rect2 DimRect::get_hole() const {
    const Vector2 size = get_size();
    Rect2 hole(cull_position_ * size, cull_size_ * size);
    // Cut to the control so that the bands in _draw() get no negative sizes: at width 200,
    // position 0.75 and size 0.5 span 150 to 250, cut to 150 to 200.
    return hole.intersection({{}, size});
}

void DimRect::set_hole(const Rect2& rect) {
    const Vector2 size = get_size();
    // Without an area there is nothing to divide by; the old fractions stay.
    if (size.x <= 0 || size.y <= 0) return;
    set_cull_uv_position({rect.position.x / size.x, rect.position.y / size.y});
    set_cull_uv_size({rect.size.x / size.x, rect.size.y / size.y});
}

bool DimRect::has_point(Vector2 point) const {
    return Control::has_point(point) && !get_hole().has_point(point);
}

void DimRect::_draw(DrawList& draw) {
    const Vector2 size = get_size();
    const Rect2 hole = get_hole();
    if (hole.size.x <= 0 || hole.size.y <= 0) {
        draw.rect({{}, size}, color_);
        return;
    }
    // Above, below, and left and right of the hole.
    draw.rect({0, 0, size.x, hole.position.y}, color_);
    draw.rect({0, hole.end().y, size.x, size.y - hole.end().y}, color_);
    // The side bands take only the hole's height, since overlapping the upper and lower ones would
    // darken a translucent colour twice.
    draw.rect({0, hole.position.y, hole.position.x, hole.size.y}, color_);
    draw.rect({hole.end().x, hole.position.y, size.x - hole.end().x, hole.size.y}, color_);
}

}  // namespace engine
