#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/scene_registry.h"
#include "engine/core/signal.h"
#include "game/entities/units/unit.h"

namespace game {

class Hitbox;

// An enemy or a boss as it stands until the kinds get their own rules: it walks straight at the
// player (FollowPlayerMovementBehavior) with its body's contact hitbox, which deals its damage
// to the player's hurtbox, and takes its numbers for the run's wave at `init`. The spawner sets
// `is_Elite` and `is_boss` from the group's row before `init`, and listens to
// `wanted_to_spawn_an_enemy(scene, at_position, spawn_count)` for the kinds that spawn others.
class Enemy : public Unit {
public:
    // `size` is the side of its picture's square and of its body, in pixels.
    explicit Enemy(double size = DEFAULT_SIZE, std::string name = "Enemy");

    static constexpr double DEFAULT_SIZE = 96.0;
    // Of the picture's side: the body, its hurtbox and its contact hitbox.
    static constexpr double BODY_SHARE = 0.35;
    static constexpr double HURTBOX_SHARE = 0.45;
    static constexpr double HITBOX_SHARE = 0.4;

    bool is_Elite = false;
    bool is_boss = false;

    // The unit's set-up, then its numbers for the wave and its hitbox's damage.
    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* p_player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;
    // The unit's death, and the contact hitbox off at the end of the frame.
    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;

    Hitbox* hitbox() const { return hitbox_; }
    double size() const { return size_; }

    engine::Signal<std::shared_ptr<const engine::PackedScene>, engine::Vector2, int64_t>
        wanted_to_spawn_an_enemy;

private:
    Hitbox* hitbox_ = nullptr;
    double size_;
};

}  // namespace game
