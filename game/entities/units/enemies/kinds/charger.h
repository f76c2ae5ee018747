#pragma once

#include <memory>

#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/enemies/kinds/charging_shooter.h"

namespace game {

class ShootingAttackBehavior;
class UIProgressBar;

// Kind 26, the elite rammer: it charges (its own attack) and fires its
// "ChargingShootProjectilesBehavior" every `cooldown` frames of that behaviour while a charge
// carries it. A "LifeBar" follows its health.
class Charger : public Enemy {
public:
    Charger(double size, std::unique_ptr<ShootingAttackBehavior> charging_shots);

    ChargingShooter shots;

    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;

    ShootingAttackBehavior* charging_shots() const { return charging_shots_; }
    UIProgressBar* life_bar() const { return life_bar_; }

protected:
    void _enter_tree() override;
    void enemy_step(double delta) override;

private:
    ShootingAttackBehavior* charging_shots_ = nullptr;
    UIProgressBar* life_bar_ = nullptr;
};

}  // namespace game
