/*
 * Gives a projectile a round hit area on the enemy hitbox layer and marks it for destruction when
 * that area reports a hit.
 */
#include "game/projectiles/enemy_projectile.h"

#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"

namespace game {

namespace layers = collision_layers;

EnemyProjectile::EnemyProjectile(std::string name, double radius) : Projectile(std::move(name)) {
    hitbox()->set_shape(engine::Shape2D::circle(radius));
    hitbox()->be_found_on(layers::bit(layers::ENEMY_HITBOX));
    // The handler is virtual, so a derived class changes what a hit does by overriding it, without
    // connecting again.
    hitbox()->hit_something.connect(this, &EnemyProjectile::_on_Hitbox_hit_something);
}

void EnemyProjectile::_on_Hitbox_hit_something(engine::Node* /*thing_hit*/) {
    set_to_be_destroyed();
}

}  // namespace game
