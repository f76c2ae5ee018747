/*
 * Decides which folders the engine runs with and words the complaint when the resources folder
 * cannot serve. The resources and user folders come from a chain of candidates, an environment
 * variable first, where an empty path means "go on to the next". A folder named by a variable is
 * taken unchecked, so res_dir_problem has to be asked separately.
 */
#include "game/launch_options.h"

#include <cstdlib>

#include "engine/platform/data_folder.h"
#include "game/singletons/data/save_folder.h"

namespace game {
namespace fs = std::filesystem;

namespace {

constexpr const char* MAKER = "Morquell";

fs::path from_environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value && *value ? fs::path(value) : fs::path();
}

fs::path find_res_above(const fs::path& start) {
    std::error_code ec;
    for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_regular_file(dir / "res" / "project.json", ec)) return dir / "res";
        // The root is its own parent, so without this test the walk up from an absolute path would
        // not end.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

fs::path locate_res_dir() {
    if (fs::path named = from_environment("KELB_RES_DIR"); !named.empty()) return named;
    std::error_code ec;
    // This link exists on Linux; where it cannot be read, the search goes on from the working
    // folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (fs::path found = find_res_above(exe.parent_path()); !found.empty()) return found;
    }
    if (fs::path found = find_res_above(fs::current_path(ec)); !found.empty()) return found;
    return fs::path("res");
}

fs::path locate_user_dir() {
    if (fs::path named = from_environment(USER_DIR_VARIABLE); !named.empty()) return named;
    if (fs::path platform = engine::app_data_folder(MAKER, NAME); !platform.empty())
        return platform;
    return fs::current_path() / "user_data";
}

}  // namespace

engine::EngineOptions launch_options() {
    engine::EngineOptions options;
    options.res_dir = locate_res_dir();
    options.user_dir = locate_user_dir();
    options.font_dir = from_environment("KELB_FONT_DIR");
    return options;
}

std::string res_dir_problem(const fs::path& res_dir) {
    std::error_code ec;
    if (fs::is_directory(res_dir, ec) && !fs::is_empty(res_dir, ec)) return {};
    // A relative "res" would not tell the player where the game looked.
    const fs::path shown = fs::absolute(res_dir, ec);
    return "The game's resources folder " + (ec ? res_dir : shown).string() +
           " is missing or empty: set KELB_RES_DIR to the res folder to play from";
}

}  // namespace game
