// Start-up's loading of the tables from the resource folder, and the one line it gives for a
// broken file.
#include "game/singletons/config_file_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/file_system.h"
#include "support/config_table_names.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Names carry no extension; write() and the removal step below add ".json" themselves.
const std::vector<std::string>& TABLES = test_support::config_table_names();

// The text of a valid table: no rows, or for the global table its one row.
std::string valid(const std::string& name) {
    // The global table must hold exactly one row, so "[]" would make every load in this fixture
    // fail. The 200 here is the value the first test reads back.
    return name == "global_dtglobal" ? R"([{"TestMode": false, "DefaultDiamond": 200}])" : "[]";
}

// A resource folder whose 32 tables are all valid and nearly all empty.
class ConfigFiles : public ::testing::Test {
protected:
    // files_ is built from the paths of res_ and user_, so both folders must stay declared before
    // it: members are constructed in declaration order.
    ConfigFiles() : files_(res_.path(), user_.path()) {
        fs::create_directories(folder());
        for (const auto& name : TABLES) write(name, valid(name));
    }
    fs::path folder() const { return res_.path() / "assets" / "configs"; }
    // Opening the stream truncates the file, so a second write to a table replaces its text. The
    // temporary stream closes at the end of the statement, which puts the text on disk before the
    // next load reads it.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder() / (name + ".json")) << text;
    }

    test_support::TempDir res_;
    test_support::TempDir user_;
    engine::FileSystem files_;
};

TEST_F(ConfigFiles, LoadsTheTablesOfTheConfigFolder) {
    write("game_dtredpoint", R"([{"id": 1, "key_map": "main,shop"}])");
    game::LoadedConfig config = game::load_config_tables(files_);
    EXPECT_EQ(config.problem, "");
    // Stops the test here on a failed load, since the lines below dereference types.
    ASSERT_NE(config.types, nullptr);
    ASSERT_NE(config.types->DTRedPoint.get(1), nullptr);
    EXPECT_EQ(config.types->DTGlobal.DefaultDiamond(), 200);
}

TEST_F(ConfigFiles, ABrokenFileGivesOneLineAndNoTables) {
    struct Case {
        const char* table;
        std::optional<std::string> text;  // nothing: the file is removed
        std::string line;
    };
    // Each line is the start of the expected message. The parse case ends in ": " because the
    // parser's own wording follows. The id 99999 case fails because valid() leaves the reward item
    // table without rows.
    const std::vector<Case> cases = {
        {"game_dtfund", std::nullopt,
         "config: res://assets/configs/game_dtfund.json cannot be read (not found)"},
        {"game_dtfund", "[{\"id\": 1,\n \"level\": }]",
         "config: res://assets/configs/game_dtfund.json does not parse: "},
        {"game_dtfund", R"([{"id": 1, "level": 3, "free": [], "fund_1": []}])",
         "config: game_dtfund.json row 1 (id 1): key \"fund_2\" is missing"},
        {"game_dtfund", R"([{"id": 1, "level": "3", "free": [], "fund_1": [], "fund_2": []}])",
         "config: game_dtfund.json row 1 (id 1): key \"level\" is not a number: \"3\""},
        {"game_dtfund", R"([{"id": 1, "level": 3, "free": [{"id": 99999, "num": 1}],
                             "fund_1": [], "fund_2": []}])",
         "config: game_dtfund.json row 1 (id 1): key \"free[0].id\" is 99999, which names no row "
         "of item_tbrewarditem.json"},
        {"global_dtglobal", R"([{"TestMode": false, "DefaultDiamond": 1}, {}])",
         "config: global_dtglobal.json: table mode=one, but size != 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (c.text) {
            write(c.table, *c.text);
        } else {
            fs::remove(folder() / (std::string(c.table) + ".json"));
        }
        game::LoadedConfig config = game::load_config_tables(files_);
        EXPECT_EQ(config.types, nullptr);
        // Only as many characters as the case gives are compared. An empty problem yields an empty
        // substring, so a load that wrongly succeeds fails here without throwing.
        EXPECT_EQ(config.problem.substr(0, c.line.size()), c.line);
        // The unparsable text of the second case itself contains a newline, which must not reach
        // the message.
        EXPECT_EQ(config.problem.find('\n'), std::string::npos);
        write(c.table, valid(c.table));  // mended for the next case
    }
}

TEST_F(ConfigFiles, AParseFailureSaysWhere) {
    write("game_dtgift", "[\n{\"id\": 1001,\n\"name\": \"\",\n\"rewardinfos\": [}\n]");
    game::LoadedConfig config = game::load_config_tables(files_);
    EXPECT_NE(config.problem.find("game_dtgift.json does not parse"), std::string::npos);
    EXPECT_NE(config.problem.find("line 4"), std::string::npos) << config.problem;
}

}  // namespace
