#pragma once

#include "engine/core/node.h"
#include "engine/input/input_event.h"

namespace game {

// What the game knows of the player's input devices.
class InputService : public engine::Node {
public:
    InputService() : engine::Node("InputService") {}

    // While set, key or gamepad input hides a visible mouse pointer and mouse motion shows it
    // again; every run's reset sets it.
    bool hide_mouse = true;

    // On every platform: the on-screen joystick stands in for a gamepad, and the player's
    // movement comes from the movement actions alone.
    bool _virtual_gamepad = true;
    // Whether the last button came from a gamepad (true) or a key (false).
    bool using_gamepad = false;

protected:
    void _ready() override { set_process_input(true); }
    void _input(engine::InputEvent& event) override {
        if (event.type() == engine::InputEvent::Type::GAMEPAD_BUTTON) using_gamepad = true;
        if (event.type() == engine::InputEvent::Type::KEY) using_gamepad = false;
    }
};

}  // namespace game
