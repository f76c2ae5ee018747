/*
 * Declares three nodes that each hold one simple shape in their own fields and draw it in an
 * overridden _draw. Callers change a shape through its setters; _draw is protected and reads the
 * fields as they are at that moment. With the defaults a new Rectangle2D is a filled white square
 * of 64 by 64, while a new Polygon2D or Line2D has no points.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene2d/node2d.h"

namespace engine {

// A filled polygon, in one colour or with a colour per point, moved by `offset`.
class Polygon2D : public Node2D {
public:
    explicit Polygon2D(std::string name = "Polygon2D") : Node2D(std::move(name)) {}

    const std::vector<Vector2>& get_polygon() const { return polygon_; }
    void set_polygon(std::vector<Vector2> points);
    const Color& get_color() const { return color_; }
    void set_color(const Color& color);
    // May be called before or after set_polygon: the two lengths are compared when drawing, not
    // here.
    void set_vertex_colors(std::vector<Color> colors);
    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 offset);

protected:
    void _draw(DrawList& draw) override;

private:
    std::vector<Vector2> polygon_;
    std::vector<Color> vertex_colors_;
    Color color_ = colors::WHITE;
    Vector2 offset_;
};

// A line through points, `width` wide, open or closed.
class Line2D : public Node2D {
public:
    explicit Line2D(std::string name = "Line2D") : Node2D(std::move(name)) {}

    // Refers to the node's own list, so a later set_points or add_point changes what the caller
    // sees; copy it to keep the old points.
    const std::vector<Vector2>& get_points() const { return points_; }
    void set_points(std::vector<Vector2> points);
    void add_point(Vector2 point);
    double get_width() const { return width_; }
    void set_width(double width);
    const Color& get_color() const { return color_; }
    void set_color(const Color& color);
    void set_closed(bool closed);

protected:
    void _draw(DrawList& draw) override;

private:
    std::vector<Vector2> points_;
    double width_ = 10.0;
    Color color_ = colors::WHITE;
    bool closed_ = false;
};

// A rectangle, filled or as an outline `outline_width` wide drawn inside it.
class Rectangle2D : public Node2D {
public:
    explicit Rectangle2D(std::string name = "Rectangle2D") : Node2D(std::move(name)) {}

    const Rect2& get_rect() const { return rect_; }
    void set_rect(const Rect2& rect);
    // Keeps the position and goes through set_rect, which also queues the redraw.
    void set_size(Vector2 size) { set_rect({rect_.position, size}); }
    const Color& get_color() const { return color_; }
    void set_color(const Color& color);
    void set_filled(bool filled);
    void set_outline_width(double width);

protected:
    void _draw(DrawList& draw) override;

private:
    Rect2 rect_{0, 0, 64, 64};
    Color color_ = colors::WHITE;
    double outline_width_ = 4.0;
    bool filled_ = true;
};

}  // namespace engine
