/*
 * Ties a unit's body, hitbox, animations and attack behaviour together. Each physics step runs the
 * current attack behaviour and then the unit's own movement; animation events come back through
 * `start_shoot`, `shoot` and `_on_animation_finished` to that same behaviour.
 * `_current_attack_behavior` is the one in use and may differ from the owned `attack_behavior_`,
 * as in a boss's phase. After death the enemy is either freed or reset and kept by the spawner, so
 * state added here also needs a place in `reset_for_reuse`.
 */
#include "game/entities/units/enemies/enemy.h"

#include <cmath>

#include "engine/core/animation_player.h"
#include "engine/engine.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite.h"
#include "game/effects/effects_table.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"
#include "game/entities/units/enemies/attack_behaviors/spawning_attack_behavior.h"
#include "game/entities/units/enemies/enemy_animations.h"
#include "game/entities/units/movement_behaviors/follow_behaviors.h"
#include "game/global/entity_spawner.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/app.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

namespace layers = collision_layers;

Enemy::Enemy(double size, std::string name) : Unit(std::move(name)), size_(size) {
    set_movement_behavior(std::make_unique<FollowPlayerMovementBehavior>());
    collision()->set_shape(engine::Shape2D::circle(size * BODY_SHARE));
    // Nothing looks for its body; its areas are what others meet.
    set_collision_layer(0);
    // Walls are the one thing its body looks for, so enemies do not block each other.
    set_collision_mask(layers::bit(layers::WALLS));
    hurtbox()->set_shape(engine::Shape2D::circle(size * HURTBOX_SHARE));
    hurtbox()->be_found_on(layers::bit(layers::ENEMY_HURTBOX));
    hitbox_ = add_new<Hitbox>();
    hitbox_->set_shape(engine::Shape2D::circle(size * HITBOX_SHARE));
    hitbox_->be_found_on(layers::bit(layers::ENEMY_HITBOX));
    hitbox_->hit_something.connect(this, [this](engine::Node* thing) { _on_hit_something(thing); });
    attack_behavior_ = add_new<AttackBehavior>();
    animation_player()->add_animation("idle", idle_animation(*this));
    animation_player()->animation_finished.connect(
        this, [this](const std::string& anim_name) { _on_animation_finished(anim_name); });
}

void Enemy::replace_attack_behavior(std::unique_ptr<AttackBehavior> behavior) {
    // The replacement takes the same place among the children, so their order stays as it was.
    const int at = attack_behavior_->get_index();
    // Destroys the old behaviour at once. Replace it before the enemy enters the tree, since
    // `_enter_tree` is what points `_current_attack_behavior` at the new one.
    remove_child(attack_behavior_).reset();
    behavior->set_name("AttackBehavior");
    attack_behavior_ = add_child(std::move(behavior), at);
    connect_spawns(*attack_behavior_);
}

void Enemy::connect_spawns(AttackBehavior& behavior) {
    // Other kinds of behaviour have no such signal and are left alone.
    if (auto* spawning = dynamic_cast<SpawningAttackBehavior*>(&behavior)) {
        spawning->wanted_to_spawn_an_enemy.connect(
            this, [this](std::shared_ptr<const engine::PackedScene> scene, engine::Vector2 at,
                         int64_t count) {
                _on_AttackBehavior_wanted_to_spawn_an_enemy(std::move(scene), at, count);
            });
    }
}

void Enemy::_enter_tree() {
    Unit::_enter_tree();
    // Remembers the scene's own setting at the first entry, before `set_boosted` can clear it;
    // `reset_for_reuse` puts it back from here.
    if (!scene_read_) {
        scene_read_ = true;
        scene_can_be_boosted_ = can_be_boosted;
    }
    // 0 means not drawn yet: re-entering the tree keeps the speed, while a reset for reuse sets 0
    // and so draws a new one. The random speed keeps a group from moving in unison.
    if (_idle_playback_speed == 0.0) {
        _idle_playback_speed = engine_of(*this).rng().randf_range(MIN_IDLE_SPEED, MAX_IDLE_SPEED);
    }
    _current_attack_behavior = attack_behavior_;
    if (!dead) play_idle();
}

void Enemy::_ready() {
    // Sounds already given take precedence over the file.
    if (hurt_sounds.empty() && !hurt_sound_file.empty()) {
        if (auto sound = load_sound(hurt_sound_file)) hurt_sounds.push_back(sound);
    }
    if (death_sounds.empty() && !death_sound_file.empty()) {
        if (auto sound = load_sound(death_sound_file)) death_sounds.push_back(sound);
    }
    Unit::_ready();
}

std::shared_ptr<engine::AudioStream> Enemy::load_sound(std::string_view path) {
    if (path.empty()) return nullptr;
    return engine_of(*this).resources().load_as<engine::AudioStream>(path);
}

void Enemy::play_idle() {
    animation_player()->playback_speed = _idle_playback_speed;
    animation_player()->play("idle");
}

void Enemy::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                 engine::Node2D* p_player_ref, EntitySpawner* entity_spawner_ref) {
    Unit::init(zone_min_pos, zone_max_pos, p_player_ref, entity_spawner_ref);
    init_current_stats();
    // Must follow `init_current_stats`, which prepares the damage copied here.
    hitbox_->damage = current_stats.damage;
    if (const double addit = run_effect(rules::ENEMY_DAMAGE_ADDIT); addit != 0) {
        // The effect is a percentage of the whole, not an addition, and 0 means no effect: 5
        // damage at 150 gives 7.5, stored as 7.
        hitbox_->damage = static_cast<int64_t>(static_cast<double>(hitbox_->damage) * addit / 100);
    }
    attack_behavior_->init(this);
}

// ---- the steps ----------------------------------------------------------------------------------

void Enemy::_physics_process(double delta) {
    // The attack goes first, so what it sets on the enemy, such as a charge's locked movement, is
    // in place when the unit's step runs.
    enemy_step(delta);
    Unit::_physics_process(delta);
}

void Enemy::enemy_step(double delta) {
    // Also keeps a dead enemy's hitbox off, as the code below could otherwise enable it again.
    if (dead) return;
    // Counts as knocked back while the push is longer than its own movement; for that time
    // touching it does no harm. The hitbox is switched only when this changes, not at every step.
    const bool knocked_back = get_knockback_value().length() > get_move_input().length();
    if (knocked_back != knocked_back_) {
        knocked_back_ = knocked_back;
        if (knocked_back) {
            hitbox_->disable();
        } else {
            hitbox_->enable();
        }
    }
    if (_current_attack_behavior) _current_attack_behavior->physics_process(delta);
}

// Slows the enemy after contact, whatever it has hit.
void Enemy::_on_hit_something(engine::Node* /*thing_hit*/) { add_decaying_speed(CONTACT_SLOWDOWN); }

void Enemy::start_shoot() {
    if (_current_attack_behavior) _current_attack_behavior->start_shoot();
}

void Enemy::shoot() {
    if (_current_attack_behavior) _current_attack_behavior->shoot();
}

void Enemy::_on_animation_finished(const std::string& anim_name) {
    // "idle" is restored before the behaviour is told, so a behaviour may still change the
    // playback speed, as the charge does. "death" is left out so that a dead enemy does not stand
    // up again.
    if (anim_name != "idle" && anim_name != "death") play_idle();
    if (_current_attack_behavior) _current_attack_behavior->animation_finished(anim_name);
}

void Enemy::_on_AttackBehavior_wanted_to_spawn_an_enemy(
    std::shared_ptr<const engine::PackedScene> enemy_scene, engine::Vector2 at_position,
    int64_t spawn_count) {
    // Passed on under the enemy's own signal, so a listener need not know which behaviour or phase
    // asked.
    wanted_to_spawn_an_enemy.emit(std::move(enemy_scene), at_position, spawn_count);
}

// ---- numbers ------------------------------------------------------------------------------------

void Enemy::update_stats(double hp_coef, double damage_coef, double speed_coef) {
    Unit::update_stats(hp_coef, damage_coef, speed_coef);
    if (const double addit = run_effect(rules::ENEMY_HEALTH_ADDIT); addit != 0) {
        // A percentage again: 40 health at 125 becomes 50.
        current_stats.health =
            static_cast<int64_t>(static_cast<double>(current_stats.health) * addit / 100);
    }
    hitbox_->damage = current_stats.damage;
}

void Enemy::set_boosted() {
    // The flag and the outline are both undone in `reset_for_reuse`.
    can_be_boosted = false;
    sprite()->get_material()->set_param("outline_color", outline_shader);
}

int64_t Enemy::get_dmg_value(int64_t dmg_value, bool armor_applied) {
    // Worked out as a double so the factors multiply before the fraction is dropped once at the
    // end: 10 damage with a 25 percent boss bonus gives 12.5, returned as 12.
    auto value = static_cast<double>(Unit::get_dmg_value(dmg_value, armor_applied));
    const App* app = this->app();
    if (app && app->global_god_damage) value *= GOD_DAMAGE_FACTOR;
    if (is_boss) value *= 1 + run_effect(rules::DAMAGE_AGAINST_BOSSES) / 100;
    return static_cast<int64_t>(value);
}

void Enemy::on_hurt() {
    const RunData* data = run();
    if (!data) return;
    const double removed = pair_number(data->effects, rules::REMOVE_SPEED, 0);
    const double most_removed = pair_number(data->effects, rules::REMOVE_SPEED, 1);
    if (removed <= 0) return;
    const auto max_speed = static_cast<double>(max_stats.speed);
    // The limit is tested before the subtraction, so the last cut may pass it. With a maximum
    // speed of 200, 20 percent a hit and a limit of 50 percent, the speed goes 200, 160, 120, 80
    // and then stays.
    if (static_cast<double>(current_stats.speed) > max_speed * (1 - most_removed / 100))
        current_stats.speed -= static_cast<int64_t>(max_speed * removed / 100);
}

// ---- death --------------------------------------------------------------------------------------

void Enemy::die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    // Read before the base call so that a repeated `die` does not play the sound again; a clean-up
    // is silent as well.
    const bool first_death = !dead;
    Unit::die(knockback_vector, p_cleaning_up);
    if (first_death && !p_cleaning_up) play_sound(random_sound(death_sounds));
    hitbox_->disable();
}

void Enemy::death_animation_finished() {
    // An enemy that is being cleaned up or cannot be reused takes the unit's ordinary ending.
    if (cleaning_up || !can_be_reused()) {
        Unit::death_animation_finished();
        return;
    }
    // At the end of the frame, as a node is freed.
    call_deferred([this] {
        // The spawner may be gone or may decline the enemy, and then it is freed as usual.
        EntitySpawner* spawner = _entity_spawner_ref.get();
        if (!spawner || !spawner->keep_for_reuse(*this)) queue_free();
    });
}

bool Enemy::can_be_reused() const {
    // Every part has to agree: a kind that allows it, no routine still running, and a movement and
    // attack that can both be reset.
    return is_reusable_kind() && routine_count() == 0 && movement_behavior()->can_be_reused() &&
           attack_behavior_->can_be_reused();
}

void Enemy::reset_for_reuse() {
    Unit::reset_for_reuse();
    is_Elite = false;
    is_boss = false;
    _idle_playback_speed = 0.0;
    // Left empty until `_enter_tree` sets it again; the step and the animation handlers check for
    // null.
    _current_attack_behavior = nullptr;
    knocked_back_ = false;
    can_be_boosted = scene_can_be_boosted_;
    sprite()->get_material()->clear_param("outline_color");
    hitbox_->reset(this);
    attack_behavior_->reset_for_reuse();
    // Drops outside listeners but keeps the enemy's own connections. Otherwise those of its last
    // life would still be called, and new ones would pile up on them with each reuse.
    healed.disconnect_all_except(this);
    stats_boosted.disconnect_all_except(this);
    state_changed.disconnect_all_except(this);
    wanted_to_spawn_an_enemy.disconnect_all_except(this);
}

}  // namespace game
