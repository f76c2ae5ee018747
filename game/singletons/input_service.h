#pragma once

#include "engine/core/node.h"

namespace game {

// What the game knows of the player's input devices.
class InputService : public engine::Node {
public:
    InputService() : engine::Node("InputService") {}

    // While set, key or gamepad input hides a visible mouse pointer and mouse motion shows it
    // again; every run's reset sets it.
    bool hide_mouse = true;
};

}  // namespace game
