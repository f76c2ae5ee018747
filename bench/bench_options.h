#pragma once

#include <filesystem>
#include <string_view>

#include "engine/engine.h"

// The engine every benchmark runs on: the source tree's res folder, a seeded generator, a
// quiet console, and a player's data folder of its own under the system's temporary folder
// (`folder`), so that a benchmark never writes into a real player's files. Saves do not wait
// for the disk: what they write is thrown away.
inline engine::EngineOptions bench_options(std::string_view folder = "kelb-bench") {
    engine::EngineOptions o;
    o.quiet = true;
    o.seed = 1;
    o.flush_writes = false;
    o.res_dir = KELB_BENCH_RES_DIR;
    o.user_dir = std::filesystem::temp_directory_path() / folder;
    return o;
}
