#pragma once

#include <memory>

#include "engine/core/scene_registry.h"
#include "game/entities/units/enemies/enemy.h"

namespace game {

// Kind 16: bursts into three. A death that is not the wave's clean-up asks for three of
// `enemy_to_spawn`, each at a point of the 200-pixel square around it held inside the arena.
class Splitter : public Enemy {
public:
    static constexpr int SPLIT_COUNT = 3;
    static constexpr double SPLIT_AREA = 200;

    explicit Splitter(double size) : Enemy(size, "Splitter") {}

    std::shared_ptr<const engine::PackedScene> enemy_to_spawn;

    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;
};

}  // namespace game
