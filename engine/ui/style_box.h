#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/io/resource.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/ui/nine_patch.h"
#include "engine/ui/side.h"

namespace engine {

class DrawList;
class Texture;

// How a box of a control is drawn (a button's background, a panel), with the margins that keep
// its content in. Shared like any resource: a change emits `changed`, and the controls that
// drew it draw again.
class StyleBox : public Resource {
public:
    virtual void draw(DrawList& draw, const Rect2& rect) const = 0;

    // The space kept for the content on a side: as set, or the style's own (its border, its
    // picture's margin) while it is negative.
    double get_content_margin(Side side) const;
    void set_content_margin(Side side, double margin);
    void set_content_margin_all(double margin);
    // The margins of both sides added up.
    Vector2 get_minimum_size() const;
    // Where the content goes inside `rect`.
    Rect2 get_content_rect(const Rect2& rect) const;

    Signal<> changed;

protected:
    virtual double own_margin(Side /*side*/) const { return 0; }
    void emit_changed() { changed.emit(); }

private:
    double margins_[4] = {-1, -1, -1, -1};
};

// Draws nothing; only its margins count.
class StyleBoxEmpty : public StyleBox {
public:
    void draw(DrawList& /*draw*/, const Rect2& /*rect*/) const override {}
};

// A filled box with a border and rounded corners.
class StyleBoxFlat : public StyleBox {
public:
    const Color& get_bg_color() const { return bg_color_; }
    void set_bg_color(const Color& color);
    const Color& get_border_color() const { return border_color_; }
    void set_border_color(const Color& color);
    double get_border_width(Side side) const { return border_[static_cast<int>(side)]; }
    void set_border_width(Side side, double width);
    void set_border_width_all(double width);
    double get_corner_radius() const { return radius_; }
    void set_corner_radius(double radius);
    bool is_draw_center() const { return draw_center_; }
    void set_draw_center(bool draw_center);

    void draw(DrawList& draw, const Rect2& rect) const override;

protected:
    double own_margin(Side side) const override { return border_[static_cast<int>(side)]; }

private:
    Color bg_color_ = Color(0.6, 0.6, 0.6);
    Color border_color_ = Color(0.8, 0.8, 0.8);
    double border_[4] = {0, 0, 0, 0};
    double radius_ = 0;
    bool draw_center_ = true;
};

// A picture drawn as a nine-patch; the picture can be swapped while the box is in use.
class StyleBoxTexture : public StyleBox {
public:
    const std::shared_ptr<Texture>& get_texture() const { return patch_.texture; }
    void set_texture(std::shared_ptr<Texture> texture);
    // The nine-patch margins, in the picture's pixels.
    double get_texture_margin(Side side) const { return patch_.margins[static_cast<int>(side)]; }
    void set_texture_margin(Side side, double margin);
    void set_texture_margin_all(double margin);
    void set_region(const Rect2& region);
    void set_draw_center(bool draw_center);
    void set_axis_stretch(AxisStretch h, AxisStretch v);
    const Color& get_modulate() const { return modulate_; }
    void set_modulate(const Color& color);

    void draw(DrawList& draw, const Rect2& rect) const override;

protected:
    double own_margin(Side side) const override { return patch_.margins[static_cast<int>(side)]; }

private:
    NinePatch patch_;
    Color modulate_ = colors::WHITE;
};

}  // namespace engine
