#pragma once

#include "engine/math/color.h"
#include "engine/scene2d/node2d.h"

namespace engine {
class Sprite;
class VirtualJoystick;
}  // namespace engine
class SamplePanel;

// A scene of the engine's own pieces that the tests run whole: a robot on a gradient, driven by the
// movement actions (arrow keys, a gamepad, or the on-screen joystick, which rests dimmed low on
// the screen and comes under a finger on the lower half) while no control holds the focus,
// under a sample panel of the interface in the upper half.
class PlaceholderScene : public engine::Node2D {
public:
    static constexpr double SPEED = 600.0;  // units a second
    // Where the joystick's centre rests, up from the screen's bottom, and its tint there.
    static constexpr double JOYSTICK_REST_FROM_BOTTOM = 360.0;
    static constexpr engine::Color JOYSTICK_RESTING{1, 1, 1, 0.6};
    static constexpr const char* PATH = "placeholder";

    PlaceholderScene();
    engine::Sprite* robot() const { return robot_; }
    engine::VirtualJoystick* joystick() const { return joystick_; }
    SamplePanel* panel() const { return panel_; }

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    engine::Sprite* robot_ = nullptr;
    engine::VirtualJoystick* joystick_ = nullptr;
    SamplePanel* panel_ = nullptr;
};
