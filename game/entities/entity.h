#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "engine/physics/physics_body2d.h"

namespace engine {
class AnimationPlayer;
class CollisionShape2D;
class Sprite;
}  // namespace engine

namespace game {

class EntitySpawner;

// Every body of the run scene that can die: units (the player, enemies, bosses, trees) and
// structures. The spawner creates it, adds it to the scene and then calls `init`; it dies once
// (`die`), plays its "death" animation and is freed when that ends.
//
// Nodes: "Animation" holding "Sprite" (its picture), "AnimationPlayer" (with "death"),
// "Collision" (the body's shape).
class Entity : public engine::KinematicBody2D {
public:
    static constexpr double DEATH_DURATION = 0.2;  // seconds of the "death" animation

    explicit Entity(std::string name);

    // ---- set in the scene
    std::string picture;  // loaded onto "Sprite" as it enters the tree, unless it has one

    // ---- state
    bool dead = false;         // from the first `die`, for good
    bool cleaning_up = false;  // the death came from the wave's clean-up
    // Where the entity's centre may be placed: the arena inset by half its picture each way.
    engine::Vector2 _min_pos{-9999, -9999};
    engine::Vector2 _max_pos{9999, 9999};

    // Takes the arena's corners, inset by half the picture's displayed size. The player and the
    // spawner are for the kinds that need them.
    virtual void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                      engine::Node2D* player_ref = nullptr,
                      EntitySpawner* entity_spawner_ref = nullptr);
    // Every call records `p_cleaning_up`; the first also sets `dead`, plays "death" and emits
    // `died`.
    virtual void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false);
    // Called when "death" ends: frees the entity at the end of the frame.
    virtual void death_animation_finished();
    // Back to a new instance's state, for an entity kept by the spawner for its next birth of
    // the same scene (outside the tree, before it enters again): the kinds that can be kept
    // say so (`can_be_reused`), reset their own fields and nodes, then call up.
    virtual bool can_be_reused() const { return false; }
    virtual void reset_for_reuse();

    engine::Node2D* animation_node() const { return animation_; }
    engine::Sprite* sprite() const { return sprite_; }
    engine::AnimationPlayer* animation_player() const { return animation_player_; }
    engine::CollisionShape2D* collision() const { return collision_; }
    // The picture's size as drawn (its texture by the sprite's and the "Animation" node's scale).
    engine::Vector2 picture_size() const;

    engine::Signal<Entity*> died;

protected:
    void _enter_tree() override;

private:
    engine::Node2D* animation_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
    engine::AnimationPlayer* animation_player_ = nullptr;
    engine::CollisionShape2D* collision_ = nullptr;
};

}  // namespace game
