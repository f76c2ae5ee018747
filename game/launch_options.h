#pragma once

#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace game {

// The game's name: the window's title and the name of the player's data folder.
inline constexpr const char* NAME = "Kelb";

// The engine's folders as players launch the game:
// - res: KELB_RES_DIR, else the first folder named "res" holding project.json above the
//   executable or the working folder, else "res" in the working folder;
// - the player's data: KELB_USER_DIR, else the platform's folder for the game's data, else
//   "user_data" in the working folder;
// - fonts of the player's own, searched before the system's: KELB_FONT_DIR.
engine::EngineOptions launch_options();

// Why the game cannot start from `res_dir` (the folder is missing or empty), naming the folder
// and KELB_RES_DIR; empty when it can.
std::string res_dir_problem(const std::filesystem::path& res_dir);

}  // namespace game
