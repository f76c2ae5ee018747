// Saves that cannot be written: each file and the system's reason told once, and again only when
// the reason changes; no temporary file left behind; a save folder deleted while the game runs
// made again with every file of it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "game/singletons/data/custom_data.h"
#include "game/singletons/data/other_data.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "support/file_lines.h"
#include "support/launch_fixture.h"

namespace {

namespace fs = std::filesystem;
using test_support::parse;

// Makes saves fail in two ways and reads the outcome from the captured log and the user folder. A
// folder put in a file's place fails each save until it is removed, while fail_next_write_with()
// arms an error for one write and has to be called again for another. The accessors fetch their
// service at the call, so they can be used again after relaunch(). Folder names, file copies and
// line positions are spelled out in the checks, so a change of the save layout shows up here.
class FailedSavesTest : public test_support::LaunchTest {
protected:
    game::ProgressData& progress() { return get<game::ProgressData>(); }
    game::OtherData& other() { return get<game::OtherData>(); }
    game::PlayerInfo& player() { return get<game::PlayerData>().getPlayer(); }

    // How many captured lines hold `text`.
    size_t told(const std::string& text) {
        // Counts lines, not occurrences: the comparison adds 0 or 1, so a line holding the text
        // twice still counts once.
        size_t n = 0;
        for (const auto& line : eng().log().lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }
    // Looks in subfolders too, and extension() takes the last suffix, so a name such as
    // save.json.tmp is found. The iterator throws if the user folder itself is missing.
    bool temporary_files_left() const {
        for (const auto& entry : fs::recursive_directory_iterator(user_dir())) {
            if (entry.path().extension() == ".tmp") return true;
        }
        return false;
    }
};

TEST_F(FailedSavesTest, EachFileAndReasonIsToldOnceAndAgainOnlyWhenItChanges) {
    launch();
    const std::string save_dir_reason =
        "user://user/save.json. Aborting save operation. Error "
        "code: 5 (Is a directory)";
    const std::string save_full = "(No space left on device)";
    const std::string other_dir_reason =
        "other_data write data error!!! Could not write user://user/other_data.json: Is a "
        "directory";
    // The files have to go first, because create_directories cannot make a folder where a regular
    // file stands.
    fs::remove(user_file("user/save.json"));
    fs::remove(user_file("user/other_data.json"));
    fs::create_directories(user_file("user/save.json"));
    fs::create_directories(user_file("user/other_data.json"));
    // Counting starts here, so nothing logged by the launch can add to the totals.
    eng().log().clear_lines();
    for (int i = 0; i < 3; ++i) {
        progress().save();
        other().save();
    }
    EXPECT_EQ(told(save_dir_reason), 1u);
    EXPECT_EQ(told(other_dir_reason), 1u);

    // Another reason is told, and the first one again when it comes back.
    eng().files().fail_next_write_with(ENOSPC);
    // The first save meets the full disk, the second the folder again: save_full is told once, and
    // save_dir_reason reaches 2, one from the loop and one now.
    progress().save();
    progress().save();
    EXPECT_EQ(told(save_full), 1u);
    EXPECT_EQ(told(save_dir_reason), 2u);
    EXPECT_FALSE(temporary_files_left());

    // Once a save goes through, the next failure is told again.
    fs::remove(user_file("user/save.json"));
    // A new value shows that the file read below comes from this save.
    player().gold = 9;
    progress().save();
    // Index 11 is the twelfth line of the save, the one whose JSON holds the gold.
    EXPECT_EQ(parse(lines_of("user/save.json").at(11)).get("gold"), engine::Variant(9));
    eng().files().fail_next_write_with(ENOSPC);
    progress().save();
    EXPECT_EQ(told(save_full), 2u);
    EXPECT_FALSE(temporary_files_left());
}

TEST_F(FailedSavesTest, AFullDiskLeavesNoTemporaryFileAndTheOldFileWhole) {
    launch();
    player().gold = 5;
    progress().save();
    other().save();
    // Both files are copied while gold is still 5; the 6 set below must not reach the disk.
    const std::string save = read_file("user/save.json");
    const std::string other_data = read_file("user/other_data.json");
    eng().files().fail_next_write_with(ENOSPC);
    player().gold = 6;
    progress().save();
    eng().files().fail_next_write_with(ENOSPC);
    other().save();
    // With no error armed this write goes through, so the armed one below meets a folder that
    // already exists.
    get<game::CustomData>().partrol_counter.add(1);  // the counter's folder is made now
    eng().files().fail_next_write_with(ENOSPC);
    get<game::CustomData>().partrol_counter.add(1);
    EXPECT_TRUE(
        eng().log().captured("partrol_counter.txt. Error code: 5 (No space left on device)"));
    EXPECT_TRUE(eng().log().captured("other_data.json: No space left on device"));
    EXPECT_EQ(read_file("user/save.json"), save);
    EXPECT_EQ(read_file("user/other_data.json"), other_data);
    EXPECT_FALSE(temporary_files_left());
}

TEST_F(FailedSavesTest, ASaveFolderDeletedWhileTheGameRunsIsMadeAgainWithEveryFile) {
    launch();
    relaunch();  // the copies are there
    // The 4 is now in memory as well as on disk, so it can still be written after the folder is
    // deleted.
    other().get_ShopDBInfo().purchase_times = 4;
    other().save();
    fs::remove_all(user_file("user"));

    player().gold = 321;
    // One save by the progress data has to bring back the other data's files too, though
    // other().save() is not called.
    progress().save();
    EXPECT_TRUE(eng().log().captured("The save folder user://user was gone: made again"));
    for (const char* file : {"user/save.json", "user/save_latest.json", "user/save_stable.json"}) {
        SCOPED_TRACE(file);
        // Stops here when the file is missing, before at() is asked for a line that is not there.
        ASSERT_TRUE(has_file(file));
        EXPECT_EQ(parse(lines_of(file).at(11)).get("gold"), engine::Variant(321));
    }
    for (const char* file : {"user/other_data.json", "user/other_data_backup.json"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(has_file(file));
        EXPECT_EQ(parse(lines_of(file).at(6)).get("purchase_times"), engine::Variant(4));
    }
    // Making the folder again counts as a save that worked, so no abort line may appear.
    EXPECT_FALSE(eng().log().captured("Aborting save operation"));

    // The other data finds it gone just as well.
    fs::remove_all(user_file("user"));
    other().get_ShopDBInfo().purchase_times = 5;
    // The same in the other direction: saving the other data also restores save.json with gold
    // 321.
    other().save();
    EXPECT_EQ(parse(lines_of("user/other_data.json").at(6)).get("purchase_times"),
              engine::Variant(5));
    EXPECT_EQ(parse(lines_of("user/save.json").at(11)).get("gold"), engine::Variant(321));

    // Reads the restored files back as a new start would, instead of trusting the values in
    // memory.
    relaunch();
    EXPECT_EQ(player().gold, 321);
    EXPECT_EQ(other().get_ShopDBInfo().purchase_times, 5);
}

}  // namespace
