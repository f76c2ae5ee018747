#pragma once

#include <cstdint>
#include <string>

#include "game/entities/units/enemies/enemy.h"

namespace game {

// An enemy walking the arena's edges (PatrolEdgesOfMapMovementBehavior), which runs faster by
// `speed_modification_on_player_detection` each time its patrol spots the player.
class PatrollingEnemy : public Enemy {
public:
    explicit PatrollingEnemy(double size, std::string name = "PatrollingEnemy");

    int64_t speed_modification_on_player_detection = 300;

    void _on_MovementBehavior_detected_player();
};

}  // namespace game
