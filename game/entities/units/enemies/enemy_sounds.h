#pragma once

#include <string_view>

namespace game::enemy_sounds {

// The enemies' own sounds, synthesized by our content tools: the hits and deaths of the soft
// pests and of the rogue machines, and the kinds' boosts and heals.
inline constexpr std::string_view PEST_HURT = "res://entities/units/enemies/sounds/pest_hurt.wav";
inline constexpr std::string_view PEST_DEATH = "res://entities/units/enemies/sounds/pest_death.wav";
inline constexpr std::string_view MACHINE_HURT =
    "res://entities/units/enemies/sounds/machine_hurt.wav";
inline constexpr std::string_view MACHINE_DEATH =
    "res://entities/units/enemies/sounds/machine_death.wav";
inline constexpr std::string_view BOSS_DEATH = "res://entities/units/enemies/sounds/boss_death.wav";
inline constexpr std::string_view SPEED_BOOST =
    "res://entities/units/enemies/sounds/speed_boost.wav";
inline constexpr std::string_view BOOST = "res://entities/units/enemies/sounds/boost.wav";
inline constexpr std::string_view HEAL = "res://entities/units/enemies/sounds/heal.wav";

}  // namespace game::enemy_sounds
