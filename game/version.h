#pragma once

namespace game {

// The game's own version, shown in the options and sent with analytics.
const char* version();

}  // namespace game
