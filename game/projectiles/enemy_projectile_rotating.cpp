/*
 * Sets the damage and the reach anew at each use, then slides the projectile outward until that
 * reach is met.
 */
#include "game/projectiles/enemy_projectile_rotating.h"

#include <cstdint>

#include "engine/engine.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

RunData* EnemyProjectileRotating::run() const { return service<RunData>(*this); }

void EnemyProjectileRotating::begin_use() {
    EnemyProjectile::begin_use();
    const RunData* data = run();
    const auto wave = static_cast<double>(data ? data->current_wave : 1);
    // Worked out from the unchanged `damage` field, so reuse does not pile up increases. The
    // fraction is cut: 2 with 0.6 a wave gives 3.2 on wave 3, which becomes 3.
    set_damage(static_cast<int64_t>(damage + (wave - 1) * damage_increase_each_wave));
    actual_target_distance =
        engine_of(*this).rng().randf_range(min_target_distance, max_target_distance);
}

void EnemyProjectileRotating::_physics_process(double delta) {
    // The test comes before the move, so the last step may overshoot: at 99 of 100, a step of 2
    // ends at 101.
    if (get_position().x < actual_target_distance) {
        const RunData* data = run();
        const engine::Variant* factor =
            data ? data->current_run_accessibility_settings.find("speed") : nullptr;
        const double scale = factor ? factor->to_real() : 1.0;
        set_position(get_position() + engine::Vector2{speed * scale * delta, 0.0});
    }
    EnemyProjectile::_physics_process(delta);
}

void EnemyProjectileRotating::_on_Hitbox_hit_something(engine::Node* /*thing_hit*/) {
    if (destroy_on_hit) set_to_be_destroyed();
}

}  // namespace game
