/*
 * Registers a factory for each projectile and explosion scene, so that a scene asked for by name
 * yields a newly built object with its picture set. The player's shots come from the look table,
 * where the scene name chooses the class and the object's name, and the look gives radius, picture
 * and spin. Enemy shots and the explosion have no look and are built with their default
 * constructors. A new plain player shot therefore needs only a new row in the table.
 */
#include "game/projectiles/projectile_scenes.h"

#include <memory>
#include <string>

#include "game/projectiles/enemy_projectile.h"
#include "game/projectiles/enemy_projectile_rotating.h"
#include "game/projectiles/player_explosion.h"
#include "game/projectiles/player_projectile.h"
#include "game/projectiles/taser_projectile.h"

namespace game {

namespace {

// A player projectile of the look that flies (its physics on as it enters).
template <class T>
std::unique_ptr<T> flying(const ProjectileLook& look, std::string name) {
    auto projectile = std::make_unique<T>(std::move(name), look.radius);
    projectile->picture = std::string(look.picture);
    projectile->enable_physics_process = true;
    // The flag becomes a factor of 1 or 0: the pebble's look spins and gets 1, the rivet's leaves
    // the default false and gets 0.
    projectile->rotation_speed = look.spins ? 1 : 0;
    return projectile;
}

}  // namespace

void register_projectile_scenes(engine::SceneRegistry& scenes) {
    for (const ProjectileLook& look : PLAYER_PROJECTILE_LOOKS) {
        if (look.scene == TASER_PROJECTILE_SCENE) {
            // The factory outlives this loop but may keep the reference, because look names an
            // element of a constexpr array with static storage. A look taken by value in the loop
            // would dangle here.
            scenes.add(look.scene,
                       [&look] { return flying<TaserProjectile>(look, "TaserProjectile"); });
        } else if (look.scene == BULLET_PROJECTILE_SCENE) {
            scenes.add(look.scene,
                       [&look] { return flying<PlayerProjectile>(look, "BulletProjectile"); });
        } else {
            scenes.add(look.scene,
                       [&look] { return flying<PlayerProjectile>(look, "PlayerProjectile"); });
        }
    }
    // Unlike the player's shots, only the picture is set here; radius and physics are left to the
    // class itself.
    scenes.add(ENEMY_PROJECTILE_SCENE, [] {
        auto projectile = std::make_unique<EnemyProjectile>();
        projectile->picture = std::string(ENEMY_PROJECTILE_PICTURE);
        return projectile;
    });
    scenes.add(ENEMY_PROJECTILE_ROTATING_SCENE, [] {
        auto projectile = std::make_unique<EnemyProjectileRotating>();
        projectile->picture = std::string(ENEMY_PROJECTILE_PICTURE);
        return projectile;
    });
    scenes.add(PLAYER_EXPLOSION_SCENE, [] {
        auto explosion = std::make_unique<PlayerExplosion>();
        explosion->picture = std::string(PLAYER_EXPLOSION_PICTURE);
        return explosion;
    });
}

}  // namespace game
