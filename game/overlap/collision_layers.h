#pragma once

#include <cstdint>

namespace game::collision_layers {

// The overlap and body layers of the run scene, as bits counted from 0. The player's hurtbox
// watches the enemies' hitbox layer and the player's weapons the enemies' hurtbox layer (see
// HitAreaShape); bodies look only at the walls (units pass through one another), and only the
// player's is on a layer, for the births to feel; the player's pickup areas at the pickups (gold on
// bit 6).
inline constexpr int WALLS = 0;
inline constexpr int PLAYER_BODY = 1;
inline constexpr int ENEMY_HURTBOX = 4;
inline constexpr int ENEMY_HITBOX = 5;
inline constexpr int GOLD_PICKUP = 6;  // the player's pickup areas stop seeing it at the wave's end

constexpr uint32_t bit(int layer) { return 1U << static_cast<unsigned>(layer); }

}  // namespace game::collision_layers
