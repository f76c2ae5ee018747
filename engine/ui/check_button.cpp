/*
 * Adds a check mark box to a toggle button by reserving room at its left. Button's measuring and
 * drawing call reserved_left and so move the text aside, and _draw then paints the icon or the
 * plain box in the space kept free.
 */
#include "engine/ui/check_button.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/style_box.h"

namespace engine {

CheckButton::CheckButton(std::string name, std::string text)
    : Button(std::move(name), std::move(text)) {
    set_theme_types({"CheckButton", "Button"});
    set_toggle_mode(true);
    set_flat(true);
    set_text_align(HAlign::LEFT);
}

double CheckButton::box_size() const {
    // The icon's width serves as the side of a square, also for the height; without an icon the
    // theme's constant decides.
    auto icon = get_theme_icon(is_pressed() ? "checked" : "unchecked");
    return icon ? icon->width() : get_theme_constant("check_size");
}

double CheckButton::reserved_left() const {
    return box_size() + (get_text().empty() ? 0 : get_theme_constant("h_separation"));
}

Vector2 CheckButton::_get_minimum_size() const {
    Vector2 m = Button::_get_minimum_size();
    auto style = get_theme_stylebox("normal");
    // Button measures the text's height only, so a box taller than the text raises the minimum
    // here.
    m.y = std::max(m.y, box_size() + (style ? style->get_minimum_size().y : 0));
    return m;
}

void CheckButton::_draw(DrawList& draw) {
    Button::_draw(draw);
    const double box = box_size();
    // content_rect already starts after the reserved room; taking that off again gives the style
    // box's inner left edge.
    const double left = content_rect().position.x - reserved_left();
    const Rect2 frame(left, std::floor((get_size().y - box) / 2), box, box);
    if (auto icon = get_theme_icon(is_pressed() ? "checked" : "unchecked")) {
        draw.texture_rect(icon, Rect2(frame.position, icon->size()));
        return;
    }
    draw.rect(frame, get_theme_color("check_box_color"));
    if (!is_pressed()) return;
    const Vector2 p = frame.position;
    const Vector2 tick[] = {p + Vector2{0.2 * box, 0.5 * box}, p + Vector2{0.42 * box, 0.72 * box},
                            p + Vector2{0.8 * box, 0.28 * box}};
    draw.polyline(tick, get_theme_color("check_color"), std::max(2.0, box / 8));
}

}  // namespace engine
