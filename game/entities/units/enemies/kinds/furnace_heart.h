#pragma once

#include <memory>

#include "game/entities/units/enemies/attack_behaviors/spawning_attack_behavior.h"
#include "game/entities/units/enemies/boss.h"
#include "game/entities/units/movement_behaviors/target_behaviors.h"

namespace game {

// Kind 28, a boss rooted to the spot: its movement is locked from the start, so it stands
// still until a charge's end frees it; then it heads for the arena's middle. Its
// "AttackBulletBehavior" keeps firing beside whichever attack is in force (it steps, winds up
// and hears the animations' ends with it, but the attack keys go to the one in force alone).
class FurnaceHeart : public Boss {
public:
    FurnaceHeart(double size, std::unique_ptr<AttackBehavior> bullets);

    void start_shoot() override;
    void _on_animation_finished(const std::string& anim_name) override;
    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* p_player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;

    AttackBehavior* bullets() const { return bullets_; }

protected:
    void _enter_tree() override;
    void enemy_step(double delta) override;

private:
    AttackBehavior* bullets_ = nullptr;
};

// Kind 28's walk once free: always toward the point half its bounds' size from the arena's
// corner, whatever it is asked.
class FurnaceHeartMovementBehavior : public TargetRandPosMovementBehavior {
public:
    engine::Vector2 get_movement() override;

protected:
    engine::Vector2 new_target() override;
};

// Kind 28's spawns: 300 to 399 pixels from it on each axis, either side, held inside the arena.
class FurnaceHeartSpawningAttackBehavior : public SpawningAttackBehavior {
public:
    static constexpr int64_t MIN_OFFSET = 300;
    static constexpr int64_t MAX_OFFSET = 399;

    FurnaceHeartSpawningAttackBehavior()
        : SpawningAttackBehavior("FurnaceHeartSpawningAttackBehavior") {}

    engine::Vector2 get_spawn_position() override;
};

}  // namespace game
