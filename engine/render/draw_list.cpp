/*
 * Records drawing calls as a list of commands, in call order, for a renderer to read later;
 * nothing is drawn here. Points and per-point colours go into shared pools, and a command finds
 * its own by start index and count. Several calls reduce to others: lines and arcs become
 * polylines, and the texture calls end in `texture_region`. Calls with too few points or a null
 * texture record nothing.
 */
#include "engine/render/draw_list.h"

#include <cmath>
#include <numbers>

#include "engine/render/texture.h"

namespace engine {

// Commands hold indices into the pools, so all three are emptied together. The transform is reset
// too, so a new recording does not start with the last one's.
void DrawList::clear() {
    commands_.clear();
    points_.clear();
    colors_.clear();
    transform_ = Transform2D();
}

void DrawList::set_transform(Vector2 position, double rotation, Vector2 scale) {
    transform_ = Transform2D::from_parts(position, rotation, scale);
}

// The transform is copied, so a later `set_transform` leaves recorded commands alone. The returned
// reference holds only until the next push, which may move the vector's contents.
DrawCommand& DrawList::push(DrawCommand::Type type, const Color& color) {
    DrawCommand& c = commands_.emplace_back();
    c.type = type;
    c.transform = transform_;
    c.color = color;
    return c;
}

// Returns an index, not a pointer, since the pool may move as it grows: with 5 points stored,
// adding 3 returns 5. `points` must not view this pool itself.
uint32_t DrawList::add_points(std::span<const Vector2> points) {
    auto first = static_cast<uint32_t>(points_.size());
    points_.insert(points_.end(), points.begin(), points.end());
    return first;
}

void DrawList::rect(const Rect2& r, const Color& color, bool filled, double width) {
    DrawCommand& c = push(DrawCommand::Type::RECT, color);
    c.rect = r;
    c.filled = filled;
    c.width = width;
}

void DrawList::line(Vector2 from, Vector2 to, const Color& color, double width) {
    const Vector2 pts[2] = {from, to};
    polyline(pts, color, width);
}

void DrawList::polyline(std::span<const Vector2> pts, const Color& color, double width,
                        bool closed) {
    if (pts.size() < 2) return;
    uint32_t first = add_points(pts);
    // Closing repeats the first point right after the others, keeping the run unbroken: 4 points
    // closed give a count of 5.
    if (closed) points_.push_back(pts.front());
    DrawCommand& c = push(DrawCommand::Type::POLYLINE, color);
    c.first_point = first;
    c.point_count = static_cast<uint32_t>(pts.size() + (closed ? 1 : 0));
    c.width = width;
}

void DrawList::polygon(std::span<const Vector2> pts, const Color& color) {
    if (pts.size() < 3) return;
    uint32_t first = add_points(pts);
    DrawCommand& c = push(DrawCommand::Type::POLYGON, color);
    c.first_point = first;
    c.point_count = static_cast<uint32_t>(pts.size());
}

void DrawList::polygon(std::span<const Vector2> pts, std::span<const Color> cols) {
    if (pts.size() < 3) return;
    // Colours that do not match the points one to one are not stored: the polygon takes the first
    // colour, or white when there are none.
    if (cols.size() != pts.size()) {
        polygon(pts, cols.empty() ? colors::WHITE : cols.front());
        return;
    }
    uint32_t first = add_points(pts);
    auto first_color = static_cast<uint32_t>(colors_.size());
    colors_.insert(colors_.end(), cols.begin(), cols.end());
    DrawCommand& c = push(DrawCommand::Type::POLYGON, colors::WHITE);
    c.first_point = first;
    c.point_count = static_cast<uint32_t>(pts.size());
    c.first_color = first_color;
    c.per_point_colors = true;
}

void DrawList::circle(Vector2 center, double radius, const Color& color) {
    DrawCommand& c = push(DrawCommand::Type::CIRCLE, color);
    c.center = center;
    c.radius = radius;
}

void DrawList::arc(Vector2 center, double radius, double from_angle, double to_angle,
                   const Color& color, double width) {
    double span = to_angle - from_angle;
    // A full turn gets 48 segments and shorter arcs a share, but at least 8: a half turn gets 24,
    // so 25 points, and a tenth of a turn gets 8 instead of 5. The absolute value lets an arc run
    // backwards.
    int segments =
        std::max(8, static_cast<int>(std::ceil(std::fabs(span) / (2 * std::numbers::pi) * 48)));
    std::vector<Vector2> pts;
    pts.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        double a = from_angle + span * i / segments;
        pts.push_back(center + Vector2::from_angle(a) * radius);
    }
    polyline(pts, color, width);
}

void DrawList::texture(const std::shared_ptr<Texture>& tex, Vector2 position,
                       const Color& modulate) {
    if (!tex) return;
    texture_rect(tex, Rect2(position, tex->size()), modulate);
}

void DrawList::texture_rect(const std::shared_ptr<Texture>& tex, const Rect2& r,
                            const Color& modulate) {
    if (!tex) return;
    texture_region(tex, r, Rect2({}, tex->size()), modulate);
}

void DrawList::texture_region(const std::shared_ptr<Texture>& tex, const Rect2& r,
                              const Rect2& region, const Color& modulate) {
    if (!tex) return;
    DrawCommand& c = push(DrawCommand::Type::TEXTURE, modulate);
    c.rect = r;
    c.source = region;
    // The command shares ownership, so the texture lives at least as long as the recording.
    c.texture = tex;
}

}  // namespace engine
