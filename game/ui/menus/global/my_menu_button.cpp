/*
 * Gives a button its press feedback and a short lock after each press. The first tree entry wires
 * the signals, records the resting scale and pivot and makes the timer; `on_pressed` then disables
 * the button and `on_delay_timeout` enables it again.
 */
#include "game/ui/menus/global/my_menu_button.h"

#include <memory>

#include "engine/core/timer.h"
#include "game/singletons/service_access.h"
#include "game/singletons/tween_manager.h"
#include "game/ui/menus/global/ui_sound.h"

namespace game {

MyMenuButtonParent::MyMenuButtonParent(std::string name, std::string text)
    : engine::Button(std::move(name), std::move(text)) {}

void MyMenuButtonParent::_enter_tree() {
    engine::Button::_enter_tree();
    // A button can enter the tree again; without this guard it would gain a second timer and
    // second connections.
    if (excute_ready_) return;
    excute_ready_ = true;
    button_down.connect(this, &MyMenuButtonParent::on_button_down);
    button_up.connect(this, &MyMenuButtonParent::on_button_up);
    mouse_exited.connect(this, &MyMenuButtonParent::on_button_up);
    init_scale_ = get_scale();
    init_pivot_offset_ = get_pivot_offset();
    delay_timer_ = add_child(std::make_unique<engine::Timer>("DelayTimer"));
    delay_timer_->one_shot = true;
    delay_timer_->wait_time = PRESS_LOCK;
    delay_timer_->timeout.connect(this, &MyMenuButtonParent::on_delay_timeout);
}

void MyMenuButtonParent::on_button_down() {
    if (is_disabled()) return;
    // Shrinks towards the middle: a 200 by 80 button gets the pivot (100, 40). The target comes
    // from `init_scale_`, so quick presses don't compound.
    set_pivot_offset(get_size() / 2);
    if (auto* tweens = service<TweenManager>(*this))
        tweens->do_button_down(this, init_scale_ * PRESS_SCALE);
    play_ui_sound(*this, pressed_sound, 0, pitch_variation, true);
}

// Has no disabled check, so a button disabled in mid-press still gets its scale and pivot back.
void MyMenuButtonParent::on_button_up() {
    set_scale(init_scale_);
    set_pivot_offset(init_pivot_offset_);
}

void MyMenuButtonParent::on_focus_entered() {
    if (active) play_ui_sound(*this, focus_entered_sound, 0, pitch_variation);
}

void MyMenuButtonParent::on_pressed() {
    if (!active) return;
    if (delay_timer_) delay_timer_->start();
    set_disabled(true);
    is_delay_active_ = true;
}

void MyMenuButtonParent::on_mouse_entered() {
    if (!active) return;
    if (get_focus_mode() == engine::FocusMode::NONE) set_focus_mode(engine::FocusMode::NAVIGATION);
    grab_focus();
    play_ui_sound(*this, focus_entered_sound, 0, pitch_variation);
}

void MyMenuButtonParent::disable() {
    set_disabled(true);
    set_focus_mode(engine::FocusMode::NONE);
    active = false;
    // Cancels the lock: a timeout still pending then returns early and leaves the button disabled.
    is_delay_active_ = false;
}

void MyMenuButtonParent::activate() {
    set_disabled(false);
    set_focus_mode(engine::FocusMode::NAVIGATION);
    active = true;
}

void MyMenuButtonParent::on_delay_timeout() {
    if (!is_delay_active_) return;
    set_disabled(false);
    is_delay_active_ = false;
}

MyMenuButton::MyMenuButton(std::string name, std::string text)
    : MyMenuButtonParent(std::move(name), std::move(text)) {
    // `on_pressed` is virtual, so this one connection also reaches an override such as
    // `PricedButton`'s.
    pressed.connect(this, &MyMenuButton::on_pressed);
}

}  // namespace game
