/*
 * Builds a unit's nodes, works out its numbers for the wave, walks it each physics step and takes
 * it through death and reuse. `stats` holds the base numbers, from which `max_stats` and
 * `current_stats` are computed anew rather than adjusted in place. In a physics step the
 * behaviour's direction goes into `_current_movement`, which gives the walking velocity, and the
 * knockback and the decaying speed then fade. The unit must enter the tree before it walks, since
 * that is when the behaviour in use is set. `reset_for_reuse` undoes what `init`, the fight and
 * `die` left behind, so that the same object can be set up again.
 */
#include "game/entities/units/unit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/timer.h"
#include "engine/engine.h"
#include "engine/math/rounding.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite.h"
#include "game/entities/units/movement_behaviors/movement_behavior.h"
#include "game/global/entity_spawner.h"
#include "game/overlap/hitbox.h"
#include "game/overlap/hurtbox.h"
#include "game/particles/burning_particles.h"
#include "game/singletons/app.h"
#include "game/singletons/run_data.h"
#include "game/singletons/utils.h"

namespace game {

Unit::Unit(std::string name) : Entity(std::move(name)) {
    flash_timer_ = add_new<engine::Timer>("FlashTimer");
    // One-shot, so a flash ends by itself; the burning timer below repeats until it is stopped,
    // one timeout for each tick.
    flash_timer_->one_shot = true;
    flash_timer_->wait_time = FLASH_TIME;
    flash_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    flash_timer_->timeout.connect(this, &Unit::_on_FlashTimer_timeout);
    burning_timer_ = add_new<engine::Timer>("BurningTimer");
    burning_timer_->wait_time = BURNING_INTERVAL;
    burning_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    burning_timer_->timeout.connect(this, &Unit::_on_BurningTimer_timeout);
    burning_particles_ = add_new<BurningParticles>();
    hurtbox_ = add_new<Hurtbox>();
    hurtbox_->hitbox_entered.connect(this, &Unit::_on_Hurtbox_area_entered);
    movement_behavior_ = add_new<MovementBehavior>();
    // Each unit flashes alone, so each has a material of its own.
    material_ = std::make_shared<engine::Material>();
    material_->set_param("flash_modifier", 0.0);
    sprite()->set_material(material_);
    set_physics_process(true);
}

// The new behaviour takes the old one's name and place among the children, and the old node is
// destroyed here. `_current_movement_behavior` is set only in `_enter_tree`, so a swap made after
// that would leave it pointing at the destroyed node.
void Unit::set_movement_behavior(std::unique_ptr<MovementBehavior> behavior) {
    const int at = movement_behavior_->get_index();
    remove_child(movement_behavior_).reset();
    behavior->set_name("MovementBehavior");
    movement_behavior_ = add_child(std::move(behavior), at);
}

void Unit::_enter_tree() {
    Entity::_enter_tree();
    _current_movement_behavior = movement_behavior_;
    // Only the first entry takes the copy. `reset_for_reuse` writes it back into `stats`, so it
    // has to keep the scene's own numbers and not those of a later life.
    if (!scene_stats_ && stats) {
        scene_stats_ = std::make_shared<Stats>();
        scene_stats_->copy_numbers(*stats);
    }
}

void Unit::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                engine::Node2D* p_player_ref, EntitySpawner* entity_spawner_ref) {
    // The reduction is a percentage: 50 turns 0.5 s into 0.25 s, and 90 would give 0.05 s but is
    // held at 0.1 s. It multiplies the timer's present interval, so a second `init` without
    // `reset_for_reuse` in between would shorten it again.
    const double reduction = run_effect(rules::BURNING_COOLDOWN_REDUCTION);
    burning_timer_->wait_time =
        std::max(MIN_BURNING_INTERVAL, burning_timer_->wait_time * (1 - reduction / 100));
    player_ref = engine::Handle<engine::Node2D>(p_player_ref);
    _entity_spawner_ref = engine::Handle<EntitySpawner>(entity_spawner_ref);
    movement_behavior_->init(this);
    // The offset is drawn once per life, so units with the same `stats` don't all walk at one
    // speed. A randomization of 20 gives an offset between -20 and 20.
    const auto spread = static_cast<double>(stats->speed_randomization);
    _speed_rand_value = engine::to_whole(engine_of(*this).rng().randf_range(-spread, spread));
    Entity::init(zone_min_pos, zone_max_pos, p_player_ref, entity_spawner_ref);
}

// ---- numbers for the wave ----------------------------------------------------------------------

RunData* Unit::run() const { return run_.get(*this); }

App* Unit::app() const { return app_.get(*this); }

// Wave 1 stands in when there is no run, which makes the growth for later waves zero.
int64_t Unit::current_wave() const {
    const RunData* data = run();
    return data ? data->current_wave : 1;
}

double Unit::run_effect(NumberRule rule) const {
    const RunData* data = run();
    return data ? rule_number(data->effects, rule) : 0.0;
}

namespace {

// One of the run's accessibility factors for enemies ("health", "damage", "speed"); 1 unset.
double accessibility(const RunData* run, std::string_view key) {
    if (!run) return 1.0;
    return run->current_run_accessibility_settings.get(key, 1.0).to_real();
}

}  // namespace

// Health grows with the waves after the first, and enemy strength is added to the accessibility
// factor, not multiplied by it. Base 10 with 2 a wave, on wave 5 with strength 50 and factor 1,
// gives (10 + 8) * 1.5 = 27. `current_stats` must be filled from `max_stats` before `reset_stats`,
// which leaves health alone and copies its other results back.
void Unit::init_current_stats() {
    const auto waves_after_first = static_cast<double>(current_wave() - 1);
    const double strength = run_effect(rules::ENEMY_STRENGTH) / 100;
    max_stats.copy_stats(*stats);
    max_stats.health =
        engine::round_to_whole((static_cast<double>(stats->health) +
                                stats->health_increase_each_wave * waves_after_first) *
                               (accessibility(run(), "health") + strength));
    current_stats.copy(max_stats);
    reset_stats();
}

void Unit::reset_stats(double dmg_coef, double speed_coef, double armor_coef) {
    const auto waves_after_first = static_cast<double>(current_wave() - 1);
    const double strength = run_effect(rules::ENEMY_STRENGTH) / 100;
    current_stats.damage =
        engine::round_to_whole((static_cast<double>(stats->damage) +
                                stats->damage_increase_each_wave * waves_after_first) *
                               (1 + dmg_coef) * (accessibility(run(), "damage") + strength));
    current_stats.speed = engine::round_to_whole(static_cast<double>(stats->speed) *
                                                 (1 + run_effect(rules::ENEMY_SPEED) / 100) *
                                                 (1 + speed_coef) * accessibility(run(), "speed"));
    current_stats.armor = engine::round_to_whole(
        (static_cast<double>(stats->armor) + stats->armor_increase_each_wave * waves_after_first) *
        (1 + armor_coef));
    // Health is left out because `current_stats` may hold a wounded unit's health, which must not
    // become its maximum.
    max_stats.copy(current_stats, true);
}

void Unit::update_stats(double hp_coef, double damage_coef, double speed_coef) {
    // Counts from the maximum, not from the health left: a maximum of 40 with `hp_coef` 0.5 gives
    // 60 even to a wounded unit. The maximum itself stays 40, so repeated calls don't compound.
    current_stats.health = engine::to_whole(static_cast<double>(max_stats.health) * (1 + hp_coef));
    reset_stats(damage_coef, speed_coef);
}

// ---- movement
// ------------------------------------------------------------------------------------

engine::Vector2 Unit::get_movement() {
    if (_move_locked || !_current_movement_behavior) return _current_movement;
    return _current_movement_behavior->get_movement();
}

engine::Vector2 Unit::get_move_input() const {
    // A unit with no direction stays put, whatever its bonuses are.
    if (_current_movement == engine::Vector2{}) return {};
    // The bonuses and the offset are added before the clamp, so a heavy slowdown stops the unit
    // instead of making it walk backwards.
    const double speed =
        std::max(0.0, static_cast<double>(current_stats.speed + bonus_speed) +
                          decaying_bonus_speed + static_cast<double>(_speed_rand_value));
    return _current_movement.normalized() * speed;
}

engine::Vector2 Unit::get_knockback_value() const {
    // Scales the knockback up to units a second: a vector of length 3 with resistance 0.25 gives 3
    // * 75 = 225, and resistance 1 cancels it.
    return _knockback_vector * (100 - 100 * stats->knockback_resistance);
}

void Unit::update_animation(engine::Vector2 movement) {
    if (!mirror_sprite_with_movement || movement.x == 0) return;
    // The whole "Animation" node turns, so every picture of the unit faces one way.
    engine::Vector2 scale = animation_node()->get_scale();
    // Only the sign changes, so a picture scaled to 1.5 keeps its size. Purely vertical movement
    // has returned above and leaves the facing as it was.
    scale.x = movement.x > 0 ? std::fabs(scale.x) : -std::fabs(scale.x);
    animation_node()->set_scale(scale);
}

void Unit::add_decaying_speed(int64_t value) {
    // At speed 300 the limit is -240: while the slowdown is below that, further changes are
    // dropped until it has worn off enough.
    if (decaying_bonus_speed < SLOWDOWN_FLOOR_SHARE * static_cast<double>(current_stats.speed))
        return;
    // A unit already slowed takes a tenth of each further slowdown.
    if (decaying_bonus_speed < 0) value /= 10;
    decaying_bonus_speed += static_cast<double>(value);
}

// The soft pause returns before anything changes, so knockback and speed changes don't wear off
// during it. The direction must be stored first because `get_move_input` reads it. A unit that
// can't move, such as a dying one, still slides with its knockback.
void Unit::_physics_process(double delta) {
    const App* app = this->app();
    if (app && app->is_app_paused) return;
    _current_movement = _can_move ? get_movement() : engine::Vector2{};
    const engine::Vector2 velocity = get_move_input() - get_knockback_value();
    // Fades after the velocity is taken, so the first step after a hit gets the full push.
    _knockback_vector *= KNOCKBACK_KEPT_PER_STEP;
    move_and_slide(velocity, delta);
    update_animation(_current_movement);
    const double frames = delta / engine::SceneTree::PHYSICS_DELTA;
    // The decay is scaled to the step's length and stops at 0, so a boost never turns into a
    // slowdown or the reverse. A slowdown of -240 is gone after 48 frames of normal length, while
    // a boost of 240 lasts 240.
    if (decaying_bonus_speed > 0) {
        decaying_bonus_speed = std::max(0.0, decaying_bonus_speed - DECAY_DOWN_PER_FRAME * frames);
    } else if (decaying_bonus_speed < 0) {
        decaying_bonus_speed = std::min(0.0, decaying_bonus_speed + DECAY_UP_PER_FRAME * frames);
    }
}

// ---- death
// ----------------------------------------------------------------------------------------

void Unit::die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    Entity::die(knockback_vector, p_cleaning_up);
    burning_particles_->stop_emitting();
    _knockback_vector = knockback_vector;
    _can_move = false;
    hurtbox_->disable();
    // A hit can kill the unit while its hurtbox's signal is still being handled, so the body's
    // shape is switched off later instead of in the middle of that.
    call_deferred([this] { collision()->set_disabled(true); });
    burning_particles_->deactivate_spread();
}

void Unit::reset_for_reuse() {
    Entity::reset_for_reuse();
    // Copies into the existing record, so whoever shares this `stats` pointer sees the scene's
    // numbers again.
    if (stats && scene_stats_) stats->copy_numbers(*scene_stats_);
    current_stats = {};
    max_stats = {};
    can_drop_loot = true;
    drops_diamond_boxes = false;
    bonus_speed = 0;
    decaying_bonus_speed = 0.0;
    _speed_rand_value = 0;
    _knockback_vector = {};
    player_ref.reset();
    _entity_spawner_ref.reset();
    _can_move = true;
    _current_movement = {};
    _move_locked = false;
    _burning.reset();
    // Empty until the unit enters the tree again; `get_movement` accepts that and returns the last
    // direction.
    _current_movement_behavior = nullptr;
    flash_timer_->stop();
    burning_timer_->stop();
    // `init` shortens the interval it finds here, so it must start from the full one in each life.
    burning_timer_->wait_time = BURNING_INTERVAL;
    material_->set_param("flash_modifier", 0.0);
    burning_particles_->reset_for_reuse();
    hurtbox_->enable();
    movement_behavior_->reset_for_reuse();
    // Listeners from the previous life would otherwise be called again for the next one, and twice
    // if they connect anew.
    speed_removed.disconnect_all_except(this);
    health_updated.disconnect_all_except(this);
    took_damage.disconnect_all_except(this);
}

}  // namespace game
