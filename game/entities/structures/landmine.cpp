/*
 * Sets up a trigger area whose enter and exit signals drive the mine: an enemy entering presses
 * it, and an enemy leaving makes it explode and die. The pressed_ flag carries the state from one
 * handler to the other, and both do nothing once the mine is dead. The explosion is taken from the
 * projectile pool at once but joins the scene later, through the tree's deferred queue.
 */
#include "game/entities/structures/landmine.h"

#include <memory>

#include "engine/engine.h"
#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/overlap/collision_layers.h"
#include "game/projectiles/player_explosion.h"
#include "game/projectiles/projectile_pool.h"
#include "game/projectiles/projectile_scenes.h"
#include "game/singletons/sound_manager_2d.h"

namespace game {

namespace layers = collision_layers;

Landmine::Landmine(std::string name)
    : Structure(std::move(name)), explosion_scene(PLAYER_EXPLOSION_SCENE) {
    trigger_area_ = add_new<engine::Area2D>("TriggerArea");
    // On no layer and not monitorable, the area detects hurtboxes without being detected itself.
    trigger_area_->set_collision_layer(0);
    trigger_area_->set_collision_mask(layers::bit(layers::ENEMY_HURTBOX));
    trigger_area_->set_monitorable(false);
    trigger_area_->add_new<engine::CollisionShape2D>(engine::Shape2D::circle(1), "CollisionShape")
        ->set_shape(engine::Shape2D::circle(TRIGGER_RADIUS));
    trigger_area_->area_entered.connect(this, &Landmine::_on_TriggerArea_area_entered);
    trigger_area_->area_exited.connect(this, &Landmine::_on_TriggerArea_area_exited);
}

void Landmine::_ready() {
    Structure::_ready();
    if (!pressed_sounds.empty()) return;
    if (auto sound =
            engine_of(*this).resources().load_as<engine::AudioStream>(LANDMINE_PRESSED_SOUND))
        pressed_sounds.push_back(std::move(sound));
}

void Landmine::_on_TriggerArea_area_entered(engine::Area2D* area_entered) {
    // The hurtbox's parent must be an Enemy; once pressed, further arrivals neither click nor
    // change the picture.
    if (dead || pressed_ || !dynamic_cast<const Enemy*>(area_entered->get_parent())) return;
    pressed_ = true;
    engine::Engine& engine = engine_of(*this);
    if (!pressed_sounds.empty()) {
        if (auto* sounds = service<SoundManager2D>(*this)) {
            sounds->play(pressed_sounds[engine.rng().pick_index(pressed_sounds.size())],
                         get_global_position(), PRESSED_SOUND_DB, SOUND_PITCH_SPREAD);
        }
    }
    if (!pressed_sprite.empty())
        sprite()->set_texture(engine.resources().load_as<engine::Texture>(pressed_sprite));
}

void Landmine::_on_TriggerArea_area_exited(engine::Area2D* area_left) {
    // Any enemy leaving counts, not just the one that pressed: if A presses, B joins and B leaves
    // first, B sets it off.
    if (dead || !pressed_ || !dynamic_cast<const Enemy*>(area_left->get_parent())) return;
    explode();
    die();
}

void Landmine::explode() {
    auto* pool = service<ProjectilePool>(*this);
    engine::SceneTree* tree = get_tree();
    if (!pool || !tree) return;
    // The shared_ptr around the unique_ptr keeps the lambda below copyable while it still hands
    // over sole ownership.
    auto explosion = std::make_shared<std::unique_ptr<PlayerExplosion>>(
        pool->take<PlayerExplosion>(explosion_scene));
    if (!*explosion) return;
    const engine::Vector2 at = get_global_position();
    // Position, damage and size are copied now, so the deferred callback reads nothing from the
    // mine. Without stats the damage is 1.
    const int64_t damage = stats ? stats->damage : 1;
    const double size = area;
    // Like every explosion met in an overlap callback, it joins the scene at the end of the frame.
    tree->deferred().push(
        [tree, explosion, at, damage, size] {
            engine::Node* current = tree->current_scene();
            if (!current || !*explosion) return;
            (*explosion)->set_position(at);
            // The move empties *explosion, so the setters go through the pointer add_child
            // returns.
            PlayerExplosion* bursting = current->add_child(std::move(*explosion));
            bursting->set_damage(damage);
            bursting->set_area(size);
        },
        life_token());
}

}  // namespace game
