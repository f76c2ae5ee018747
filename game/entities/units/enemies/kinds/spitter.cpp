/*
 * Rolls a chance on every hurt and, on success, calls the attack's shoot() directly.
 */
#include "game/entities/units/enemies/kinds/spitter.h"

#include "engine/engine.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"

namespace game {

void Spitter::on_hurt() {
    Enemy::on_hurt();
    // The strict comparison means a chance of 0 never fires.
    if (engine_of(*this).rng().randf() < proj_chance) attack_behavior()->shoot();
}

}  // namespace game
