/*
 * Turns a node at a steady rate on each physics step, in a direction settled when it enters the
 * tree.
 */
#include "game/entities/units/enemies/pivot.h"

#include "engine/engine.h"
#include "game/entities/units/enemies/enemy_scaling.h"

namespace game {

Pivot::Pivot(std::string name) : engine::Node2D(std::move(name)) { set_physics_process(true); }

void Pivot::_enter_tree() {
    engine::Node2D::_enter_tree();
    // Only zero asks for a draw, so a direction set beforehand or kept from an earlier entry
    // stands.
    if (turning == 0) turning = engine_of(*this).rng().randf() < 0.5 ? -1 : 1;
}

void Pivot::_physics_process(double delta) {
    rotate(static_cast<double>(turning) * rotation_speed * enemy_speed_scaling(*this) * delta);
}

void Pivot::_on_Enemy_died(Entity* /*entity*/) { queue_free(); }

}  // namespace game
