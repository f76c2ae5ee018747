#pragma once

namespace game {

// How an effect's text is coloured: green, red, plain, or by the sign of its value.
enum class Sign { POSITIVE = 0, NEGATIVE = 1, NEUTRAL = 2, FROM_VALUE = 3 };

}  // namespace game
