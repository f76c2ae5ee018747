#include "support/placeholder_scene.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/virtual_joystick.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/gradient_texture.h"
#include "engine/scene2d/sprite.h"
#include "engine/ui/gui.h"
#include "support/sample_panel.h"

using namespace engine;

PlaceholderScene::PlaceholderScene() : Node2D("Placeholder") { set_physics_process(true); }

void PlaceholderScene::_ready() {
    const Vector2 screen = engine_of(*this).display().get_viewport_size();

    auto* back = add_child(std::make_unique<CanvasLayer>("Background", -1));
    auto* ground = back->add_new<Sprite>("Ground");
    ground->set_texture(GradientTexture::make(Color::from_rgba8(38, 34, 48),
                                              Color::from_rgba8(70, 58, 84), 4, 256));
    ground->set_centered(false);
    ground->set_scale({screen.x / 4, screen.y / 256});

    robot_ = add_new<Sprite>("Robot");
    robot_->set_texture(engine_of(*this).textures().load("res://sprites/robot.svg"));
    robot_->set_position(screen * 0.5);
    robot_->set_scale({2, 2});

    // The joystick rests dimmed low in the middle, showing where to steer; a finger anywhere on
    // the lower half brings it there, bright, until it lets go.
    auto* hud = add_child(std::make_unique<CanvasLayer>("Hud", 1));
    joystick_ = hud->add_new<VirtualJoystick>("Joystick");
    joystick_->mode = VirtualJoystick::Mode::DYNAMIC;
    joystick_->set_position(Vector2{screen.x / 2, screen.y - JOYSTICK_REST_FROM_BOTTOM} -
                            joystick_->get_size() / 2);
    joystick_->touch_area =
        Rect2(Vector2{0, screen.y / 2} - joystick_->get_position(), {screen.x, screen.y / 2});
    joystick_->set_modulate(JOYSTICK_RESTING);
    joystick_->pressed.connect(joystick_, [j = joystick_] { j->set_modulate(colors::WHITE); });
    joystick_->released.connect(joystick_, [j = joystick_] { j->set_modulate(JOYSTICK_RESTING); });

    auto* ui = add_child(std::make_unique<CanvasLayer>("Ui", 2));
    panel_ = ui->add_child(std::make_unique<SamplePanel>());
}

void PlaceholderScene::_physics_process(double delta) {
    // While a control holds the focus, the keys and the pad move it, not the robot.
    if (engine_of(*this).gui().get_focus_owner()) return;
    Vector2 direction = engine_of(*this)
                            .input()
                            .get_vector("ui_left", "ui_right", "ui_up", "ui_down")
                            .limit_length(1.0);
    const Vector2 screen = engine_of(*this).display().get_viewport_size();
    // The robot's picture around its position, scaled: it stops with its edge on the screen's.
    const Rect2 box = robot_->get_rect();
    const Vector2 low = -box.position * robot_->get_scale();
    const Vector2 high = screen - box.end() * robot_->get_scale();
    Vector2 p = robot_->get_position() + direction * (SPEED * delta);
    robot_->set_position({std::clamp(p.x, low.x, high.x), std::clamp(p.y, low.y, high.y)});
}
