/*
 * Configures a sparse dust effect: six particles drift upward and keep their hue while their alpha
 * fades to zero.
 */
#include "game/entities/units/player/running_smoke.h"

namespace game {

RunningSmoke::RunningSmoke() : engine::Particles2D("RunningSmoke") {
    amount = 6;
    lifetime = 0.45;
    direction = {0, -1};
    spread = 60.0;
    initial_velocity_min = 20.0;
    initial_velocity_max = 45.0;
    gravity = {0, -20};
    scale_min = 1.5;
    scale_max = 2.5;
    color = engine::Color(0.78, 0.72, 0.62, 0.55);
    color_end = engine::Color(0.78, 0.72, 0.62, 0.0);
}

}  // namespace game
