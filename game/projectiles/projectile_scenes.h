#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace game {

// The projectile and explosion scenes that weapons, effects and enemies name.
inline constexpr std::string_view BULLET_PROJECTILE_SCENE = "projectiles/bullet/bullet_projectile";
inline constexpr std::string_view TASER_PROJECTILE_SCENE =
    "projectiles/bullet_taser/taser_projectile";
inline constexpr std::string_view ENEMY_PROJECTILE_SCENE =
    "projectiles/bullet_enemy/enemy_projectile";
inline constexpr std::string_view ENEMY_PROJECTILE_ROTATING_SCENE =
    "projectiles/bullet_enemy/enemy_projectile_rotating";
inline constexpr std::string_view PLAYER_EXPLOSION_SCENE = "projectiles/explosion/player_explosion";
inline constexpr std::string_view PLAYER_EXPLOSION_PICTURE =
    "res://projectiles/explosion/explosion.svg";

// How a flying projectile of the player's looks: its scene, its picture (facing right) and the
// radius of its hit area; a spinning one turns as it flies.
struct ProjectileLook {
    std::string_view scene;
    std::string_view picture;
    double radius = 12.0;
    bool spins = false;
};

// One per ranged weapon that has its own shot, the plain bullet of structures and item effects
// first. The taser scene is the wisp wand's.
inline constexpr ProjectileLook PLAYER_PROJECTILE_LOOKS[] = {
    {BULLET_PROJECTILE_SCENE, "res://projectiles/bullet/bullet.svg", 12.0},
    {TASER_PROJECTILE_SCENE, "res://projectiles/bullet_taser/wisp.svg", 14.0},
    {"projectiles/rivet_gun/rivet_projectile", "res://projectiles/rivet_gun/rivet.svg", 12.0},
    {"projectiles/nailer/nail_projectile", "res://projectiles/nailer/nail.svg", 10.0},
    {"projectiles/scattergun/pellet_projectile", "res://projectiles/scattergun/pellet.svg", 10.0},
    {"projectiles/slingshot/pebble_projectile", "res://projectiles/slingshot/pebble.svg", 12.0,
     true},
    {"projectiles/bolt_thrower/bolt_projectile", "res://projectiles/bolt_thrower/bolt.svg", 14.0},
    {"projectiles/spark_caster/spark_projectile", "res://projectiles/spark_caster/spark.svg", 14.0},
    {"projectiles/can_mortar/can_projectile", "res://projectiles/can_mortar/can.svg", 18.0, true},
    {"projectiles/firecracker/cracker_projectile", "res://projectiles/firecracker/cracker.svg",
     14.0, true},
    {"projectiles/ghost_lantern/ghost_projectile", "res://projectiles/ghost_lantern/ghost.svg",
     16.0},
    {"projectiles/signal_drone/pulse_projectile", "res://projectiles/signal_drone/pulse.svg", 12.0},
    {"projectiles/repair_stapler/staple_projectile", "res://projectiles/repair_stapler/staple.svg",
     10.0},
};
inline constexpr std::string_view ENEMY_PROJECTILE_PICTURE =
    "res://projectiles/bullet_enemy/enemy_projectile.svg";

void register_projectile_scenes(engine::SceneRegistry& scenes);

}  // namespace game
