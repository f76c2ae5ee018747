#pragma once

#include <string>

namespace engine {
class Area2D;
}  // namespace engine

namespace game {

class Enemy;

// A round area around an enemy that meets the hurtboxes of the enemies (and trees) about it:
// what the kinds that boost or heal their neighbours watch.
engine::Area2D* add_enemy_zone(Enemy& owner, std::string name, double radius);
// The enemy whose hurtbox the area is; null for any other area.
Enemy* enemy_of_area(engine::Area2D* area);

}  // namespace game
