#pragma once

#include "game/entities/units/enemies/enemy.h"

namespace engine {
class Timer;
}  // namespace engine

namespace game {

// Kind 20: fires twice. Its attack goes off as any, and its "shoot" timer then lets
// "AttackBehavior2" fire a second, delayed one.
class DoubleTap : public Enemy {
public:
    static constexpr double SECOND_SHOT_DELAY = 0.3;  // seconds

    // `second` becomes "AttackBehavior2".
    DoubleTap(double size, std::unique_ptr<AttackBehavior> second);

    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* p_player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;
    void shoot() override;
    void _on_ShootTimer_timeout();

    AttackBehavior* second_attack() const { return second_attack_; }
    engine::Timer* shoot_timer() const { return shoot_timer_; }

private:
    AttackBehavior* second_attack_ = nullptr;
    engine::Timer* shoot_timer_ = nullptr;
};

}  // namespace game
