#pragma once

#include "engine/core/node.h"
#include "engine/scene2d/node2d.h"

namespace game {

// What the projectiles that aim at a random enemy ask of the entity spawner.
class RandomEnemySource {
public:
    virtual ~RandomEnemySource() = default;
    // A random listed enemy other than `ignore_unit` (null for none); never a boss. Null when
    // no such enemy is listed.
    virtual engine::Node2D* get_rand_enemy(const engine::Node* ignore_unit) = 0;
};

}  // namespace game
