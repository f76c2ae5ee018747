/*
 * Each frame pins the camera to its fixed coordinate on the centred axes and leaves the others
 * alone.
 */
#include "game/main/my_camera.h"

namespace game {

void MyCamera::_process(double /*delta*/) {
    engine::Vector2 at = get_global_position();
    if (center_horizontal) at.x = static_cast<double>(center_horizontal_pos);
    if (center_vertical) at.y = static_cast<double>(center_vertical_pos);
    set_global_position(at);
}

}  // namespace game
