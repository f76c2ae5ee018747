#pragma once

#include <string>

#include "game/projectiles/enemy_projectile.h"

namespace game {

class RunData;

// An enemy projectile that slides outward along its parent's x axis, at `speed` (times the run's
// enemy speed setting), until it stands a random distance from `min_target_distance` to
// `max_target_distance` out; it moves by its velocity as well. Its damage grows with the wave,
// and a hit ends it only with `destroy_on_hit`.
class EnemyProjectileRotating : public EnemyProjectile {
public:
    explicit EnemyProjectileRotating(std::string name = "EnemyProjectileRotating",
                                     double radius = 14.0)
        : EnemyProjectile(std::move(name), radius) {}

    // ---- set in the scene
    double min_target_distance = 100;
    double max_target_distance = 100;
    double speed = 100;  // pixels per second
    bool destroy_on_hit = false;
    double damage = 1.0;
    double damage_increase_each_wave = 1.0;

    double actual_target_distance = 0.0;

protected:
    // The wave's damage and the distance to reach.
    void begin_use() override;
    void _physics_process(double delta) override;
    void _on_Hitbox_hit_something(engine::Node* thing_hit) override;

private:
    RunData* run() const;
};

}  // namespace game
