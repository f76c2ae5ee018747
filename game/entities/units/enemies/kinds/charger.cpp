/*
 * Adds a second shooting behaviour and a life bar to an ordinary enemy. The shared countdown is
 * stepped after the enemy's own step, so it reads the movement lock as that step left it.
 */
#include "game/entities/units/enemies/kinds/charger.h"

#include "engine/core/scene_tree.h"
#include "game/entities/units/enemies/attack_behaviors/shooting_attack_behavior.h"
#include "game/entities/units/enemies/kinds/unit_life_bar.h"
#include "game/ui/hud/ui_progress_bar.h"

namespace game {

Charger::Charger(double size, std::unique_ptr<ShootingAttackBehavior> charging_shots)
    : Enemy(size, "Charger") {
    charging_shots->set_name("ChargingShootProjectilesBehavior");
    charging_shots_ = add_child(std::move(charging_shots));
    life_bar_ = add_unit_life_bar(*this, size);
}

void Charger::_enter_tree() {
    Enemy::_enter_tree();
    charging_shots_->init(this);
}

void Charger::enemy_step(double delta) {
    Enemy::enemy_step(delta);
    // Dividing by the physics step turns seconds into frames: one regular step counts as 1.
    shots.step(*this, *charging_shots_, delta / engine::SceneTree::PHYSICS_DELTA,
               charging_shots_->cooldown);
}

void Charger::die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    Enemy::die(knockback_vector, p_cleaning_up);
    // The bar is a child with its own visibility, so it is hidden explicitly at death.
    life_bar_->hide();
}

}  // namespace game
