/*
 * Switches the mouse pointer on and off by the kind of input that arrives, notes whether keys or a
 * gamepad came last, and repeats a held direction button as taps of its action. The repeat runs
 * through a one-shot timer: _process starts it while a direction is held, on_repeat sends the tap
 * when it runs out, and the next _process starts it again. A gamepad button event in between sets
 * released_, which cancels that tap. A gamepad disconnecting and the window losing focus both end
 * in the same lost_focus signal.
 */
#include "game/singletons/input_service.h"

#include <SDL_gamecontroller.h>

#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/display.h"

namespace game {

// on_repeat uses a position in this array as the index into DPAD_ACTIONS, so both must keep the
// same order: up, down, left, right.
const std::array<int, 4> InputService::DPAD_BUTTONS = {
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

InputService::InputService() : engine::Node("InputService") {
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void InputService::_enter_tree() {
    // Entering the tree a second time must not add another timer or connect the signals twice.
    if (timer_) return;
    _virtual_gamepad = true;
    timer_ = add_child(std::make_unique<engine::Timer>("EchoTimer"));
    timer_->one_shot = true;
    timer_->wait_time = echo_delay;
    timer_->timeout.connect(this, &InputService::on_repeat);
    auto& eng = engine_of(*this);
    eng.input().gamepad_connection_changed.connect(this, &InputService::on_gamepad_connection);
    get_tree()->focus_lost.connect(this, &InputService::on_window_focus_lost);
    set_process(true);
    set_process_input(true);
}

void InputService::_input(engine::InputEvent& event) {
    using Type = engine::InputEvent::Type;
    const Type type = event.type();
    auto& display = engine_of(*this).display();
    const bool from_keys_or_pad =
        type == Type::GAMEPAD_BUTTON || type == Type::GAMEPAD_AXIS || type == Type::KEY;
    if (hide_mouse && display.is_cursor_visible() && from_keys_or_pad) {
        display.set_cursor_visible(false);
    } else if (type == Type::MOUSE_MOTION && !display.is_cursor_visible()) {
        display.set_cursor_visible(true);
    }
    if (type == Type::GAMEPAD_BUTTON) {
        using_gamepad = true;
        if (!timer_->is_stopped()) released_ = true;
    } else if (type == Type::KEY) {
        using_gamepad = false;
    }
}

void InputService::_process(double /*delta*/) {
    if (!timer_->is_stopped()) return;
    const auto& input = engine_of(*this).input();
    for (int button : DPAD_BUTTONS) {
        if (input.is_gamepad_button_pressed(0, button)) {
            released_ = false;
            timer_->start(echo_delay);
            return;
        }
    }
}

void InputService::on_repeat() {
    if (released_) return;
    auto& input = engine_of(*this).input();
    for (size_t i = 0; i < DPAD_BUTTONS.size(); ++i) {
        // The first held direction in array order wins: with up and left both held, only up is
        // repeated.
        if (!input.is_gamepad_button_pressed(0, DPAD_BUTTONS[i])) continue;
        // A tap of the action: pressed for the focus to move, let go at once so that nothing
        // stays held by the repeat.
        const std::string action(DPAD_ACTIONS[i]);
        input.push<engine::ActionEvent>(action, true);
        input.push<engine::ActionEvent>(action, false);
        return;
    }
}

void InputService::on_gamepad_connection(int /*device*/, bool connected) {
    if (!connected) lost_focus.emit();
}

void InputService::on_window_focus_lost() { lost_focus.emit(); }

}  // namespace game
