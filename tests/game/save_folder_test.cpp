// A player's data folder that cannot be written: one notice naming the real folder and the
// setting that moves it, one line per folder that cannot be made, a game that plays on in
// memory, and nothing already stored touched.
#include "game/singletons/data/save_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/game_root.h"
#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

class SaveFolderTest : public test_support::EngineTest {
protected:
    void TearDown() override {
        root_.reset();
        EngineTest::TearDown();
    }

    // Starts the game on a fresh engine whose player's data folder is `dir`.
    void launch_in(const fs::path& dir) {
        root_.reset();
        engine::EngineOptions o;
        o.res_dir = test_support::shipped_res_dir();
        o.user_dir = dir;
        o.seed = 12345;
        o.local_time = test_support::TEST_LOCAL_TIME;
        o.quiet = true;
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->log().set_capture(true);
        root_ = std::make_unique<game::GameRoot>(*engine_);
    }

    // The warnings and errors of the launch, in order.
    std::vector<std::string> complaints() const {
        std::vector<std::string> out;
        for (const auto& line : engine_->log().lines()) {
            if (line.level >= engine::LogLevel::WARNING) out.push_back(line.text);
        }
        return out;
    }

    // Every file under `dir` with its text.
    static std::map<std::string, std::string> files_under(const fs::path& dir) {
        std::map<std::string, std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            out[entry.path().string()] = entry.is_regular_file() ? text.str() : "<folder>";
        }
        return out;
    }

    std::unique_ptr<game::GameRoot> root_;
};

TEST_F(SaveFolderTest, AFolderThatCannotBeMadeIsToldOnceAndTheGamePlaysInMemory) {
    std::ofstream(user_dir() / "a_file") << "kept";
    const fs::path folder = user_dir() / "a_file" / "data";
    launch_in(folder);

    const std::vector<std::string> said = complaints();
    ASSERT_EQ(said.size(), 5u) << ::testing::PrintToString(said);
    // The counters' folder is the first asked for; the save folder is asked for twice.
    EXPECT_EQ(said[0], "Could not create the directory user://custom_data. Error code: 6");
    EXPECT_NE(said[1].find("Progress cannot be saved"), std::string::npos) << said[1];
    EXPECT_NE(said[1].find("\"" + folder.string() + "\""), std::string::npos) << said[1];
    EXPECT_NE(said[1].find("KELB_USER_DIR"), std::string::npos) << said[1];
    EXPECT_EQ(said[2], "Could not create the directory user://user. Error code: 6");
    // The analytics file's and the store's folders are told once each too.
    EXPECT_EQ(said[3], "Could not create the directory user://analytics. Error code: 6");
    EXPECT_EQ(said[4], "Could not create the directory user://store. Error code: 6");

    // Play goes on in memory; saving says nothing more.
    auto& custom = root_->get<game::CustomData>();
    custom.revives_count.add(2);
    EXPECT_EQ(custom.revives_count.value, 2);
    root_->get<game::PlayerData>().getPlayer().gold = 40;
    root_->get<game::ProgressData>().save();
    root_->get<game::OtherData>().save();
    EXPECT_EQ(complaints().size(), 5u);
    EXPECT_EQ(files_under(user_dir()).size(), 1u);  // the file in the way, as it was
}

TEST_F(SaveFolderTest, AFolderThatCannotBeWrittenIsReadAndLeftAsItWas) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not hold for root";
    const fs::path folder = user_dir() / "data";
    launch_in(folder);
    root_->get<game::PlayerData>().getPlayer().gold = 120;
    root_->get<game::ProgressData>().save();
    root_->get<game::CustomData>().revives_count.set_value(3);
    root_->get<game::OtherData>().get_ZoneInfo().get_zone_data(10001)->max_zone_id = 4;
    root_->get<game::OtherData>().save();
    // A damaged counter and a damaged line stay where they are: nothing is set aside.
    std::ofstream(folder / "custom_data" / "gatcha_counter.txt") << "oops\n";
    std::ofstream(folder / "user" / "save_latest.json") << "{}\n";
    const auto stored = files_under(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::remove);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);

    launch_in(folder);
    EXPECT_EQ(root_->get<game::PlayerData>().getPlayer().gold, 120);
    EXPECT_EQ(root_->get<game::CustomData>().revives_count.value, 3);
    EXPECT_EQ(root_->get<game::OtherData>().get_ZoneInfo().get_zone_data(10001)->max_zone_id, 4);
    root_->get<game::CustomData>().revives_count.add(1);
    root_->get<game::ProgressData>().save();
    const std::vector<std::string> said = complaints();
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
    EXPECT_NE(said[0].find("\"" + folder.string() + "\""), std::string::npos) << said[0];
    EXPECT_EQ(files_under(folder), stored);

    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
