/*
 * Holds the scene paths and picture paths that tie the code asking for an effect to the factories
 * that build it. A path is both the key of registration and the key of lookup, so use these
 * constants rather than retyping the text.
 */
#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace game {

// The bursts, sparks and the hit flash that the effects manager plays, by scene path.
inline constexpr std::string_view HEAL_PARTICLES_SCENE = "particles/heal_particles";
inline constexpr std::string_view STATS_BOOST_PARTICLES_SCENE = "particles/stats_boost_particles";
inline constexpr std::string_view SPEED_REMOVED_PARTICLES_SCENE =
    "particles/speed_removed_particles";
inline constexpr std::string_view HIT_PARTICLES_SCENE = "particles/hit_particles";
inline constexpr std::string_view GOLD_PICKUP_PARTICLES_SCENE = "particles/gold_pickup_particles";
inline constexpr std::string_view GOLD_COIN_PICKUP_PARTICLES_SCENE =
    "particles/gold_coin_pickup_particles";
inline constexpr std::string_view HIT_EFFECT_SCENE = "visual_effects/hit_effect/hit_effect";

// Their pictures.
inline constexpr std::string_view SPARK_PICTURE = "res://particles/spark.svg";
// Used by the heal burst; the other MyParticles bursts have an empty picture path and show plain
// squares.
inline constexpr std::string_view PLUS_PICTURE = "res://particles/plus.svg";
inline constexpr std::string_view HIT_EFFECT_PICTURE = "res://visual_effects/hit_effect.svg";

// Call this before any of the seven scene paths above is looked up in `scenes`.
void register_effect_scenes(engine::SceneRegistry& scenes);

}  // namespace game
