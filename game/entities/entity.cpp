/*
 * Builds the nodes of a body that can die and takes it through its life: the picture is loaded on
 * entering the tree, init sets the bounds, and a death ends in freeing. The fade is built together
 * with the entity, and its last key calls back into the entity to free it. init measures the
 * picture, so it has to come after the entity entered the tree; without a texture the bounds are
 * the bare corners of the zone. A kept entity goes through reset_for_reuse instead, which undoes
 * what a life left behind.
 */
#include "game/entities/entity.h"

#include <cmath>

#include "engine/core/animation_player.h"
#include "engine/engine.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/texture.h"
#include "engine/render/textures.h"
#include "engine/scene2d/sprite.h"

namespace game {

namespace {

// The fade of a dying entity, which frees it at its end.
std::shared_ptr<engine::Animation> death_animation(Entity& entity) {
    // The tracks hold a raw pointer and a reference to this one entity, so the animation must not
    // be shared with another or used after the entity is gone.
    auto death = std::make_shared<engine::Animation>();
    death->length = Entity::DEATH_DURATION;
    engine::Node2D* picture = entity.animation_node();
    death->add_value_track<engine::Color>(
        "Animation:modulate", [picture](const engine::Color& c) { picture->set_modulate(c); },
        {{0.0, engine::Color(1, 1, 1, 1)}, {Entity::DEATH_DURATION, engine::Color(1, 1, 1, 0)}});
    // Goes through the virtual method, so a derived kind can do something else than free itself at
    // the end of the fade.
    death->add_method_track(
        {{Entity::DEATH_DURATION, [&entity] { entity.death_animation_finished(); }}});
    return death;
}

}  // namespace

Entity::Entity(std::string name) : engine::KinematicBody2D(std::move(name)) {
    animation_ = add_new<engine::Node2D>("Animation");
    sprite_ = animation_->add_new<engine::Sprite>("Sprite");
    animation_player_ = add_new<engine::AnimationPlayer>("AnimationPlayer");
    animation_player_->set_process_callback(engine::AnimationPlayer::Callback::PHYSICS);
    // The fade takes hold of the "Animation" node, which therefore has to be created before this.
    animation_player_->add_animation("death", death_animation(*this));
    collision_ = add_new<engine::CollisionShape2D>();
}

void Entity::_enter_tree() {
    if (picture.empty() || sprite_->get_texture()) return;
    engine::Engine& eng = engine_of(*this);
    // A path that does not exist leaves the sprite without a texture, and picture_size then gives
    // zero.
    if (eng.resources().exists(picture)) sprite_->set_texture(eng.textures().load(picture));
}

engine::Vector2 Entity::picture_size() const {
    const auto& texture = sprite_->get_texture();
    if (!texture) return {};
    // The scales may be negative for a mirrored picture, hence the absolute values below: a
    // texture 64 wide at a scale of -0.5 counts as 32.
    const engine::Vector2 scale = sprite_->get_scale() * animation_->get_scale();
    return {texture->size().x * std::fabs(scale.x), texture->size().y * std::fabs(scale.y)};
}

void Entity::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                  engine::Node2D* /*player_ref*/, EntitySpawner* /*entity_spawner_ref*/) {
    const engine::Vector2 half = picture_size() / 2;
    // With a zone from 0 to 1000 and a picture 100 wide, the centre may lie from 50 to 950.
    _min_pos = zone_min_pos + half;
    _max_pos = zone_max_pos - half;
}

void Entity::die(engine::Vector2 /*knockback_vector*/, bool p_cleaning_up) {
    cleaning_up = p_cleaning_up;
    // Back to normal speed, so the fade lasts DEATH_DURATION whatever speed was set before.
    animation_player_->playback_speed = 1.0;
    if (dead) return;
    // Set before the signal, so a listener that calls `die` again returns above and `died` is not
    // emitted twice.
    dead = true;
    animation_player_->play("death");
    died.emit(this);
}

void Entity::death_animation_finished() { queue_free(); }

void Entity::reset_for_reuse() {
    dead = false;
    cleaning_up = false;
    _min_pos = {-9999, -9999};
    _max_pos = {9999, 9999};
    set_position({});
    // The death faded the picture out; a unit faces the way it walks.
    animation_->set_modulate(engine::Color(1, 1, 1, 1));
    engine::Vector2 scale = animation_->get_scale();
    // Only the mirroring is undone; the size of the scale stays as it is.
    scale.x = std::fabs(scale.x);
    animation_->set_scale(scale);
    // Loaded again as it enters, before the zone's skin is put on.
    sprite_->set_texture(nullptr);
    sprite_->set_scale({1, 1});
    sprite_->set_modulate(engine::Color(1, 1, 1, 1));
    // A fade still playing would go on to its last key and free the entity that is being kept.
    animation_player_->stop();
    animation_player_->playback_speed = 1.0;
    collision_->set_disabled(false);
    // Listeners from the former life would otherwise be called in the next one too; the entity's
    // own connections stay.
    died.disconnect_all_except(this);
    tree_entered.disconnect_all_except(this);
    tree_exiting.disconnect_all_except(this);
    tree_exited.disconnect_all_except(this);
    ready.disconnect_all_except(this);
}

}  // namespace game
