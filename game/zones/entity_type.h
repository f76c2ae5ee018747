#pragma once

namespace game {

// The kind of a spawned entity. The wave-unit table's `type` column uses the same numbers.
enum class EntityType { PLAYER = 0, ENEMY = 1, NEUTRAL = 2, STRUCTURE = 3, BOSS = 4 };

}  // namespace game
