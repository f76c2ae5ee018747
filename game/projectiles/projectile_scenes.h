#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace game {

// The projectile and explosion scenes that weapons and effects name.
inline constexpr std::string_view BULLET_PROJECTILE_SCENE = "projectiles/bullet/bullet_projectile";
// Its slowing area comes with the combat nodes; until then it is a plain player projectile.
inline constexpr std::string_view TASER_PROJECTILE_SCENE =
    "projectiles/bullet_taser/taser_projectile";
inline constexpr std::string_view PLAYER_EXPLOSION_SCENE = "projectiles/explosion/player_explosion";

void register_projectile_scenes(engine::SceneRegistry& scenes);

}  // namespace game
