/*
 * Keeps the two cooldowns of a shooting behaviour and builds its projectiles. A projectile is made
 * from its scene, given position, velocity, rotation and damage while still outside the tree, then
 * handed to a container by a deferred call, so its `_enter_tree` runs with these values already
 * set.
 */
#include "game/entities/units/enemies/attack_behaviors/projectile_attack_behavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/engine.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/entities/units/enemies/enemy_scaling.h"
#include "game/projectiles/projectile.h"
#include "game/projectiles/projectile_scenes.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

void ProjectileAttackBehavior::_enter_tree() {
    AttackBehavior::_enter_tree();
    _current_cd = get_cd();
    _current_initial_cooldown = static_cast<double>(initial_cooldown);
}

bool ProjectileAttackBehavior::initial_cooldown_holds(double frames) {
    if (_current_initial_cooldown <= 0) return false;
    _current_initial_cooldown = std::max(0.0, _current_initial_cooldown - frames);
    // The step that uses up the last frames still counts as held: with 1 frame left and 1 passed
    // it stores 0 and returns true, and the attack cooldown starts at the next step.
    return true;
}

Projectile* ProjectileAttackBehavior::spawn_projectile(double rotation, engine::Vector2 pos) {
    engine::Engine& eng = engine_of(*this);
    const auto scene =
        projectile_scene ? projectile_scene : eng.scenes().load(ENEMY_PROJECTILE_SCENE);
    std::unique_ptr<engine::Node> instance = scene ? scene->instance() : nullptr;
    auto* projectile = dynamic_cast<Projectile*>(instance.get());
    // Leaving here or at the missing container destroys the instance, which `instance` still owns.
    if (!projectile) return nullptr;
    const double speed_scaling = enemy_speed_scaling(*this);
    const RunData* run = service<RunData>(*this);
    const int64_t wave = run ? run->current_wave : 1;
    projectile->set_position(pos);
    projectile->velocity = engine::Vector2::from_angle(rotation) * projectile_speed * speed_scaling;
    projectile->set_rotation(rotation);
    // Grows by wave and drops the fraction: damage 1 with 0.5 a wave gives 1 + 3 * 0.5 = 2.5 in
    // wave 4, stored as 2.
    const auto value = static_cast<int64_t>(
        static_cast<double>(damage) + static_cast<double>(wave - 1) * damage_increase_each_wave);
    projectile->set_damage(value);
    // The run scene holds its projectiles together; a bare scene, the enemy's container.
    engine::Node* container = nullptr;
    if (engine::Node* scene_root = get_tree() ? get_tree()->current_scene() : nullptr)
        container = scene_root->get_node_or_null("Projectiles");
    if (!container && enemy()) container = enemy()->get_parent();
    if (!container) return nullptr;
    engine::Handle<engine::Node> into(container);
    // A lambda holding a `unique_ptr` cannot be copied; the shared wrapper makes it copyable while
    // the node keeps a single owner.
    auto owned = std::make_shared<std::unique_ptr<engine::Node>>(std::move(instance));
    call_deferred([into, owned] {
        // If the container has gone by then, the projectile is destroyed with the lambda, so
        // callers should not hold on to the returned pointer unchecked.
        if (engine::Node* c = into.get()) c->add_child(std::move(*owned));
    });
    return projectile;
}

}  // namespace game
