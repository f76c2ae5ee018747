/*
 * Supplies the helpers attack behaviours share: drawing cooldowns, measuring the player's
 * distance, converting time to frames and starting "shoot". They work on the enemy stored by init.
 */
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animation_player.h"
#include "engine/engine.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/singletons/service_access.h"
#include "game/singletons/utils.h"

namespace game {

Behavior* AttackBehavior::init(engine::Node2D* parent) {
    // A parent of another type leaves this null; player_in_range then reports false and play_shoot
    // does nothing.
    enemy_ = dynamic_cast<Enemy*>(parent);
    return Behavior::init(parent);
}

double AttackBehavior::draw_cooldown(double cooldown, double randomization) const {
    // The floor of 1 keeps the pause positive: cooldown 10 with randomization 30 draws from 1 to
    // 40.
    return engine_of(*this).rng().randf_range(std::max(1.0, cooldown - randomization),
                                              cooldown + randomization);
}

bool AttackBehavior::player_in_range(double min_range, double max_range) const {
    if (!enemy_) return false;
    const engine::Node2D* player = enemy_->player_ref.get();
    if (!player) return false;
    // A distance of 150.9 is compared as 150.
    const double distance =
        std::trunc(enemy_->get_global_position().distance_to(player->get_global_position()));
    return Utils::is_between(distance, min_range, max_range);
}

double AttackBehavior::frames_of(double delta) const {
    const auto* utils = service<Utils>(*this);
    // Without the service, 60 frames a second are assumed: 0.05 seconds count as 3 frames.
    return utils ? utils->physics_one(delta) : delta * 60;
}

void AttackBehavior::play_shoot(double anim_speed) const {
    if (!enemy_) return;
    engine::AnimationPlayer* player = enemy_->animation_player();
    if (!player->has_animation("shoot")) return;
    player->playback_speed = anim_speed;
    player->play("shoot");
}

}  // namespace game
