#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {

// A dimming rectangle with a rectangular hole in it, to point at one control (the tutorial's
// focus). The hole is given as fractions of the rectangle's size: `cull_uv_position` its
// top-left corner, `cull_uv_size` its size. The pointer is stopped on the dimmed part and goes
// through the hole to what lies under it.
class DimRect : public Control {
public:
    explicit DimRect(std::string name = "DimRect", const Color& color = Color(0, 0, 0, 0.7));

    const Color& get_color() const { return color_; }
    void set_color(const Color& color);
    Vector2 get_cull_uv_position() const { return cull_position_; }
    void set_cull_uv_position(Vector2 position);
    Vector2 get_cull_uv_size() const { return cull_size_; }
    void set_cull_uv_size(Vector2 size);
    // The hole in the control's coordinates.
    Rect2 get_hole() const;
    // Puts the hole over `rect`, given in the control's coordinates.
    void set_hole(const Rect2& rect);

    bool has_point(Vector2 point) const override;

protected:
    void _draw(DrawList& draw) override;

private:
    Color color_;
    Vector2 cull_position_;
    Vector2 cull_size_;
};

}  // namespace engine
