#include "game/entities/units/enemies/enemy.h"

#include "engine/physics/collision_shape2d.h"
#include "game/entities/units/movement_behaviors/follow_behaviors.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"

namespace game {

namespace layers = collision_layers;

Enemy::Enemy(double size, std::string name) : Unit(std::move(name)), size_(size) {
    set_movement_behavior(std::make_unique<FollowPlayerMovementBehavior>());
    collision()->set_shape(engine::Shape2D::circle(size * BODY_SHARE));
    // Nothing looks for its body; its areas are what others meet.
    set_collision_layer(0);
    set_collision_mask(layers::bit(layers::WALLS));
    hurtbox()->set_shape(engine::Shape2D::circle(size * HURTBOX_SHARE));
    hurtbox()->be_found_on(layers::bit(layers::ENEMY_HURTBOX));
    hitbox_ = add_new<Hitbox>();
    hitbox_->set_shape(engine::Shape2D::circle(size * HITBOX_SHARE));
    hitbox_->be_found_on(layers::bit(layers::ENEMY_HITBOX));
}

void Enemy::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                 engine::Node2D* p_player_ref, EntitySpawner* entity_spawner_ref) {
    Unit::init(zone_min_pos, zone_max_pos, p_player_ref, entity_spawner_ref);
    init_current_stats();
    hitbox_->damage = current_stats.damage;
}

void Enemy::die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    Unit::die(knockback_vector, p_cleaning_up);
    hitbox_->disable();
}

}  // namespace game
