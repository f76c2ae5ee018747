/*
 * Counts down on every step, charging or not, and shoots only when the countdown is out during a
 * living enemy's movement lock.
 */
#include "game/entities/units/enemies/kinds/charging_shooter.h"

#include <algorithm>

#include "game/entities/units/enemies/attack_behaviors/shooting_attack_behavior.h"
#include "game/entities/units/enemies/enemy.h"

namespace game {

void ChargingShooter::step(Enemy& enemy, ShootingAttackBehavior& behavior, double frames,
                           double period) {
    // Clamping at zero makes the exact comparison below reliable. With a period of 15 and steps of
    // 1, shots in a long charge fall 15 steps apart.
    countdown = std::max(0.0, countdown - frames);
    if (!enemy._move_locked || countdown != 0 || enemy.dead) return;
    countdown = period;
    behavior.shoot();
}

}  // namespace game
