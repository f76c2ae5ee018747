#include "engine/io/file_system.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using engine::Error;

class FileSystemTest : public test_support::EngineTest {
protected:
    engine::FileSystem& fs() { return eng().files(); }
};

TEST_F(FileSystemTest, AnInterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_EQ(fs().write_atomic("user://save.json", "old line 1\nold line 2\n"), Error::OK);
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
    ASSERT_EQ(fs().write_atomic("user://a/b/two.txt", "x\r\ny\n\nz"), Error::OK);
    ASSERT_EQ(fs().write_atomic("user://a/b/one.json", "{}"), Error::OK);
    std::vector<std::string> lines;
    ASSERT_EQ(fs().read_lines("user://a/b/two.txt", lines), Error::OK);
    EXPECT_EQ(lines, (std::vector<std::string>{"x", "y", "", "z"}));
    std::vector<std::string> names;
    ASSERT_EQ(fs().list_files("user://a/b", names, ".json"), Error::OK);
    EXPECT_EQ(names, (std::vector<std::string>{"one.json"}));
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
