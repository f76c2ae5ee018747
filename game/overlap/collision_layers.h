#pragma once

#include <cstdint>

namespace game::collision_layers {

// The overlap and body layers of the run scene, as bits counted from 0. A hurtbox looks at the
// hitbox layer of the other side; bodies look only at the walls (units pass through one
// another); births look at the player's body; the player's pickup areas at the pickups.
inline constexpr int WALLS = 0;
inline constexpr int PLAYER_BODY = 1;
inline constexpr int ENEMY_BODY = 2;
inline constexpr int PLAYER_HURTBOX = 3;
inline constexpr int ENEMY_HURTBOX = 4;
inline constexpr int ENEMY_HITBOX = 5;
inline constexpr int GOLD_PICKUP = 6;  // the player's pickup areas stop seeing it at the wave's end
inline constexpr int PLAYER_HITBOX = 7;
inline constexpr int CONSUMABLE_PICKUP = 8;

constexpr uint32_t bit(int layer) { return 1U << static_cast<unsigned>(layer); }

}  // namespace game::collision_layers
