/*
 * Counts down a cooldown each physics step and, with the player in range, fires a whole fan in
 * that same step.
 */
#include "game/entities/units/enemies/attack_behaviors/attach_shooting_attack_behavior.h"

#include <algorithm>
#include <numbers>

#include "engine/core/animation_player.h"
#include "game/entities/units/enemies/enemy.h"

namespace game {

void AttachShootingAttackBehavior::physics_process(double delta) {
    const double frames = frames_of(delta);
    if (initial_cooldown_holds(frames)) return;
    _current_cd = std::max(0.0, _current_cd - frames);
    // A finished cooldown waits at 0, so the fan fires on the first step the player is in range.
    // Passing this check also proves that enemy() is not null.
    if (_current_cd != 0 || !player_in_range(min_range, max_range)) return;
    _current_cd = get_cd();
    enemy()->animation_player()->playback_speed = attack_anim_speed;
    shoot();
}

void AttachShootingAttackBehavior::shoot() {
    Enemy* owner = enemy();
    const engine::Node2D* player = owner ? owner->player_ref.get() : nullptr;
    if (!player) return;
    const engine::Vector2 from = owner->get_global_position();
    const double aim = from.angle_to_point(player->get_global_position());
    const double step = constant_direction_angle * std::numbers::pi / 180;
    for (int64_t i = 0; i < number_projectiles; ++i) {
        // Shots 1 and 2 give pair 1, shots 3 and 4 pair 2: five shots at 30 degrees turn by 0,
        // -30, 30, -60 and 60.
        const int64_t pair = (i - 1) / 2 + 1;  // whole pairs out from the aim
        const double turn =
            i == 0 ? 0.0 : (i % 2 == 1 ? -1.0 : 1.0) * step * static_cast<double>(pair);
        spawn_projectile(aim + turn, from);
    }
}

}  // namespace game
