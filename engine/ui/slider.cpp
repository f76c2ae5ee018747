/*
 * Converts pointer positions into values and the value back into a grabber position. value_at and
 * _draw must share one geometry: the grabber's centre travels from half its size inside one end to
 * half its size inside the other. A left press starts a drag and sets the value at once, motion
 * keeps setting it, and release or cancellation ends it with drag_ended.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/style_box.h"

namespace engine {

Slider::Slider(std::string name, bool vertical) : Range(std::move(name)), vertical_(vertical) {
    set_theme_types({"Slider"});
    set_focus_mode(FocusMode::ALL);
}

// Measured along the track: the icon's extent on that axis, or the circle's diameter without an
// icon.
double Slider::grabber_size() const {
    auto icon = get_theme_icon("grabber");
    if (icon) return vertical_ ? icon->height() : icon->width();
    return 2 * get_theme_constant("grabber_radius");
}

Vector2 Slider::_get_minimum_size() const {
    auto track = get_theme_stylebox("slider");
    Vector2 t = track ? track->get_minimum_size() : Vector2{};
    const double g = grabber_size();
    return vertical_ ? Vector2{std::max(t.x, g), 2 * g} : Vector2{2 * g, std::max(t.y, g)};
}

// At 220 wide with a grabber of 20 and a range of 0 to 100, x = 60 gives (60 - 10) / 200 = 0.25,
// so 25. Vertical ratios are flipped because y grows downwards. With no room to travel the present
// value is returned, which also avoids dividing by zero.
double Slider::value_at(Vector2 point) const {
    const double g = grabber_size();
    const double length = (vertical_ ? get_size().y : get_size().x) - g;
    if (length <= 0) return get_value();
    double ratio = ((vertical_ ? point.y : point.x) - g / 2) / length;
    if (vertical_) ratio = 1 - ratio;
    return get_min() + std::clamp(ratio, 0.0, 1.0) * (get_max() - get_min());
}

void Slider::_gui_input(InputEvent& event) {
    if (!editable_) return;
    if (const auto* mb = event.as<MouseButtonEvent>()) {
        if (mb->button != MouseButton::LEFT) return;
        event.set_handled();
        if (mb->pressed) {
            dragging_ = true;
            // Stored before the press moves the value, so a single click that changes it reports
            // true in drag_ended.
            drag_start_value_ = get_value();
            drag_started.emit();
            set_value(value_at(mb->position));
        } else if (dragging_) {
            dragging_ = false;
            drag_ended.emit(get_value() != drag_start_value_);
        }
        return;
    }
    if (const auto* mm = event.as<MouseMotionEvent>()) {
        if (!dragging_) return;
        event.set_handled();
        set_value(value_at(mm->position));
        return;
    }
    // Without a step, a range of 0 to 100 moves by 5.
    const double step = get_step() > 0 ? get_step() : (get_max() - get_min()) / 20;
    const char* less = vertical_ ? "ui_down" : "ui_left";
    const char* more = vertical_ ? "ui_up" : "ui_right";
    if (event.is_action_pressed(less, true)) {
        set_value(get_value() - step);
        event.set_handled();
    } else if (event.is_action_pressed(more, true)) {
        set_value(get_value() + step);
        event.set_handled();
    }
}

// The value reached so far is kept, and drag_ended still fires so that listeners see each started
// drag finish.
void Slider::_pointer_cancelled() {
    if (!dragging_) return;
    dragging_ = false;
    drag_ended.emit(get_value() != drag_start_value_);
}

void Slider::_draw(DrawList& draw) {
    const Vector2 size = get_size();
    const double g = grabber_size();
    const double ratio = get_as_ratio();
    auto track = get_theme_stylebox("slider");
    const double thick =
        track ? (vertical_ ? track->get_minimum_size().x : track->get_minimum_size().y) : 0;
    Rect2 bar = vertical_ ? Rect2(std::floor((size.x - thick) / 2), g / 2, thick, size.y - g)
                          : Rect2(g / 2, std::floor((size.y - thick) / 2), size.x - g, thick);
    if (track) track->draw(draw, bar);
    // The grabber's centre, the inverse of value_at: a vertical slider 220 high with a grabber of
    // 20 puts ratio 0.25 at 200 * 0.75 + 10 = 160.
    const double at =
        (vertical_ ? size.y - g : size.x - g) * (vertical_ ? 1 - ratio : ratio) + g / 2;
    if (auto area = get_theme_stylebox("grabber_area")) {
        // The filled part runs from the low end to the grabber's centre, so the vertical one
        // starts at the grabber and reaches down to the bar's bottom.
        Rect2 part = vertical_
                         ? Rect2(bar.position.x, at, bar.size.x, bar.end().y - at)
                         : Rect2(bar.position.x, bar.position.y, at - bar.position.x, bar.size.y);
        if (part.size.x > 0 && part.size.y > 0) area->draw(draw, part);
    }
    const Vector2 center = vertical_ ? Vector2{size.x / 2, at} : Vector2{at, size.y / 2};
    if (auto icon = get_theme_icon("grabber")) {
        draw.texture(icon, center - icon->size() * 0.5);
    } else {
        draw.circle(center, g / 2,
                    get_theme_color(has_focus() ? "grabber_color_focus" : "grabber_color"));
    }
}

}  // namespace engine
