/*
 * Runs a mark from the moment it enters the tree: it is turned to a random angle, gets the picture
 * and sounds the scene left unset, and then counts down in physics steps. The body signals keep
 * `colliding_with_player` current, and the end of the count reads it to choose between a move with
 * a new count and `birth_timeout`. `set_entity` must come before that end, because its fields are
 * what the signal carries.
 */
#include "game/global/entity_birth.h"

#include <numbers>

#include "engine/engine.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/scene2d/sprite.h"
#include "game/overlap/collision_layers.h"
#include "game/singletons/shipped_sounds.h"
#include "game/singletons/sound_manager_2d.h"
#include "game/singletons/utils.h"
#include "game/singletons/zone_service.h"

namespace game {

namespace {
constexpr double SOUND_PITCH_SPREAD = 0.2;
constexpr double END_SOUND_DB = -15.0;
}  // namespace

EntityBirth::EntityBirth() : engine::Area2D("EntityBirth") {
    sprite_ = add_new<engine::Sprite>("Sprite");
    add_new<engine::CollisionShape2D>(engine::Shape2D::circle(RADIUS));
    // The area feels the player's body, while nothing can detect the mark itself.
    set_monitorable(false);
    set_collision_layer(0);
    set_collision_mask(collision_layers::bit(collision_layers::PLAYER_BODY));
    body_entered.connect(this, [this](engine::PhysicsBody2D*) { _on_EntityBirth_body_entered(); });
    body_exited.connect(this, [this](engine::PhysicsBody2D*) { _on_EntityBirth_body_exited(); });
    set_physics_process(true);
}

void EntityBirth::set_entity(EntityType p_type, std::shared_ptr<const engine::PackedScene> scene,
                             std::shared_ptr<engine::Resource> p_data, int64_t wave_unit_id,
                             int64_t wave_group_id) {
    type = p_type;
    entity_to_spawn = std::move(scene);
    data = std::move(p_data);
    _wave_unit_id = wave_unit_id;
    _wave_group_id = wave_group_id;
}

void EntityBirth::play(const std::shared_ptr<engine::AudioStream>& sound, double volume_db) {
    if (!sound) return;
    if (auto* sounds = service<SoundManager2D>(*this))
        sounds->play(sound, get_global_position(), volume_db, SOUND_PITCH_SPREAD);
}

void EntityBirth::_enter_tree() {
    engine::Engine& eng = engine_of(*this);
    set_rotation(eng.rng().randf_range(0, 2 * std::numbers::pi));
    // With 60 frames left the first blink comes after 60 / 3.25, about 18 frames; with 20 left the
    // wait is about 6.
    flicker_cd = time_before_spawn / FLICKER_SHARE;
    if (!sprite_->get_texture() && eng.resources().exists(PICTURE))
        sprite_->set_texture(eng.textures().load(PICTURE));
    sprite_->set_modulate(color);
    engine::ResourceLoader& loader = eng.resources();
    if (!birth_begin_sound)
        birth_begin_sound = loader.load_as<engine::AudioStream>(shipped_sounds::BIRTH_BEGIN);
    if (!birth_end_sound)
        birth_end_sound = loader.load_as<engine::AudioStream>(shipped_sounds::BIRTH_END);
    play(birth_begin_sound, 0.0);
}

void EntityBirth::_physics_process(double delta) {
    const double step = delta / engine::SceneTree::PHYSICS_DELTA;
    time_before_spawn -= step;
    engine::Color shade = sprite_->get_modulate();
    // The opacity itself is the blink state: at or below 0.25 the mark is in a blink. A `color`
    // with so low an alpha would therefore start inside one.
    if (shade.a <= FLICKER_TRANSPARENCY) {
        time_invisible -= step;
        if (time_invisible <= 0) {
            shade.a = 1.0;
            flicker_cd = time_before_spawn / FLICKER_SHARE;
        }
    } else {
        flicker_cd -= step;
        if (flicker_cd <= 0) {
            shade.a = FLICKER_TRANSPARENCY;
            time_invisible = BLINK_FRAMES;
        }
    }
    sprite_->set_modulate(shade);
    if (time_before_spawn > 0) return;
    if (type == EntityType::ENEMY && colliding_with_player) {
        // Never under the player's feet: the enemy comes somewhere else, a full count later.
        if (const auto* zones = service<ZoneService>(*this))
            set_global_position(zones->get_rand_pos());
        time_before_spawn = RESTART_FRAMES;
        return;
    }
    play(birth_end_sound, END_SOUND_DB);
    // The free is only queued, so the members can still be read for the signal below. Stopping the
    // physics step keeps a finished count from emitting twice.
    queue_free();
    set_physics_process(false);
    birth_timeout.emit(this, type, entity_to_spawn, get_global_position(), data, _wave_unit_id,
                       _wave_group_id);
}

}  // namespace game
