#pragma once

#include <cstdint>

namespace game {

class Enemy;
class ShootingAttackBehavior;

// What the rammers that shoot while they charge share: a projectile countdown in physics frames
// which, while the charge locks their movement, fires their projectile behaviour each time it
// runs out.
class ChargingShooter {
public:
    double countdown = 0.0;

    // One physics step of `frames`: fires `behavior` and restarts at `period` when due.
    void step(Enemy& enemy, ShootingAttackBehavior& behavior, double frames, double period);
};

}  // namespace game
