#pragma once

#include <memory>

namespace engine {
class Animation;
}  // namespace engine

namespace game {

class Enemy;

// When a "shoot" animation calls its enemy: the wind-up (`start_shoot`) and the attack going off
// (`shoot`), in seconds from its start, and its whole length.
struct ShootTiming {
    double length = 0.6;
    double start_shoot_at = 0.0;
    double shoot_at = 0.4;
};

// A slow breathing of the picture, looping.
std::shared_ptr<engine::Animation> idle_animation(Enemy& enemy);
// The picture swells and reddens through the wind-up and snaps back as the attack goes off.
std::shared_ptr<engine::Animation> shoot_animation(Enemy& enemy, const ShootTiming& timing);

}  // namespace game
