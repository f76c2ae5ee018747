// One scripted game, from launch to a saved run, leaves exactly the files it left before: every
// line of save.json, other_data.json and each counter file is compared with the copies kept in
// tests/game/golden/. A change that is meant to alter what is stored rewrites the copies with
//   KELB_UPDATE_GOLDEN=1 build/dev/tests/game_tests --gtest_filter='SavedFilesGolden.*'
// and the diff of the copies is reviewed with the change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/item_service.h"
#include "game/singletons/run_data.h"
#include "support/launch_fixture.h"

namespace {

namespace fs = std::filesystem;

fs::path golden_dir() { return fs::path(KELB_TESTS_DIR) / "game" / "golden" / "saved_run"; }

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every regular file under `dir`, by its path relative to it.
std::map<std::string, std::string> files_under(const fs::path& dir) {
    std::map<std::string, std::string> out;
    if (!fs::exists(dir)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file())
            out[fs::relative(entry.path(), dir).generic_string()] = slurp(entry.path());
    }
    return out;
}

class SavedFilesGolden : public test_support::LaunchTest {};

TEST_F(SavedFilesGolden, AScriptedGameLeavesTheFilesItAlwaysLeft) {
    launch();
    auto& run = get<game::RunData>();
    auto& catalogue = get<game::ItemService>();
    run.add_character(catalogue.characters[0], 10001);
    run.add_weapon(catalogue.weapons[0], true);
    run.add_weapon(catalogue.weapons[3]);
    for (size_t i = 0; i < 4; ++i) run.add_item(catalogue.items[i * 5]);
    run.add_gold(37);
    run.add_xp(25);
    get<game::CustomData>().revives_count.add(1);
    get<game::CustomData>().partrol_counter.set_value(3);
    get<game::ProgressData>().save_run_state();
    get<game::OtherData>().save();
    relaunch();
    get<game::ProgressData>().save();

    const std::map<std::string, std::string> written = files_under(user_dir());
    ASSERT_TRUE(written.count("user/save.json"));
    ASSERT_TRUE(written.count("user/other_data.json"));

    if (std::getenv("KELB_UPDATE_GOLDEN")) {
        fs::remove_all(golden_dir());
        for (const auto& [name, text] : written) {
            fs::create_directories((golden_dir() / name).parent_path());
            std::ofstream(golden_dir() / name, std::ios::binary) << text;
        }
        GTEST_SKIP() << "golden files rewritten in " << golden_dir();
    }

    const std::map<std::string, std::string> kept = files_under(golden_dir());
    ASSERT_FALSE(kept.empty()) << "no golden files in " << golden_dir();
    for (const auto& [name, text] : kept) {
        auto found = written.find(name);
        ASSERT_NE(found, written.end()) << name << " is no longer written";
        EXPECT_EQ(found->second, text) << name << " differs";
    }
    for (const auto& [name, text] : written)
        EXPECT_TRUE(kept.count(name)) << name << " is new";
}

}  // namespace
