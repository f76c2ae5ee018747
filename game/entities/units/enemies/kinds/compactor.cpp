/*
 * Runs a boss with two charge-shooting behaviours, of which one is in use at a time. Both are
 * children and both are initialised on entering the tree, so the switch between them only moves a
 * pointer.
 */
#include "game/entities/units/enemies/kinds/compactor.h"

#include "engine/core/scene_tree.h"
#include "game/entities/units/enemies/attack_behaviors/shooting_attack_behavior.h"

namespace game {

Compactor::Compactor(double size, std::unique_ptr<ShootingAttackBehavior> first_shots,
                     std::unique_ptr<ShootingAttackBehavior> second_shots)
    : Boss(size, "Compactor") {
    first_shots->set_name("ChargingShootProjectilesBehavior");
    second_shots->set_name("ChargingShootProjectilesBehavior2");
    first_ = add_child(std::move(first_shots));
    second_ = add_child(std::move(second_shots));
    in_use_ = first_;
}

void Compactor::_enter_tree() {
    Boss::_enter_tree();
    first_->init(this);
    second_->init(this);
}

void Compactor::enemy_step(double delta) {
    Boss::enemy_step(delta);
    // One countdown serves both behaviours, so a switch in mid-count does not restart it.
    shots.step(*this, *in_use_, delta / engine::SceneTree::PHYSICS_DELTA,
               CHARGING_PROJECTILES_COOLDOWN);
}

void Compactor::on_state_changed(int64_t new_state) {
    Boss::on_state_changed(new_state);
    // Nothing sets the pointer back, so the second behaviour stays in use through later states.
    if (new_state == 0) in_use_ = second_;
}

}  // namespace game
