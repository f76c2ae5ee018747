/*
 * Follows each ordinary shot with a second one from another behaviour, by way of a one-shot timer.
 * The timer is started by shoot() and its timeout fires the second attack, which init() must have
 * bound to this enemy beforehand.
 */
#include "game/entities/units/enemies/kinds/double_tap.h"

#include "engine/core/timer.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"

namespace game {

DoubleTap::DoubleTap(double size, std::unique_ptr<AttackBehavior> second)
    : Enemy(size, "DoubleTap") {
    second->set_name("AttackBehavior2");
    second_attack_ = add_child(std::move(second));
    shoot_timer_ = add_new<engine::Timer>("shoot");
    shoot_timer_->one_shot = true;
    shoot_timer_->wait_time = SECOND_SHOT_DELAY;
    // Counting in physics steps keeps the delay in time with the enemy's own stepping.
    shoot_timer_->set_process_callback(engine::Timer::Callback::PHYSICS);
    shoot_timer_->timeout.connect(this, &DoubleTap::_on_ShootTimer_timeout);
}

void DoubleTap::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                     engine::Node2D* p_player_ref, EntitySpawner* entity_spawner_ref) {
    Enemy::init(zone_min_pos, zone_max_pos, p_player_ref, entity_spawner_ref);
    second_attack_->init(this);
}

void DoubleTap::shoot() {
    Enemy::shoot();
    shoot_timer_->start();
}

void DoubleTap::_on_ShootTimer_timeout() {
    // The enemy may die within the 0.3 seconds between the shots; the second is then dropped.
    if (!dead) second_attack_->shoot();
}

}  // namespace game
