#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace game {

// Plays one of the interface's sounds through SoundManager, loaded by its path; an empty path
// or a missing service plays nothing.
void play_ui_sound(const engine::Node& from, std::string_view path, double volume_db,
                   double pitch_variation, bool always_play = false);

}  // namespace game
