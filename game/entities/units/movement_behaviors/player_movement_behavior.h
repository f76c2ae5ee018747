#pragma once

#include "game/entities/units/movement_behaviors/movement_behavior.h"

namespace game {

// The player's direction: (right - left, down - up) of the four movement actions, each from 0 to
// 1. The on-screen joystick presses them, and so do the keys and the gamepad the input map
// binds to them. The unit makes the direction unit length, so any push past the joystick's dead
// zone moves the player at full speed.
class PlayerMovementBehavior : public MovementBehavior {
public:
    PlayerMovementBehavior() : MovementBehavior("PlayerMovementBehavior") {}
    engine::Vector2 get_movement() override;
};

}  // namespace game
