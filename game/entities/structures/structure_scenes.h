#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace game {

// The structure scenes that structure effects name.
inline constexpr std::string_view LANDMINE_SCENE = "entities/structures/landmine/landmine";
inline constexpr std::string_view TURRET_SCENE = "entities/structures/turret/turret";
inline constexpr std::string_view FLAME_TURRET_SCENE = "entities/structures/turret/flame_turret";
inline constexpr std::string_view WANDERING_BOT_SCENE = "entities/structures/turret/wandering_bot";

// Their pictures and sounds.
inline constexpr std::string_view LANDMINE_PICTURE = "res://entities/structures/landmine.svg";
inline constexpr std::string_view LANDMINE_PRESSED_PICTURE =
    "res://entities/structures/landmine_pressed.svg";
inline constexpr std::string_view TURRET_PICTURE = "res://entities/structures/turret.svg";
inline constexpr std::string_view FLAME_TURRET_PICTURE =
    "res://entities/structures/flame_turret.svg";
inline constexpr std::string_view WANDERING_BOT_PICTURE =
    "res://entities/structures/wandering_bot.svg";
// The two sounds are fallbacks, loaded in _ready only when the structure was given none.
inline constexpr std::string_view LANDMINE_PRESSED_SOUND = "res://sounds/structures/mine_press.wav";
inline constexpr std::string_view BOT_SLOW_SOUND = "res://sounds/structures/bot_slow.wav";

void register_structure_scenes(engine::SceneRegistry& scenes);

}  // namespace game
