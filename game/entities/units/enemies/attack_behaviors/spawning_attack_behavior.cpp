/*
 * Repeats "shoot" on a cooldown and turns each shot into a signal carrying scene, position and
 * count; it creates no enemy itself, so without a listener nothing appears.
 */
#include "game/entities/units/enemies/attack_behaviors/spawning_attack_behavior.h"

#include <algorithm>

#include "game/entities/units/enemies/enemy.h"

namespace game {

void SpawningAttackBehavior::_enter_tree() {
    AttackBehavior::_enter_tree();
    _current_cd = get_cd();
}

void SpawningAttackBehavior::physics_process(double delta) {
    _current_cd = std::max(0.0, _current_cd - frames_of(delta));
    if (_current_cd == 0) play_shoot(attack_anim_speed);
}

void SpawningAttackBehavior::animation_finished(const std::string& anim_name) {
    if (anim_name == "shoot") _current_cd = get_cd();
}

void SpawningAttackBehavior::shoot() {
    // The cast drops the fraction: a `spawn_count` of 2.7 asks for 2.
    wanted_to_spawn_an_enemy.emit(enemy_to_spawn, get_spawn_position(),
                                  static_cast<int64_t>(spawn_count));
}

engine::Vector2 SpawningAttackBehavior::get_spawn_position() {
    return enemy() ? enemy()->get_global_position() : engine::Vector2{};
}

}  // namespace game
