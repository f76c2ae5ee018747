#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/scene_registry.h"
#include "engine/math/vector2.h"
#include "game/entities/units/enemies/attack_behaviors/attack_behavior.h"

namespace game {

class Projectile;

// What the two shooting behaviours share: the projectile they fire and how it is fired.
class ProjectileAttackBehavior : public AttackBehavior {
public:
    // None: the enemies' own shot (ENEMY_PROJECTILE_SCENE).
    std::shared_ptr<const engine::PackedScene> projectile_scene;
    double projectile_speed = 3000;  // pixels a second, before the run's enemy speed scaling
    double cooldown = 60.0;          // physics frames between attacks
    double max_cd_randomization = 10;
    int64_t damage = 1;  // in wave 1
    double damage_increase_each_wave = 1.0;
    double min_range = 0;
    double max_range = 500;
    double attack_anim_speed = 1.0;
    int64_t number_projectiles = 1;
    int64_t initial_cooldown = 0;  // physics frames before the behaviour does anything

    double _current_cd = 0.0;
    double _current_initial_cooldown = 0.0;

    double get_cd() const { return draw_cooldown(cooldown, max_cd_randomization); }
    // A projectile at `pos` flying along `rotation`; it joins the run scene's "Projectiles" (or
    // the enemy's container) at the end of the frame. Null when the scene makes none.
    Projectile* spawn_projectile(double rotation, engine::Vector2 pos);

protected:
    using AttackBehavior::AttackBehavior;
    void _enter_tree() override;
    // Counts the initial cooldown down; true while it still holds the behaviour.
    bool initial_cooldown_holds(double frames);
};

}  // namespace game
