#include "engine/io/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "support/engine_fixture.h"

using engine::Error;

class FileSystemTest : public test_support::EngineTest {
protected:
    engine::FileSystem& fs() { return eng().files(); }
};

TEST_F(FileSystemTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_EQ(fs().write_atomic("user://save.json", "old line 1\nold line 2\n"), Error::OK);
    // The armed failure counts for one write: the later write goes through with nothing reset.
    fs().fail_next_write_after(5);
    EXPECT_EQ(fs().write_atomic("user://save.json", "new contents that never fully land\n"),
              Error::CANT_WRITE);
    std::string text;
    ASSERT_EQ(fs().read_text("user://save.json", text), Error::OK);
    EXPECT_EQ(text, "old line 1\nold line 2\n");
    // The next write goes through, over the leftover temporary file.
    ASSERT_EQ(fs().write_atomic("user://save.json", "new\n"), Error::OK);
    ASSERT_EQ(fs().read_text("user://save.json", text), Error::OK);
    EXPECT_EQ(text, "new\n");
}

TEST_F(FileSystemTest, ReadsLinesAndListsFolders) {
    ASSERT_EQ(fs().make_dir_recursive("user://a/b"), Error::OK);
    // Mixed line ends on purpose: CRLF and LF both end a line, the blank line stays as an empty
    // string, and the last line counts without a line end.
    ASSERT_EQ(fs().write_atomic("user://a/b/two.txt", "x\r\ny\n\nz"), Error::OK);
    ASSERT_EQ(fs().write_atomic("user://a/b/one.json", "{}"), Error::OK);
    std::vector<std::string> lines;
    ASSERT_EQ(fs().read_lines("user://a/b/two.txt", lines), Error::OK);
    EXPECT_EQ(lines, (std::vector<std::string>{"x", "y", "", "z"}));
    std::vector<std::string> names;
    ASSERT_EQ(fs().list_files("user://a/b", names, ".json"), Error::OK);
    EXPECT_EQ(names, (std::vector<std::string>{"one.json"}));
    // The list still holds one.json from the call above, so a result of just "b" shows that
    // listing replaces the old contents.
    ASSERT_EQ(fs().list_dir("user://a", names), Error::OK);
    EXPECT_EQ(names, (std::vector<std::string>{"b"}));
}

TEST_F(FileSystemTest, FailuresComeBackAsCodes) {
    std::string text;
    EXPECT_EQ(fs().read_text("user://nothing.txt", text), Error::NOT_FOUND);
    EXPECT_EQ(fs().write_atomic("user://no/such/folder/x.txt", "x"), Error::CANT_OPEN);
    EXPECT_EQ(fs().remove("user://nothing.txt"), Error::NOT_FOUND);
    std::vector<std::string> names;
    EXPECT_EQ(fs().list_dir("user://nowhere", names), Error::CANT_OPEN);
    EXPECT_TRUE(fs().dir_exists("user://"));
    EXPECT_EQ(fs().globalize("user://x.txt"), user_dir() / "x.txt");
}

TEST_F(FileSystemTest, AFailedWriteSaysWhyAndLeavesNoTemporaryFile) {
    ASSERT_EQ(fs().write_atomic("user://save.json", "old\n"), Error::OK);
    std::error_code ec;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* target;
        Error error;
        const char* reason;
    };
    // The reasons are the system's own messages for ENOSPC, EISDIR and ENOENT. The missing folder
    // gives CANT_OPEN, the other two CANT_WRITE.
    const Case cases[] = {
        {"a full disk", [this] { fs().fail_next_write_with(ENOSPC); }, "user://save.json",
         Error::CANT_WRITE, "No space left on device"},
        {"a folder in the file's place",
         [this] { ASSERT_EQ(fs().make_dir_recursive("user://taken.json"), Error::OK); },
         "user://taken.json", Error::CANT_WRITE, "Is a directory"},
        {"no folder", [] {}, "user://gone/save.json", Error::CANT_OPEN,
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        EXPECT_EQ(fs().write_atomic(c.target, "new\n"), c.error);
        EXPECT_EQ(fs().last_write_failure(), c.reason);
        // The error_code overload reports trouble through ec instead of throwing.
        EXPECT_FALSE(std::filesystem::exists(fs().globalize(c.target).string() + ".tmp", ec));
    }
    std::string text;
    ASSERT_EQ(fs().read_text("user://save.json", text), Error::OK);
    EXPECT_EQ(text, "old\n");
}

TEST_F(FileSystemTest, AnEnginePathNeverLeadsOutOfItsFolder) {
    // The flag says whether the path leaves. In a/../../x.png the first ".." returns to the root
    // and the second climbs above it; a/../b.png stops at the root and stays inside. A path
    // without a scheme is not counted as leaving.
    const std::pair<const char*, bool> cases[] = {
        {"user://../x.png", true}, {"user://a/../../x.png", true},
        {"res://../../etc", true}, {"user:///tmp/x.png", true},
        {"res://..", true},        {"user://a/../b.png", false},
        {"user://x.png", false},   {"user://", false},
        {"../plain/x.png", false},
    };
    for (const auto& [path, leaves] : cases) {
        EXPECT_EQ(engine::FileSystem::leaves_its_folder(path), leaves) << path;
        // A path that leaves has no real location, so globalize gives an empty one.
        if (leaves) {
            EXPECT_TRUE(fs().globalize(path).empty()) << path;
        }
    }
    // Nothing is written or made above the player's folder.
    EXPECT_EQ(fs().write_atomic("user://../escaped.txt", "x"), Error::INVALID_PATH);
    EXPECT_EQ(fs().make_dir_recursive("user://../escaped_dir"), Error::CANT_CREATE);
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::exists(user_dir().parent_path() / "escaped.txt", ec));
    EXPECT_FALSE(std::filesystem::exists(user_dir().parent_path() / "escaped_dir", ec));
    std::string text;
    // Any failure will do here; the exact code is left open.
    EXPECT_NE(fs().read_text("res://../../../../../../etc/hostname", text), Error::OK);
}
