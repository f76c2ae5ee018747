#pragma once

#include <string>
#include <string_view>

#include "engine/core/scene_registry.h"
#include "game/projectiles/projectile.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class Hitbox;

// The shot of the enemies that fire: it flies straight at its velocity, hurts the player through
// its hitbox (found by the player's hurtbox), and is gone at its first hit or once it has flown
// its range. The shooting behaviours set its velocity, rotation and damage.
class EnemyBullet : public Projectile {
public:
    static constexpr std::string_view SCENE = "projectiles/bullet_enemy/enemy_projectile";
    static constexpr double RADIUS = 14.0;
    static constexpr double MAX_RANGE = 2500.0;  // pixels flown before it is gone

    explicit EnemyBullet(std::string name = "EnemyProjectile");

    // Its damage reaches its hitbox too.
    void set_damage(int64_t value);
    Hitbox* hitbox() const { return hitbox_; }

protected:
    void _enter_tree() override;
    void _physics_process(double delta) override;

private:
    engine::Sprite* sprite_ = nullptr;
    Hitbox* hitbox_ = nullptr;
    double flown_ = 0.0;
};

// The enemies' shot under its scene path, unless another projectile already stands there.
void register_enemy_bullet_scene(engine::SceneRegistry& scenes);

}  // namespace game
