/*
 * Computes the margins around a control's content and draws its box, either as flat shapes or as a
 * nine-patch picture. The base class resolves each margin through own_margin, so a subclass's
 * border or picture margin also shapes the minimum size and content rectangle until a margin is
 * set. Setters store the value and then emit changed, so listeners already read the new state.
 * Arrays of four are indexed by Side: left, top, right, bottom.
 */
#include "engine/ui/style_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The outline of a rectangle with rounded corners, clockwise from the top-left arc.
std::vector<Vector2> rounded_rect(const Rect2& r, double radius) {
    // Beyond half the shorter side, opposite arcs would overlap.
    radius = std::clamp(radius, 0.0, std::min(r.size.x, r.size.y) / 2);
    std::vector<Vector2> pts;
    if (radius <= 0) {
        pts = {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}};
        return pts;
    }
    // About one segment per 3 units of radius, within limits: radius 8 gives 3, 20 gives 6 and 60
    // gives 12.
    const int steps = std::clamp(static_cast<int>(radius / 3), 3, 12);
    const Vector2 centers[4] = {r.position + Vector2{radius, radius},
                                {r.end().x - radius, r.position.y + radius},
                                r.end() - Vector2{radius, radius},
                                {r.position.x + radius, r.end().y - radius}};
    for (int c = 0; c < 4; ++c) {
        // Each arc starts a quarter turn after the previous one, so the centres must stay in this
        // clockwise order. Both ends of an arc are included, and the straight sides come from
        // joining one arc's last point to the next one's first.
        double start = std::numbers::pi * (1.0 + 0.5 * c);
        for (int i = 0; i <= steps; ++i) {
            double a = start + std::numbers::pi / 2 * i / steps;
            pts.push_back(centers[c] + Vector2::from_angle(a) * radius);
        }
    }
    return pts;
}

}  // namespace

// Zero is a real setting and only a negative value means unset: with a border of 2, a margin of 0
// gives 0 while -1 gives 2.
double StyleBox::get_content_margin(Side side) const {
    double m = margins_[static_cast<int>(side)];
    return m >= 0 ? m : own_margin(side);
}

void StyleBox::set_content_margin(Side side, double margin) {
    margins_[static_cast<int>(side)] = margin;
    emit_changed();
}

void StyleBox::set_content_margin_all(double margin) {
    for (double& m : margins_) m = margin;
    emit_changed();
}

Vector2 StyleBox::get_minimum_size() const {
    return {get_content_margin(Side::LEFT) + get_content_margin(Side::RIGHT),
            get_content_margin(Side::TOP) + get_content_margin(Side::BOTTOM)};
}

Rect2 StyleBox::get_content_rect(const Rect2& rect) const {
    Vector2 tl{get_content_margin(Side::LEFT), get_content_margin(Side::TOP)};
    Vector2 size = rect.size - get_minimum_size();
    // Margins wider than the box leave an empty size, not a negative one: 8 on both sides of a box
    // 10 wide gives width 0.
    return {rect.position + tl, {std::max(size.x, 0.0), std::max(size.y, 0.0)}};
}

void StyleBoxFlat::set_bg_color(const Color& color) {
    bg_color_ = color;
    emit_changed();
}

void StyleBoxFlat::set_border_color(const Color& color) {
    border_color_ = color;
    emit_changed();
}

// The width also serves as own_margin, so changing it moves the content wherever no content margin
// is set.
void StyleBoxFlat::set_border_width(Side side, double width) {
    border_[static_cast<int>(side)] = std::max(width, 0.0);
    emit_changed();
}

void StyleBoxFlat::set_border_width_all(double width) {
    for (double& b : border_) b = std::max(width, 0.0);
    emit_changed();
}

void StyleBoxFlat::set_corner_radius(double radius) {
    radius_ = std::max(radius, 0.0);
    emit_changed();
}

void StyleBoxFlat::set_draw_center(bool draw_center) {
    draw_center_ = draw_center;
    emit_changed();
}

void StyleBoxFlat::draw(DrawList& draw, const Rect2& rect) const {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    const double l = border_[0], t = border_[1], r = border_[2], b = border_[3];
    const bool bordered = l + t + r + b > 0 && border_color_.a > 0;
    Rect2 inner(rect.position + Vector2{l, t}, rect.size - Vector2{l + r, t + b});
    // With square corners the centre is filled only inside the border, so a translucent border
    // does not blend with the background colour.
    if (radius_ <= 0) {
        if (draw_center_ && bg_color_.a > 0 && inner.size.x > 0 && inner.size.y > 0)
            draw.rect(inner, bg_color_);
        if (bordered) {
            // The top and bottom strips span the full width and the side strips fit between them.
            // Each corner is thus painted once, which matters when the border is translucent.
            draw.rect({rect.position, {rect.size.x, t}}, border_color_);
            draw.rect({{rect.position.x, rect.end().y - b}, {rect.size.x, b}}, border_color_);
            draw.rect({{rect.position.x, rect.position.y + t}, {l, rect.size.y - t - b}},
                      border_color_);
            draw.rect({{rect.end().x - r, rect.position.y + t}, {r, rect.size.y - t - b}},
                      border_color_);
        }
        return;
    }
    // A rounded border is a single stroke, so the widest side sets its width all round: 1, 1, 1
    // and 3 draw as 3.
    const double width = std::max({l, t, r, b});
    if (draw_center_ && bg_color_.a > 0) {
        // The fill stops at the middle of the border's stroke, which is drawn over its edge
        // afterwards, so no gap shows between them.
        std::vector<Vector2> fill = rounded_rect(bordered ? rect.grow(-width / 2) : rect,
                                                 radius_ - (bordered ? width / 2 : 0));
        draw.polygon(fill, bg_color_);
    }
    if (bordered) {
        // The path is inset by half the width so that a stroke centred on it ends at the
        // rectangle's edge. With radius 10 and width 4, the path has radius 8 and the outer edge
        // 10.
        std::vector<Vector2> ring = rounded_rect(rect.grow(-width / 2), radius_ - width / 2);
        draw.polyline(ring, border_color_, width, true);
    }
}

void StyleBoxTexture::set_texture(std::shared_ptr<Texture> texture) {
    patch_.texture = std::move(texture);
    emit_changed();
}

// Besides cutting the picture, this margin is what own_margin reports for the content.
void StyleBoxTexture::set_texture_margin(Side side, double margin) {
    patch_.margins[static_cast<int>(side)] = std::max(margin, 0.0);
    emit_changed();
}

void StyleBoxTexture::set_texture_margin_all(double margin) {
    for (double& m : patch_.margins) m = std::max(margin, 0.0);
    emit_changed();
}

void StyleBoxTexture::set_region(const Rect2& region) {
    patch_.region = region;
    emit_changed();
}

void StyleBoxTexture::set_draw_center(bool draw_center) {
    patch_.draw_center = draw_center;
    emit_changed();
}

void StyleBoxTexture::set_axis_stretch(AxisStretch h, AxisStretch v) {
    patch_.h_stretch = h;
    patch_.v_stretch = v;
    emit_changed();
}

void StyleBoxTexture::set_modulate(const Color& color) {
    modulate_ = color;
    emit_changed();
}

// Everything but the tint lives in patch_, so the setters above take effect at the next draw
// without further work.
void StyleBoxTexture::draw(DrawList& draw, const Rect2& rect) const {
    patch_.draw(draw, rect, modulate_);
}

}  // namespace engine
