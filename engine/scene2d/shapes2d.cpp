/*
 * Keeps what the setters are given and turns it into one drawing call per shape when _draw runs.
 * Each setter changes a field and then calls queue_redraw(), so a new setter has to do the same
 * for its change to be drawn. Values are not checked on the way in: widths, sizes and point counts
 * reach DrawList as they were set.
 */
#include "engine/scene2d/shapes2d.h"

namespace engine {

void Polygon2D::set_polygon(std::vector<Vector2> points) {
    polygon_ = std::move(points);
    queue_redraw();
}

void Polygon2D::set_color(const Color& color) {
    color_ = color;
    queue_redraw();
}

void Polygon2D::set_vertex_colors(std::vector<Color> colors) {
    vertex_colors_ = std::move(colors);
    queue_redraw();
}

void Polygon2D::set_offset(Vector2 offset) {
    offset_ = offset;
    queue_redraw();
}

void Polygon2D::_draw(DrawList& draw) {
    if (offset_ != Vector2{}) draw.set_transform(offset_);
    // Point colours count only when there is one for each point: 4 points with 3 colours are
    // painted in color_ alone.
    if (vertex_colors_.size() == polygon_.size()) {
        std::vector<Color> tinted;
        tinted.reserve(vertex_colors_.size());
        // With colours per point, color_ is not ignored but multiplies each of them as a tint.
        for (const Color& c : vertex_colors_) tinted.push_back(c * color_);
        draw.polygon(polygon_, tinted);
    } else {
        draw.polygon(polygon_, color_);
    }
}

void Line2D::set_points(std::vector<Vector2> points) {
    points_ = std::move(points);
    queue_redraw();
}

void Line2D::add_point(Vector2 point) {
    points_.push_back(point);
    queue_redraw();
}

void Line2D::set_width(double width) {
    width_ = width;
    queue_redraw();
}

void Line2D::set_color(const Color& color) {
    color_ = color;
    queue_redraw();
}

void Line2D::set_closed(bool closed) {
    closed_ = closed;
    queue_redraw();
}

void Line2D::_draw(DrawList& draw) { draw.polyline(points_, color_, width_, closed_); }

void Rectangle2D::set_rect(const Rect2& rect) {
    rect_ = rect;
    queue_redraw();
}

void Rectangle2D::set_color(const Color& color) {
    color_ = color;
    queue_redraw();
}

void Rectangle2D::set_filled(bool filled) {
    filled_ = filled;
    queue_redraw();
}

void Rectangle2D::set_outline_width(double width) {
    outline_width_ = width;
    queue_redraw();
}

void Rectangle2D::_draw(DrawList& draw) { draw.rect(rect_, color_, filled_, outline_width_); }

}  // namespace engine
