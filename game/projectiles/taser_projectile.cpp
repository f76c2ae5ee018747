/*
 * Adds a second, wider hitbox to the player projectile and keeps it in step with the main one: the
 * overrides for use, destruction and pooling handle the slow hitbox and also call the base class.
 */
#include "game/projectiles/taser_projectile.h"

#include "game/entities/units/unit.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"

namespace game {

namespace layers = collision_layers;

TaserProjectile::TaserProjectile(std::string name, double radius, double slow_radius)
    : PlayerProjectile(std::move(name), radius) {
    slow_hitbox_ = add_new<Hitbox>();
    slow_hitbox_->set_name("SlowHitbox");
    slow_hitbox_->set_shape(engine::Shape2D::circle(slow_radius));
    slow_hitbox_->watch(layers::bit(layers::ENEMY_HURTBOX));
    slow_hitbox_->hit_something.connect(this, &TaserProjectile::_on_SlowHitbox_hit_something);
}

void TaserProjectile::begin_use() {
    PlayerProjectile::begin_use();
    // Runs at the start of a use, after the base class's own setup, so that this area slows
    // without hurting.
    slow_hitbox_->deals_damage = false;
}

void TaserProjectile::_on_SlowHitbox_hit_something(engine::Node* thing_hit) {
    // The signal hands over a plain node; anything that is not a Unit gives null here and is
    // ignored.
    auto* unit = dynamic_cast<Unit*>(thing_hit);
    if (!unit) return;
    unit->add_decaying_speed(SLOW);
    unit->speed_removed.emit(unit);
}

void TaserProjectile::set_to_be_destroyed() {
    // Without this, ending the shot through the base class alone would leave the slow area
    // unspent.
    slow_hitbox_->spend();
    PlayerProjectile::set_to_be_destroyed();
}

void TaserProjectile::reset_for_pool() {
    slow_hitbox_->reset(this);
    PlayerProjectile::reset_for_pool();
}

}  // namespace game
