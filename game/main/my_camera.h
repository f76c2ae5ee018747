#pragma once

#include <cstdint>

#include "engine/scene2d/camera2d.h"

namespace game {

// The run scene's camera "Camera": it follows the player and keeps the view inside its limits;
// along an axis on which the whole arena fits the screen it stands still instead, at the fixed
// position the run scene gives it.
class MyCamera : public engine::Camera2D {
public:
    MyCamera() : engine::Camera2D("Camera") { set_process(true); }

    bool center_horizontal = false;
    bool center_vertical = false;
    int64_t center_horizontal_pos = 0;  // pixels
    int64_t center_vertical_pos = 0;

protected:
    // After the follow, which the engine's camera does first.
    void _process(double delta) override;
};

}  // namespace game
