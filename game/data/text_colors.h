#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace game::text_colors {

// The pale yellow of secondary labels.
inline constexpr engine::Color SECONDARY_FONT{234 / 255.0, 226 / 255.0, 176 / 255.0};
// Rich-text colours: a base value greyed beside its effective one, a better and a worse number.
inline constexpr std::string_view GRAY = "#999999";
inline constexpr std::string_view POSITIVE = "#00ff00";
inline constexpr std::string_view NEGATIVE = "red";

}  // namespace game::text_colors
