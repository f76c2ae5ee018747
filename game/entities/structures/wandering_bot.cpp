/*
 * Moves a turret around the player in a circle and slows the units its hitbox touches. The orbit
 * is drawn on first entering the tree, init supplies the player to follow, and each physics step
 * runs the turret's own logic before moving the bot. Slowing works through the hitbox's signal,
 * apart from the shooting.
 */
#include "game/entities/structures/wandering_bot.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "game/entities/structures/structure_scenes.h"
#include "game/entities/units/unit.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"
#include "game/singletons/sound_manager_2d.h"

namespace game {

namespace layers = collision_layers;

namespace {
constexpr double SOUND_PITCH_SPREAD = 0.2;
}  // namespace

WanderingBot::WanderingBot(std::string name) : Turret(std::move(name)) {
    slow_hitbox_ = add_new<Hitbox>();
    slow_hitbox_->set_name("SlowHitbox");
    slow_hitbox_->set_shape(engine::Shape2D::circle(SLOW_RADIUS));
    slow_hitbox_->watch(layers::bit(layers::ENEMY_HURTBOX));
    slow_hitbox_->hit_something.connect(this, &WanderingBot::_on_SlowHitbox_hit_something);
}

void WanderingBot::_enter_tree() {
    Turret::_enter_tree();
    slow_hitbox_->deals_damage = false;
    // Entering a tree again keeps the orbit already drawn.
    if (drawn_) return;
    drawn_ = true;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    distance = rng.randf_range(100, 200);
    rotation_speed = rng.randf_range(2, 2.5);
    _angle = rng.randf_range(0, 2 * std::numbers::pi);
}

void WanderingBot::_ready() {
    Turret::_ready();
    if (!slow_sound)
        slow_sound = engine_of(*this).resources().load_as<engine::AudioStream>(BOT_SLOW_SOUND);
}

void WanderingBot::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                        engine::Node2D* player_ref, EntitySpawner* entity_spawner_ref) {
    Turret::init(zone_min_pos, zone_max_pos, player_ref, entity_spawner_ref);
    _player = engine::Handle<engine::Node2D>(player_ref);
}

void WanderingBot::_physics_process(double delta) {
    // Runs before the move, so targets are picked from the position of the previous step.
    Turret::_physics_process(delta);
    // At 2.25 radians a second a lap takes about 2.8 seconds. The angle advances even without a
    // player, when the bot stays where it is.
    _angle += delta * rotation_speed;
    if (const engine::Node2D* player = _player.get()) {
        set_global_position(player->get_global_position() +
                            engine::Vector2{std::cos(_angle), std::sin(_angle)} * distance);
    }
}

void WanderingBot::_on_SlowHitbox_hit_something(engine::Node* thing_hit) {
    auto* unit = dynamic_cast<Unit*>(thing_hit);
    if (!unit) return;
    if (auto* sounds = service<SoundManager2D>(*this); sounds && slow_sound)
        sounds->play(slow_sound, unit->get_global_position(), SLOW_SOUND_DB, SOUND_PITCH_SPREAD);
    // The amount is negative, so adding it slows the unit; the signal follows the change, so
    // listeners run after it.
    unit->add_decaying_speed(SLOW_AMOUNT);
    unit->speed_removed.emit(unit);
}

}  // namespace game
