#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/scene_registry.h"
#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"

namespace game {

// Calls new enemies onto the field: whenever its cooldown has run out it plays "shoot", wherever
// the player is, and the attack asks for `spawn_count` (whole part) of `enemy_to_spawn` at
// `get_spawn_position`; the enemy passes the request on to the spawner.
class SpawningAttackBehavior : public AttackBehavior {
public:
    explicit SpawningAttackBehavior(std::string name = "SpawningAttackBehavior")
        : AttackBehavior(std::move(name)) {}

    std::shared_ptr<const engine::PackedScene> enemy_to_spawn;
    double cooldown = 60.0;
    double max_cd_randomization = 10;
    double attack_anim_speed = 1.0;
    double spawn_count = 1.0;

    double _current_cd = 0.0;

    double get_cd() const { return draw_cooldown(cooldown, max_cd_randomization); }
    void physics_process(double delta) override;
    void animation_finished(const std::string& anim_name) override;
    void shoot() override;
    // The enemy's position; kinds may place their spawns elsewhere.
    virtual engine::Vector2 get_spawn_position();
    bool can_be_reused() const override { return typeid(*this) == typeid(SpawningAttackBehavior); }
    void reset_for_reuse() override {
        AttackBehavior::reset_for_reuse();
        _current_cd = 0.0;
    }

    engine::Signal<std::shared_ptr<const engine::PackedScene>, engine::Vector2, int64_t>
        wanted_to_spawn_an_enemy;

protected:
    void _enter_tree() override;
};

}  // namespace game
