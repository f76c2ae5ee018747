#pragma once

#include <string>

#include "game/projectiles/projectile.h"

namespace game {

// A projectile fired by an enemy (its attack behaviour sets its velocity, rotation and a
// whole-number damage, and adds it under the run scene's "Projectiles"): its hit area is found
// by the player's hurtbox, and any hit ends it.
class EnemyProjectile : public Projectile {
public:
    static constexpr const char* KIND = "enemy projectile";

    explicit EnemyProjectile(std::string name = "EnemyProjectile", double radius = 14.0);

protected:
    virtual void _on_Hitbox_hit_something(engine::Node* thing_hit);
};

}  // namespace game
