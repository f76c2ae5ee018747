#pragma once

#include <memory>

#include "game/entities/units/enemies/boss.h"
#include "game/entities/units/enemies/kinds/charging_shooter.h"

namespace game {

class ShootingAttackBehavior;

// Kind 27, a boss that shoots while it charges: every 15 frames of a charge it fires
// "ChargingShootProjectilesBehavior", and "ChargingShootProjectilesBehavior2" from its first
// phase on.
class Compactor : public Boss {
public:
    static constexpr double CHARGING_PROJECTILES_COOLDOWN = 15.0;  // physics frames

    Compactor(double size, std::unique_ptr<ShootingAttackBehavior> first_shots,
              std::unique_ptr<ShootingAttackBehavior> second_shots);

    ChargingShooter shots;

    void on_state_changed(int64_t new_state) override;

    ShootingAttackBehavior* shots_in_use() const { return in_use_; }
    ShootingAttackBehavior* first_shots() const { return first_; }
    ShootingAttackBehavior* second_shots() const { return second_; }

protected:
    void _enter_tree() override;
    void enemy_step(double delta) override;

private:
    ShootingAttackBehavior* first_ = nullptr;
    ShootingAttackBehavior* second_ = nullptr;
    ShootingAttackBehavior* in_use_ = nullptr;
};

}  // namespace game
