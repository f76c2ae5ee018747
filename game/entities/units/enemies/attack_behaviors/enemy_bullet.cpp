/*
 * Moves a shot in a straight line by its velocity each physics step and adds up the distance,
 * freeing it past its range or at its hitbox's first hit. The scene registration at the end lets
 * the shooting behaviours load it by path.
 */
#include "game/entities/units/enemies/attack_behaviors/enemy_bullet.h"

#include <memory>

#include "engine/engine.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/textures.h"
#include "engine/scene2d/sprite.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"

namespace game {

namespace layers = collision_layers;

EnemyBullet::EnemyBullet(std::string name) : Projectile(std::move(name)) {
    sprite_ = add_new<engine::Sprite>("Sprite");
    hitbox_ = add_new<Hitbox>();
    hitbox_->set_shape(engine::Shape2D::circle(RADIUS));
    hitbox_->be_found_on(layers::bit(layers::ENEMY_HITBOX));
    hitbox_->hit_something.connect(this, [this](engine::Node*) {
        // `queue_free` leaves the node alive for the rest of the frame, so the hitbox goes off
        // first to keep one shot from hitting twice.
        hitbox_->disable();
        queue_free();
    });
    set_physics_process(true);
}

void EnemyBullet::_enter_tree() {
    Projectile::_enter_tree();
    if (sprite_->get_texture()) return;
    engine::Engine& eng = engine_of(*this);
    const std::string picture = "res://" + std::string(SCENE) + ".svg";
    // Without a picture file the shot still flies and hits, only with no texture set here.
    if (eng.resources().exists(picture)) sprite_->set_texture(eng.textures().load(picture));
}

void EnemyBullet::set_damage(int64_t value) {
    Projectile::set_damage(value);
    hitbox_->damage = value;
}

void EnemyBullet::_physics_process(double delta) {
    const engine::Vector2 step = velocity * delta;
    set_position(get_position() + step);
    // Adds path length, not distance from the start: at 3000 pixels a second and 60 steps a second
    // it grows by 50 a step.
    flown_ += step.length();
    if (flown_ > MAX_RANGE) queue_free();
}

void register_enemy_bullet_scene(engine::SceneRegistry& scenes) {
    if (scenes.has(EnemyBullet::SCENE)) return;
    scenes.add(EnemyBullet::SCENE, [] { return std::make_unique<EnemyBullet>(); });
}

}  // namespace game
