#pragma once

#include <memory>
#include <string>

#include "engine/math/vector2.h"
#include "engine/ui/texture_button.h"
#include "game/singletons/shipped_sounds.h"

namespace engine {
class Material;
class Timer;
}  // namespace engine

namespace game {

// The base of the game's picture buttons: the press lock of `on_pressed` (it clears `active`
// for PRESS_LOCK seconds), `disable` and `activate`. A `disable` during the lock keeps the
// button inactive.
class MyTextureButtonParent : public engine::TextureButton {
public:
    static constexpr double PRESS_LOCK = 0.05;

    explicit MyTextureButtonParent(std::string name = "MyTextureButton");

    std::string focus_entered_sound{shipped_sounds::BUTTON_FOCUS};
    std::string pressed_sound{shipped_sounds::BUTTON_PRESS};
    double pitch_variation = 0.2;
    bool active = true;  // whether the button reacts to its own hooks

    virtual void on_pressed();
    void on_mouse_entered();
    void disable();
    void activate();

    bool is_delay_active() const { return is_delay_active_; }

protected:
    void _enter_tree() override;

private:
    void on_delay_timeout();

    engine::Timer* delay_timer_ = nullptr;
    bool is_delay_active_ = false;
    bool timer_made_ = false;
};

// A picture button with the press scale and sound, a grey look while disabled (on its picture
// children too) and a shine that sweeps across it every SHINY_PAUSE + SHINY_SWEEP seconds once
// shown; a button with a child named "Tween" shines from its first redraw.
class MyTextureButton : public MyTextureButtonParent {
public:
    static constexpr double PRESS_SCALE = 0.9;
    static constexpr double SHINY_PAUSE = 2.0;
    static constexpr double SHINY_SWEEP = 1.0;

    explicit MyTextureButton(std::string name = "MyTextureButton");

    void on_button_down();
    void on_button_up();
    void show_shiny();
    // Sets the disabled state and its look at once.
    void set_disabled(bool disabled);
    void show_is_disabled();

    bool is_show_shiny() const { return is_show_shiny_; }
    const std::shared_ptr<engine::Material>& gray_material() const { return gray_material_; }
    const std::shared_ptr<engine::Material>& shiny_material() const { return shiny_; }

protected:
    void _enter_tree() override;
    void _process(double delta) override;
    void _draw(engine::DrawList& draw) override;

private:
    // Each button has its own two looks: the shine's offset is its own sweep.
    std::shared_ptr<engine::Material> gray_material_;
    std::shared_ptr<engine::Material> shiny_;
    engine::Node* tween_ = nullptr;
    bool is_show_shiny_ = false;
    double shiny_interval_ = SHINY_PAUSE;
    double shiny_delta_ = 0;
    engine::Vector2 init_scale_{1, 1};
    engine::Vector2 init_pivot_offset_;
    bool excute_ready_ = false;
};

}  // namespace game
