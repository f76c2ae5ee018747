#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene2d/node2d.h"

namespace engine {

// The on-screen joystick, for a canvas layer. Its box is `get_size()` with the base's centre in
// the middle; position it by its top-left corner. One finger owns it from the touch that starts
// inside it to that finger's release (a mouse, not emulated, counts as a finger on the
// desktop); other fingers pass by. While owned, the finger's offset from the centre gives the
// output: nothing within `dead_zone`, then growing to full length at `clamp_zone`, in the
// offset's direction. The output presses the four directional actions with its components as
// strengths and releases them when the finger lets go.
//
// FIXED: a touch must land on the base. DYNAMIC: a touch anywhere in `touch_area` moves the
// base under it, and the base goes back when the finger lets go. It works whether shown or
// not (showing it is the caller's business); `set_enabled(false)` switches it off.
class VirtualJoystick : public Node2D {
public:
    enum class Mode : uint8_t { FIXED, DYNAMIC };

    explicit VirtualJoystick(std::string name = "VirtualJoystick");

    Mode mode = Mode::FIXED;
    double base_radius = 150.0;
    double dead_zone = 20.0;
    double clamp_zone = 120.0;
    // DYNAMIC: where a touch can start, in the node's coordinates (empty: the joystick's box).
    Rect2 touch_area;
    // Left, right, up, down.
    std::array<std::string, 4> actions{"ui_left", "ui_right", "ui_up", "ui_down"};
    // The look, made to read on light and dark ground alike: a translucent dark base inside a
    // light rim with a dark edge, direction marks, a guide ring at the clamp zone; a knob with
    // a dark outline and a drop shadow, shaded from `tip_color` at the top to darker below,
    // with an accent ring.
    Color base_color = Color(0.06, 0.07, 0.10, 0.5);
    Color rim_color = Color(0.92, 0.95, 1.0, 0.85);
    Color tip_color = Color(0.97, 0.97, 0.99, 1.0);
    Color outline_color = Color(0.09, 0.10, 0.13, 0.9);
    Color accent_color = Color::from_rgba8(242, 166, 60);

    Vector2 get_size() const { return {2 * base_radius, 2 * base_radius}; }
    // The output, each component from -1 to 1 and the length at most 1.
    Vector2 get_output() const { return output_; }
    bool is_held() const { return held_; }
    void set_enabled(bool enabled);
    bool is_enabled() const { return enabled_; }

    // The output for an offset from the centre, with these zones.
    static Vector2 output_for(Vector2 offset, double dead_zone, double clamp_zone);

    Signal<> pressed;
    Signal<> released;

protected:
    void _input(InputEvent& event) final;
    void _draw(DrawList& draw) override;

private:
    static constexpr int MOUSE = -1000;  // the finger number of a real mouse

    bool starts_here(Vector2 local) const;
    void begin(int finger, Vector2 local);
    void move(Vector2 local);
    void end();
    void apply_output();
    void draw_base(DrawList& draw, Vector2 center) const;
    void draw_knob(DrawList& draw, Vector2 center) const;

    Vector2 center_;  // the base's centre, in the node's coordinates
    Vector2 tip_;
    Vector2 output_;
    uint64_t source_;
    int finger_ = 0;
    bool held_ = false;
    bool enabled_ = true;
};

}  // namespace engine
