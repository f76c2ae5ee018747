#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/math/transform2d.h"
#include "engine/math/vector2.h"

namespace engine {

class Texture;

// One recorded drawing operation, in the coordinates of the item that recorded it (after the
// item's draw transform). Points of lines and polygons live in the list's point pool.
struct DrawCommand {
    enum class Type : uint8_t { RECT, LINE, POLYLINE, POLYGON, CIRCLE, TEXTURE };

    Type type = Type::RECT;
    Transform2D transform;  // the draw transform in force when it was recorded
    Color color = colors::WHITE;
    Rect2 rect;           // RECT: the rectangle; TEXTURE: where the picture goes
    Rect2 source;         // TEXTURE: the region of the picture, in its pixels
    Vector2 center;       // CIRCLE
    double radius = 0.0;  // CIRCLE
    double width = 1.0;   // outlines and lines
    bool filled = true;   // RECT
    uint32_t first_point = 0;
    uint32_t point_count = 0;
    uint32_t first_color = 0;  // POLYGON with one colour per point; count = point_count
    bool per_point_colors = false;
    std::shared_ptr<Texture> texture;
};

// The canvas API: what a canvas item records in its `_draw` hook. Everything is in the item's
// own coordinates, drawn with the item's global transform and modulate; the list is kept and
// drawn every frame until the item asks for a redraw. A negative rectangle size mirrors.
class DrawList {
public:
    void clear();
    bool empty() const { return commands_.empty(); }

    // Later commands are drawn through this transform (position, then rotation, then scale).
    void set_transform(Vector2 position, double rotation = 0.0, Vector2 scale = {1, 1});
    void set_transform(const Transform2D& transform) { transform_ = transform; }

    // An outline is drawn `width` units wide, inside the rectangle.
    void rect(const Rect2& rect, const Color& color, bool filled = true, double width = 1.0);
    void line(Vector2 from, Vector2 to, const Color& color, double width = 1.0);
    void polyline(std::span<const Vector2> points, const Color& color, double width = 1.0,
                  bool closed = false);
    // A simple polygon (convex or not), in one colour or with a colour per point.
    void polygon(std::span<const Vector2> points, const Color& color);
    void polygon(std::span<const Vector2> points, std::span<const Color> colors);
    void circle(Vector2 center, double radius, const Color& color);
    // A ring of `width` along the circle.
    void arc(Vector2 center, double radius, double from_angle, double to_angle, const Color& color,
             double width = 1.0);
    // The whole picture with its top-left corner at `position`, at its own size.
    void texture(const std::shared_ptr<Texture>& texture, Vector2 position,
                 const Color& modulate = colors::WHITE);
    void texture_rect(const std::shared_ptr<Texture>& texture, const Rect2& rect,
                      const Color& modulate = colors::WHITE);
    // `region` of the picture (in its pixels) stretched over `rect`.
    void texture_region(const std::shared_ptr<Texture>& texture, const Rect2& rect,
                        const Rect2& region, const Color& modulate = colors::WHITE);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Vector2>& points() const { return points_; }
    const std::vector<Color>& colors() const { return colors_; }

private:
    DrawCommand& push(DrawCommand::Type type, const Color& color);
    uint32_t add_points(std::span<const Vector2> points);

    std::vector<DrawCommand> commands_;
    std::vector<Vector2> points_;
    std::vector<Color> colors_;
    Transform2D transform_;
};

}  // namespace engine
