/*
 * Runs a charge in steps that hand over through fields of the enemy: `start_shoot` stores the aim
 * and clears `_can_move`, `shoot` sets it again, locks the stored aim in as the movement and adds
 * bonus speed, and the timer's timeout lifts the lock and the bonus. A change to one step must
 * keep the next one able to undo it.
 */
#include "game/entities/units/enemies/attack_behaviors/charging_attack_behavior.h"

#include <algorithm>

#include "engine/core/animation_player.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/engine.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/enemies/enemy_scaling.h"

namespace game {

ChargingAttackBehavior::ChargingAttackBehavior() : AttackBehavior("ChargingAttackBehavior") {
    unlock_timer_ = add_new<engine::Timer>("UnlockTimer");
    unlock_timer_->one_shot = true;
    unlock_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    unlock_timer_->timeout.connect(this, &ChargingAttackBehavior::_on_unlock_timer_timeout);
}

void ChargingAttackBehavior::_enter_tree() {
    AttackBehavior::_enter_tree();
    // Read on entering the tree, so a `charge_duration` set after construction counts.
    unlock_timer_->wait_time = charge_duration;
    _current_cd = get_cd();
}

void ChargingAttackBehavior::physics_process(double delta) {
    // The clamp lands on exactly 0, which the equality test below relies on.
    _current_cd = std::max(0.0, _current_cd - frames_of(delta));
    if (_current_cd == 0 && player_in_range(min_range, max_range)) play_shoot(attack_anim_speed);
}

void ChargingAttackBehavior::start_shoot() {
    Enemy* owner = enemy();
    const engine::Node2D* player = owner ? owner->player_ref.get() : nullptr;
    if (!player) return;
    engine::Vector2 aim = player->get_global_position();
    if (target == TargetType::RAND_POINT_AROUND_PLAYER) {
        // Whole-number division: a `max_range` of 300 gives 60, so the aim falls in a square
        // reaching 60 pixels from the player along each axis.
        const int64_t whole_reach = static_cast<int64_t>(max_range) / 5;
        const auto reach = static_cast<double>(whole_reach);
        engine::RandomNumberGenerator& rng = engine_of(*this).rng();
        aim += {rng.randf_range(-reach, reach), rng.randf_range(-reach, reach)};
    }
    _charge_direction = aim - owner->get_global_position();
    owner->_can_move = false;
}

void ChargingAttackBehavior::shoot() {
    Enemy* owner = enemy();
    if (!owner) return;
    const double speed_scaling = enemy_speed_scaling(*this);
    owner->_can_move = true;
    owner->_move_locked = true;
    owner->_current_movement = _charge_direction;
    owner->bonus_speed = static_cast<int64_t>(charge_speed * speed_scaling);
    unlock_timer_->start(charge_duration);
    // The charge's own frames are added, so the drawn cooldown is left whole after it: 60 drawn
    // plus a 1 second charge makes 120 frames.
    _current_cd = get_cd() + charge_duration * FRAMES_PER_SECOND;
}

void ChargingAttackBehavior::animation_finished(const std::string& anim_name) {
    if (anim_name != "shoot" || !enemy()) return;
    // `Enemy::_on_animation_finished` has already gone back to "idle" at its normal speed, so this
    // doubles the idle animation until the unlock timer restores it.
    enemy()->animation_player()->playback_speed *= 2;
}

void ChargingAttackBehavior::_on_unlock_timer_timeout() {
    Enemy* owner = enemy();
    if (!owner) return;
    owner->_move_locked = false;
    owner->bonus_speed = 0;
    owner->animation_player()->playback_speed = owner->_idle_playback_speed;
}

}  // namespace game
