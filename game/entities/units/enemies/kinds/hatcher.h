#pragma once

#include "game/entities/units/enemies/enemy.h"

namespace game {

// Kind 23: lays pests and pops. Once its attack has asked for enemies it dies an ordinary death
// (loot and kill count as usual).
class Hatcher : public Enemy {
public:
    explicit Hatcher(double size) : Enemy(size, "Hatcher") {}

    void _on_AttackBehavior_wanted_to_spawn_an_enemy(
        std::shared_ptr<const engine::PackedScene> enemy_scene, engine::Vector2 at_position,
        int64_t spawn_count) override;

protected:
    // It keeps nothing of its own beside the enemy's.
    bool is_reusable_kind() const override { return typeid(*this) == typeid(Hatcher); }
};

}  // namespace game
