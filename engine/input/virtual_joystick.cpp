/*
 * Turns one finger, or the left mouse button, into the strengths of four actions, and draws the
 * stick. `_input` maps screen positions into the node's own space and drives `begin`, `move` and
 * `end`; the last two update the output and hand it to `apply_output`. While `held_` is set,
 * `finger_` names the pointer that owns the stick, and other pointers are ignored until it lets
 * go.
 */
#include "engine/input/virtual_joystick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/input.h"
#include "engine/input/input_event.h"

namespace engine {

// The stick presses actions under a source number of its own, so letting go of it does not release
// an action that a key still holds.
VirtualJoystick::VirtualJoystick(std::string name)
    : Node2D(std::move(name)), source_(Input::new_source()) {
    set_process_input(true);
}

Vector2 VirtualJoystick::output_for(Vector2 offset, double dead, double clamp) {
    double length = offset.length();
    // The separate zero test protects the division below when the dead zone is negative.
    if (length <= dead || length == 0.0) return {};
    // Strength grows from 0 at the dead zone to 1 at the clamp distance. With dead 10 and clamp
    // 60, an offset of (35, 0) gives 25 / 50, so the output is (0.5, 0). If clamp is not beyond
    // dead, anything past the dead zone is full strength.
    double strength = clamp > dead ? std::min(1.0, (length - dead) / (clamp - dead)) : 1.0;
    return offset / length * strength;
}

void VirtualJoystick::set_enabled(bool enabled) {
    enabled_ = enabled;
    // A held stick must be ended here, since `_input` ignores events while disabled and would miss
    // the release.
    if (!enabled && held_) end();
}

bool VirtualJoystick::starts_here(Vector2 local) const {
    if (mode == Mode::FIXED) return local.distance_to({base_radius, base_radius}) <= base_radius;
    // A touch area without a positive width and height counts as unset, and the node's whole size
    // is used.
    Rect2 area =
        touch_area.size.x > 0 && touch_area.size.y > 0 ? touch_area : Rect2({}, get_size());
    return area.has_point(local);
}

void VirtualJoystick::_input(InputEvent& event) {
    if (!enabled_ || !is_inside_tree()) return;
    const Transform2D to_local = get_screen_transform().affine_inverse();
    if (const auto* t = event.as<TouchEvent>()) {
        if (t->pressed && !held_ && starts_here(to_local.xform(t->position))) {
            begin(t->index, to_local.xform(t->position));
        } else if (!t->pressed && held_ && t->index == finger_) {
            end();
        }
    } else if (const auto* d = event.as<DragEvent>()) {
        if (held_ && d->index == finger_) move(to_local.xform(d->position));
    } else if (const auto* m = event.as<MouseButtonEvent>()) {
        // Emulated mouse events repeat a touch that the branches above already deal with, so
        // taking them would count one finger twice.
        if (m->emulated || m->button != MouseButton::LEFT) return;
        if (m->pressed && !held_ && starts_here(to_local.xform(m->position))) {
            begin(MOUSE, to_local.xform(m->position));
        } else if (!m->pressed && held_ && finger_ == MOUSE) {
            end();
        }
    } else if (const auto* mm = event.as<MouseMotionEvent>()) {
        if (!mm->emulated && held_ && finger_ == MOUSE) move(to_local.xform(mm->position));
    }
}

void VirtualJoystick::begin(int finger, Vector2 local) {
    held_ = true;
    finger_ = finger;
    // A dynamic stick centres itself under the pointer, so its first offset is zero. In other
    // modes the centre is that of the base, and a press away from it can give output at once.
    center_ = mode == Mode::DYNAMIC ? local : Vector2{base_radius, base_radius};
    pressed.emit();
    move(local);
}

void VirtualJoystick::move(Vector2 local) {
    Vector2 offset = local - center_;
    // The output and the drawn knob are limited separately: the knob follows the pointer even
    // inside the dead zone, but goes no farther than the clamp distance.
    output_ = output_for(offset, dead_zone, clamp_zone);
    tip_ = offset.limit_length(clamp_zone);
    apply_output();
    queue_redraw();
}

// The output is cleared before `apply_output`, which then finds four zero strengths and releases
// the actions. `released` comes last, so its listeners see the stick already at rest.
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
    // Splits the output into left, right, up and down, with y growing downwards: (-0.6, 0.3)
    // becomes 0.6, 0, 0, 0.3. `actions` must be in the same order.
    const double strengths[4] = {std::max(0.0, -output_.x), std::max(0.0, output_.x),
                                 std::max(0.0, -output_.y), std::max(0.0, output_.y)};
    for (int i = 0; i < 4; ++i) {
        if (strengths[i] > 0.0) {
            input.action_press(actions[static_cast<size_t>(i)], strengths[i], source_);
        } else {
            // Zero directions are released on every update, so crossing the centre lets go of the
            // opposite action.
            input.action_release(actions[static_cast<size_t>(i)], source_);
        }
    }
}

void VirtualJoystick::_draw(DrawList& draw) {
    Vector2 center = held_ ? center_ : Vector2{base_radius, base_radius};
    draw_base(draw, center);
    draw_knob(draw, center + tip_);
}

void VirtualJoystick::draw_base(DrawList& draw, Vector2 center) const {
    constexpr double TURN = 2 * std::numbers::pi;
    // The rim scales with the base but is at least 4 wide: a radius of 150 gives 6, a radius of 50
    // gives 4.
    const double rim = std::max(4.0, base_radius * 0.04);
    draw.circle(center, base_radius, base_color);
    // The dark edge keeps the rim apart from a light ground, the light rim from a dark one.
    draw.arc(center, base_radius - rim * 0.5, 0, TURN, outline_color, rim);
    draw.arc(center, base_radius - rim * 1.5, 0, TURN, rim_color, rim);
    Color guide = rim_color;
    guide.a *= 0.3;
    draw.arc(center, clamp_zone, 0, TURN, guide, 2);
    // A small arrowhead inside the rim towards each of the four directions.
    Color mark = rim_color;
    mark.a *= 0.7;
    // The arrow tips sit inside both rim bands, with a small gap: at radius 150, 150 - 12 - 9 =
    // 129 from the centre.
    const double tip_at = base_radius - rim * 2 - base_radius * 0.06;
    const double size = base_radius * 0.09;
    for (Vector2 dir : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
        // The direction turned by a quarter, used to spread the two back corners of the arrowhead.
        const Vector2 side{-dir.y, dir.x};
        const Vector2 point = center + dir * tip_at;
        const Vector2 back = point - dir * size;
        const Vector2 arrow[3] = {point, back + side * size, back - side * size};
        draw.polygon(arrow, mark);
    }
}

void VirtualJoystick::draw_knob(DrawList& draw, Vector2 center) const {
    constexpr double TURN = 2 * std::numbers::pi;
    constexpr int SIDES = 48;
    const double r = base_radius * 0.4;
    const double edge = std::max(3.0, r * 0.08);
    Color shadow = outline_color;
    shadow.a *= 0.4;
    // Drawn from back to front: the shadow, shifted down a little, must come before the edge and
    // the knob that cover it.
    draw.circle(center + Vector2{0, r * 0.12}, r + edge, shadow);
    draw.circle(center, r + edge, outline_color);
    // Shaded top to bottom: the colour is linear in height, so any triangulation of the
    // outline gives an even gradient.
    const Color top = tip_color;
    const Color bottom = tip_color.lerp(outline_color, 0.45);
    Vector2 points[SIDES];
    Color colors[SIDES];
    for (int i = 0; i < SIDES; ++i) {
        const double angle = TURN * i / SIDES;
        points[i] = center + Vector2{std::cos(angle), std::sin(angle)} * r;
        // With y downwards the sine is -1 at the highest point and 1 at the lowest, so the blend
        // runs from 0 (`top`) to 1 (`bottom`).
        colors[i] = top.lerp(bottom, 0.5 + 0.5 * std::sin(angle));
    }
    draw.polygon(points, colors);
    draw.arc(center, r * 0.62, 0, TURN, accent_color, std::max(2.0, r * 0.07));
    Color shine = colors::WHITE;
    // The highlight takes its opacity from the knob's colour, so a translucent knob gets a fainter
    // one.
    shine.a = 0.6 * tip_color.a;
    draw.circle(center + Vector2{-r * 0.32, -r * 0.38}, r * 0.16, shine);
}

}  // namespace engine
