#include "engine/input/virtual_joystick.h"

#include <algorithm>
#include <numbers>

#include "engine/input/input.h"
#include "engine/input/input_event.h"

namespace engine {

VirtualJoystick::VirtualJoystick(std::string name)
    : Node2D(std::move(name)), source_(Input::new_source()) {
    set_process_input(true);
}

Vector2 VirtualJoystick::output_for(Vector2 offset, double dead, double clamp) {
    double length = offset.length();
    if (length <= dead || length == 0.0) return {};
    double strength = clamp > dead ? std::min(1.0, (length - dead) / (clamp - dead)) : 1.0;
    return offset / length * strength;
}

void VirtualJoystick::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && held_) end();
}

bool VirtualJoystick::starts_here(Vector2 local) const {
    if (mode == Mode::FIXED) return local.distance_to({base_radius, base_radius}) <= base_radius;
    Rect2 area =
        touch_area.size.x > 0 && touch_area.size.y > 0 ? touch_area : Rect2({}, get_size());
    return area.has_point(local);
}

void VirtualJoystick::_input(InputEvent& event) {
    if (!enabled_ || !is_inside_tree()) return;
    const Transform2D to_local = get_screen_transform().affine_inverse();
    if (const auto* t = event.as<TouchEvent>()) {
        if (t->pressed && !held_ && starts_here(to_local.xform(t->position)))
            begin(t->index, to_local.xform(t->position));
        else if (!t->pressed && held_ && t->index == finger_)
            end();
    } else if (const auto* d = event.as<DragEvent>()) {
        if (held_ && d->index == finger_) move(to_local.xform(d->position));
    } else if (const auto* m = event.as<MouseButtonEvent>()) {
        if (m->emulated || m->button != MouseButton::LEFT) return;
        if (m->pressed && !held_ && starts_here(to_local.xform(m->position)))
            begin(MOUSE, to_local.xform(m->position));
        else if (!m->pressed && held_ && finger_ == MOUSE)
            end();
    } else if (const auto* mm = event.as<MouseMotionEvent>()) {
        if (!mm->emulated && held_ && finger_ == MOUSE) move(to_local.xform(mm->position));
    }
}

void VirtualJoystick::begin(int finger, Vector2 local) {
    held_ = true;
    finger_ = finger;
    center_ = mode == Mode::DYNAMIC ? local : Vector2{base_radius, base_radius};
    pressed.emit();
    move(local);
}

void VirtualJoystick::move(Vector2 local) {
    Vector2 offset = local - center_;
    output_ = output_for(offset, dead_zone, clamp_zone);
    tip_ = offset.limit_length(clamp_zone);
    apply_output();
    queue_redraw();
}

void VirtualJoystick::end() {
    held_ = false;
    output_ = {};
    tip_ = {};
    center_ = {base_radius, base_radius};
    apply_output();
    queue_redraw();
    released.emit();
}

void VirtualJoystick::apply_output() {
    if (!is_inside_tree()) return;
    Input& input = require<Input>();
    const double strengths[4] = {std::max(0.0, -output_.x), std::max(0.0, output_.x),
                                 std::max(0.0, -output_.y), std::max(0.0, output_.y)};
    for (int i = 0; i < 4; ++i) {
        if (strengths[i] > 0.0) {
            input.action_press(actions[static_cast<size_t>(i)], strengths[i], source_);
        } else {
            input.action_release(actions[static_cast<size_t>(i)], source_);
        }
    }
}

void VirtualJoystick::_draw(DrawList& draw) {
    Vector2 center = held_ ? center_ : Vector2{base_radius, base_radius};
    draw.circle(center, base_radius, base_color);
    draw.arc(center, clamp_zone, 0, 2 * std::numbers::pi, tip_color, 4);
    draw.circle(center + tip_, base_radius * 0.4, tip_color);
}

}  // namespace engine
