/*
 * Turns a spawn request into the enemy's last act.
 */
#include "game/entities/units/enemies/kinds/hatcher.h"

namespace game {

void Hatcher::_on_AttackBehavior_wanted_to_spawn_an_enemy(
    std::shared_ptr<const engine::PackedScene> enemy_scene, engine::Vector2 at_position,
    int64_t spawn_count) {
    Enemy::_on_AttackBehavior_wanted_to_spawn_an_enemy(std::move(enemy_scene), at_position,
                                                       spawn_count);
    // Dying comes after the base handler, so the request is passed on while the enemy still lives.
    die();
}

}  // namespace game
