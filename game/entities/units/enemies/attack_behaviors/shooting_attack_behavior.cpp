/*
 * Counts down the initial cooldown, then the attack cooldown, and starts "shoot" when the player
 * is in range. Each shot then picks a direction and a starting point separately, and the base
 * class builds the projectile from the two.
 */
#include "game/entities/units/enemies/attack_behaviors/shooting_attack_behavior.h"

#include <algorithm>
#include <numbers>

#include "engine/engine.h"
#include "game/entities/units/enemies/enemy.h"

namespace game {

void ShootingAttackBehavior::physics_process(double delta) {
    const double frames = frames_of(delta);
    if (initial_cooldown_holds(frames)) return;
    _current_cd = std::max(0.0, _current_cd - frames);
    if (_current_cd == 0 && player_in_range(min_range, max_range)) play_shoot(attack_anim_speed);
}

void ShootingAttackBehavior::animation_finished(const std::string& anim_name) {
    // Until this draw the cooldown stays at 0, so the next one counts from the animation's end and
    // not from the shot.
    if (anim_name == "shoot") _current_cd = get_cd();
}

void ShootingAttackBehavior::shoot() {
    Enemy* owner = enemy();
    const engine::Node2D* player = owner ? owner->player_ref.get() : nullptr;
    if (!player) return;
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    const engine::Vector2 from = owner->get_global_position();
    const engine::Vector2 target = player->get_global_position();
    // Measured from the enemy even when the projectiles start around the player, so with no spread
    // they all fly parallel to the line from enemy to player.
    const double aim = from.angle_to_point(target);
    // Whole-number halving: a spread of 5 reaches 2 pixels either side.
    const int64_t whole_half_spread = projectile_spawn_spread / 2;
    const auto half_spread = static_cast<double>(whole_half_spread);
    constexpr double PI = std::numbers::pi;
    for (int64_t i = 0; i < number_projectiles; ++i) {
        const double direction =
            random_direction ? rng.randf_range(-PI, PI)
                             : rng.randf_range(aim - projectile_spread, aim + projectile_spread);
        engine::Vector2 at = from;
        if (spawn_projectiles_on_target) {
            if (projectile_spawn_only_on_borders) {
                // Even spacing divides the full turn by the count: 4 projectiles stand at 0, 90,
                // 180 and 270 degrees.
                const double angle = constant_spread ? static_cast<double>(i) * 2 * PI /
                                                           static_cast<double>(number_projectiles)
                                                     : rng.randf_range(0, 2 * PI);
                at = target + engine::Vector2::from_angle(angle) * half_spread;
            } else if (i == 0 && atleast_one_projectile_on_target) {
                // Just the first projectile is put on the player; the others are scattered over
                // the square.
                at = target;
            } else {
                at = target + engine::Vector2{rng.randf_range(-half_spread, half_spread),
                                              rng.randf_range(-half_spread, half_spread)};
            }
        }
        spawn_projectile(direction, at);
    }
}

}  // namespace game
