/*
 * Adds a press lock, press feedback, a grey look and a moving shine to picture buttons. The lock
 * works through `active` and `is_delay_active_` and leaves the engine's disabled state alone, so a
 * press does not turn the button grey. The look is chosen in `show_is_disabled`, which runs on
 * `set_disabled` and again before each draw, while `_process` moves the shine.
 */
#include "game/ui/menus/global/my_texture_button.h"

#include <memory>

#include "engine/core/timer.h"
#include "engine/render/material.h"
#include "engine/ui/texture_rect.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/ui/menus/global/ui_sound.h"

namespace game {

MyTextureButtonParent::MyTextureButtonParent(std::string name)
    : engine::TextureButton(std::move(name)) {}

void MyTextureButtonParent::_enter_tree() {
    if (timer_made_) return;
    timer_made_ = true;
    delay_timer_ = add_child(std::make_unique<engine::Timer>("DelayTimer"));
    delay_timer_->one_shot = true;
    delay_timer_->wait_time = PRESS_LOCK;
    delay_timer_->timeout.connect(this, &MyTextureButtonParent::on_delay_timeout);
}

void MyTextureButtonParent::on_pressed() {
    // After an `activate` during the lock `active` is true again, but `is_delay_active_` still
    // holds presses off until the timeout.
    if (!active || is_delay_active_) return;
    if (delay_timer_ && is_inside_tree()) delay_timer_->start();
    active = false;
    is_delay_active_ = true;
}

void MyTextureButtonParent::on_mouse_entered() {
    if (!active) return;
    if (get_focus_mode() == engine::FocusMode::NONE) set_focus_mode(engine::FocusMode::NAVIGATION);
    grab_focus();
}

void MyTextureButtonParent::disable() {
    // The engine's setter changes no material; the grey look follows when `_draw` calls
    // `show_is_disabled`.
    engine::TextureButton::set_disabled(true);
    set_focus_mode(engine::FocusMode::NONE);
    active = false;
    is_delay_active_ = false;
}

void MyTextureButtonParent::activate() {
    engine::TextureButton::set_disabled(false);
    set_focus_mode(engine::FocusMode::NAVIGATION);
    active = true;
}

void MyTextureButtonParent::on_delay_timeout() {
    if (!is_delay_active_) return;
    active = true;
    is_delay_active_ = false;
}

MyTextureButton::MyTextureButton(std::string name)
    : MyTextureButtonParent(std::move(name)),
      gray_material_(std::make_shared<engine::Material>()),
      shiny_(std::make_shared<engine::Material>()) {
    gray_material_->set_param("grayscale", 1.0);
    shiny_->set_param("effect_offset", -0.7);
}

void MyTextureButton::_enter_tree() {
    MyTextureButtonParent::_enter_tree();
    if (excute_ready_) return;
    excute_ready_ = true;
    button_down.connect(this, &MyTextureButton::on_button_down);
    button_up.connect(this, &MyTextureButton::on_button_up);
    mouse_exited.connect(this, &MyTextureButton::on_button_up);
    pressed.connect(this, &MyTextureButton::on_pressed);
    init_scale_ = get_scale();
    init_pivot_offset_ = get_pivot_offset();
    // Looked up on the first tree entry only, so a "Tween" child added later does not start the
    // shine.
    tween_ = find_child("Tween", false);
    set_process(true);
}

void MyTextureButton::on_button_down() {
    if (is_disabled()) return;
    set_pivot_offset(get_size() / 2);
    if (auto* tweens = service<TweenManager>(*this))
        tweens->do_button_down(this, init_scale_ * PRESS_SCALE);
    play_ui_sound(*this, pressed_sound, 0, pitch_variation, true);
}

void MyTextureButton::on_button_up() {
    set_scale(init_scale_);
    set_pivot_offset(init_pivot_offset_);
}

// Nothing in the class clears the flag, so a button that was disabled shines again once enabled.
void MyTextureButton::show_shiny() {
    set_material(shiny_);
    is_show_shiny_ = true;
}

void MyTextureButton::set_disabled(bool disabled) {
    engine::TextureButton::set_disabled(disabled);
    show_is_disabled();
}

void MyTextureButton::show_is_disabled() {
    const bool disabled = is_disabled();
    // Grey wins over the shine. Just the direct children are visited below, and enabling clears
    // their material, including one set elsewhere.
    set_material(disabled ? gray_material_ : (is_show_shiny_ ? shiny_ : nullptr));
    for (size_t i = 0; i < get_child_count(); ++i) {
        if (auto* picture = dynamic_cast<engine::TextureRect*>(get_child(i)))
            picture->set_material(disabled ? gray_material_ : nullptr);
    }
}

void MyTextureButton::_process(double delta) {
    if (!is_show_shiny_ || is_disabled()) return;
    // Starts at SHINY_PAUSE, so the first sweep comes two seconds after the shine is shown.
    // Disabling the button holds both counters where they are.
    if (shiny_interval_ > 0) {
        shiny_interval_ -= delta;
        return;
    }
    if (shiny_delta_ >= SHINY_SWEEP) {
        shiny_delta_ = 0;
        shiny_interval_ = SHINY_PAUSE;
        return;
    }
    shiny_delta_ += delta;
    // Over one second the offset runs from -0.7 to about 0.7: at 0.5 seconds it is -0.7 + 0.5 *
    // 1.4 = 0.
    shiny_->set_param("effect_offset", -0.7 + shiny_delta_ * 1.4);
}

void MyTextureButton::_draw(engine::DrawList& draw) {
    if (tween_ && !is_disabled()) show_shiny();
    // Has to precede the base draw, so that the material matches the current state when the button
    // is drawn.
    show_is_disabled();
    engine::TextureButton::_draw(draw);
}

}  // namespace game
