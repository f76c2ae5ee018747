#pragma once

#include <string_view>

namespace game::feedback_sounds {

// The chimes of the floating texts: a stat or a harvest that rose, and one that fell.
inline constexpr std::string_view STAT_UP = "res://sounds/feedback/stat_up.wav";
inline constexpr std::string_view STAT_DOWN = "res://sounds/feedback/stat_down.wav";
inline constexpr std::string_view HARVEST_UP = "res://sounds/feedback/harvest_up.wav";
inline constexpr std::string_view HARVEST_DOWN = "res://sounds/feedback/harvest_down.wav";

// The harvest's icon beside its text.
inline constexpr std::string_view HARVESTING_ICON = "res://items/stats/icons/stat_harvesting.svg";

}  // namespace game::feedback_sounds
