#pragma once

#include "engine/math/vector2.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"

namespace engine {
class Timer;
}  // namespace engine

namespace game {

// Charges: with its cooldown run out and the player in range it plays "shoot"; the wind-up
// (`start_shoot`) fixes the charge's direction and holds the enemy still, the launch (`shoot`)
// locks its movement to that direction with `charge_speed` on top of its own until the unlock
// timer ends, `charge_duration` seconds later. The next cooldown counts from the launch.
class ChargingAttackBehavior : public AttackBehavior {
public:
    enum class TargetType { PLAYER = 0, RAND_POINT_AROUND_PLAYER = 1 };

    static constexpr double FRAMES_PER_SECOND = 60;  // the charge's length in cooldown frames

    ChargingAttackBehavior();

    double cooldown = 60.0;
    double max_cd_randomization = 10;
    double min_range = 0;
    double max_range = 300;
    double attack_anim_speed = 1.0;
    double charge_duration = 1.0;  // seconds
    double charge_speed = 500.0;   // pixels a second
    TargetType target = TargetType::PLAYER;

    double _current_cd = 0.0;
    engine::Vector2 _charge_direction;  // empty before the first wind-up

    double get_cd() const { return draw_cooldown(cooldown, max_cd_randomization); }
    void physics_process(double delta) override;
    void animation_finished(const std::string& anim_name) override;
    void start_shoot() override;
    void shoot() override;

    engine::Timer* unlock_timer() const { return unlock_timer_; }

protected:
    void _enter_tree() override;

private:
    void _on_unlock_timer_timeout();

    engine::Timer* unlock_timer_ = nullptr;
};

}  // namespace game
