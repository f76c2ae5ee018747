/*
 * Gives an enemy a patrolling movement that reports when it detects the player, and answers that
 * report with a speed bonus.
 */
#include "game/entities/units/enemies/patrolling_enemy.h"

#include <memory>

#include "game/entities/units/movement_behaviors/target_behaviors.h"

namespace game {

PatrollingEnemy::PatrollingEnemy(double size, std::string name) : Enemy(size, std::move(name)) {
    auto patrol = std::make_unique<PatrolEdgesOfMapMovementBehavior>();
    // Connected before the move below, which leaves `patrol` empty.
    patrol->detected_player.connect(this, &PatrollingEnemy::_on_MovementBehavior_detected_player);
    set_movement_behavior(std::move(patrol));
}

void PatrollingEnemy::_on_MovementBehavior_detected_player() {
    // The bonus is added at each report, so repeated detections stack.
    bonus_speed += speed_modification_on_player_detection;
}

}  // namespace game
