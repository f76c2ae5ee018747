// Start-up's check of the shipped content files: a damaged, missing or wrong one stops the game
// with one line naming the file and the field, before any service reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_root.h"
#include "game/singletons/item_service.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Takes the whole file in one go, so a case can put the shipped text back after spoiling it. A
// file that does not open gives an empty string rather than an error, which is why the caller
// checks that it exists first.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the shipped res/ folder, one file of which each case spoils and then mends.
class ContentCheckTest : public ::testing::Test {
protected:
    // The copy is made in the constructor body, when dir_ already exists although it is declared
    // last. GoogleTest builds a new fixture object for each test, so what one test leaves spoiled
    // cannot reach another.
    ContentCheckTest() {
        fs::copy(test_support::shipped_res_dir(), res(), fs::copy_options::recursive);
    }
    fs::path res() const { return dir_.path() / "res"; }

    // Both folders lie inside the temporary directory, so a start from these options reads the
    // spoiled copy and keeps its user files away from the real ones.
    engine::EngineOptions options() const {
        engine::EngineOptions o;
        o.res_dir = res();
        o.user_dir = dir_.path() / "user";
        o.quiet = true;
        return o;
    }
    // Why a game started from the copy stops, or empty.
    std::string problem() {
        // A new engine and a new GameRoot on each call read the files as they are at that moment.
        // An engine shared between cases could answer with content loaded before the file was
        // spoiled.
        engine::Engine eng(options());
        return game::GameRoot(eng).problem();
    }

    test_support::TempDir dir_;
};

// This is the baseline for the cases below: the untouched copy gives no problem, so a line
// reported there comes from the one change the case made.
TEST_F(ContentCheckTest, TheShippedContentPasses) { EXPECT_EQ(problem(), ""); }

TEST_F(ContentCheckTest, ABrokenFileStopsTheStartWithOneLine) {
    struct Case {
        std::string file;                 // under res/
        std::optional<std::string> from;  // nothing: the file is removed
        std::string to;                   // replaces the first `from`
        std::string line;                 // how the line starts
    };
    // Shared by the four width cases, which try a string, a number below the range, one above it
    // and a fraction. The rejected value is echoed at the end of the line.
    const std::string zone = "content: res://zones/zone_1.json: key \"width\" ";
    // Indexes in the expected keys count from 0, so "zones[2]" is the third zone listed. A listed
    // file of the wrong type, or one that is gone, is reported against the file that lists it,
    // with the path it names. Most edits keep the JSON well formed so that the check gets past
    // parsing: `"zones": [], "old": [` empties the list and leaves the former entries under
    // another key.
    const std::vector<Case> cases = {
        // Files that cannot be had.
        {"singletons/item_service.json", "\"items\": [", "\"items\": [[",
         "content: res://singletons/item_service.json does not parse: "},
        {"singletons/run_data.json", std::nullopt, "",
         "content: res://singletons/run_data.json cannot be read (not found)"},
        {"project.json", std::nullopt, "",
         "content: res://project.json cannot be read (not found)"},
        {"weapons/melee/wrench/wrench_2.json", "\"type\"", "type",
         "content: res://weapons/melee/wrench/wrench_2.json does not parse: "},
        {"zones/zone_3.json", "\"ZoneData\"", "\"ItemData\"",
         "content: res://singletons/zone_service.json: key \"zones[2]\" res://zones/zone_3.json "
         "holds \"ItemData\", not \"ZoneData\""},
        {"items/all/duct_tape/duct_tape.json", std::nullopt, "",
         "content: res://singletons/item_service.json: key \"items[5]\" "
         "res://items/all/duct_tape/duct_tape.json cannot be read (not found)"},
        // Kinds and ranges.
        {"zones/zone_1.json", "\"width\": 32", "\"width\": \"wide\"",
         zone + "is not a whole number from 8 to 128: \"wide\""},
        {"zones/zone_1.json", "\"width\": 32", "\"width\": -5",
         zone + "is not a whole number from 8 to 128: -5"},
        {"zones/zone_1.json", "\"width\": 32", "\"width\": 100000000",
         zone + "is not a whole number from 8 to 128: 100000000"},
        {"zones/zone_1.json", "\"width\": 32", "\"width\": 32.5",
         zone + "is not a whole number from 8 to 128: 32.5"},
        {"weapons/ranged/nailer/nailer_1.json", "\"cooldown\": 30", "\"cooldown\": 0",
         "content: res://weapons/ranged/nailer/nailer_1.json: key \"stats.cooldown\" is not a "
         "number from 1 to 36000: 0"},
        {"weapons/ranged/nailer/nailer_1.json", "\"value\": 1,", "\"value\": true,",
         "content: res://weapons/ranged/nailer/nailer_1.json: key \"effects[0].value\" is not a "
         "number"},
        {"singletons/zone_service.json", "\"zones\": [", "\"zones\": [], \"old\": [",
         "content: res://singletons/zone_service.json: key \"zones\" holds nothing"},
        {"singletons/item_service.json", "\"item_box\"", "\"no_box\"",
         "content: res://singletons/item_service.json: key \"item_box\" is missing"},
        {"singletons/run_data.json", "\"#2b2833\"", "\"dark\"",
         "content: res://singletons/run_data.json: key \"background_colors[0]\" is not a colour"},
        {"project.json", "\"key:F12\"", "\"key:NoSuchKey\"",
         "content: res://project.json: key \"input.ui_screenshot[0]\" is not a binding"},
        // What the fields name.
        {"weapons/ranged/nailer/nailer_1.json", "\"WeaponStackEffect\"", "\"StackEffect\"",
         "content: res://weapons/ranged/nailer/nailer_1.json: key \"effects[0].type\" names no "
         "content type: \"StackEffect\""},
        {"weapons/ranged/nailer/nailer_1.json", "\"weapons/ranged/nailer/nailer\"",
         "\"weapons/ranged/nailer/no_such_scene\"",
         "content: res://weapons/ranged/nailer/nailer_1.json: key \"scene\" names no scene"},
        {"weapons/ranged/nailer/nailer_1.json", "nailer/nailer.svg", "nailer/gone.svg",
         "content: res://weapons/ranged/nailer/nailer_1.json: key \"icon\" names no file"},
        {"items/characters/tinker/character_tinker.json", "weapons/melee/wrench/wrench_1.json",
         "items/all/duct_tape/duct_tape.json",
         "content: res://items/characters/tinker/character_tinker.json: key "
         "\"starting_weapons[0]\" res://items/all/duct_tape/duct_tape.json holds \"ItemData\", "
         "not \"WeaponData\""},
        {"items/all/duct_tape/duct_tape.json", "\"effects\": [", "\"effects\": [{\"type\": 3}, ",
         "content: res://items/all/duct_tape/duct_tape.json: key \"effects[0].type\" names no "
         "content type: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const fs::path file = res() / c.file;
        // An assertion rather than an expectation: going on with a mistyped path would read an
        // empty text and later write an empty file there.
        ASSERT_TRUE(fs::exists(file)) << c.file;
        const std::string shipped = read(file);
        if (c.from) {
            std::string spoiled = shipped;
            const size_t at = spoiled.find(*c.from);
            // Stops the test when the shipped file no longer holds the text to spoil. With npos as
            // its position, replace would throw instead of saying which text was not found.
            ASSERT_NE(at, std::string::npos) << *c.from;
            spoiled.replace(at, c.from->size(), c.to);
            // The unnamed stream closes at the end of this statement, so the spoiled text is on
            // disk before problem() opens the file.
            std::ofstream(file) << spoiled;
        } else {
            fs::remove(file);
        }
        const std::string line = problem();
        // Only the start is compared, as a parse error goes on with details that the case leaves
        // open. An empty or shorter line fails here too, since substr stops at the end of the
        // string.
        EXPECT_EQ(line.substr(0, c.line.size()), c.line) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        std::ofstream(file) << shipped;  // mended for the next case
    }
}

// A service that reads its catalogue later finds it whole: nothing is built from a broken one.
TEST_F(ContentCheckTest, NoServiceStartsFromBrokenContent) {
    // The array and the object are never closed, so the whole catalogue fails to parse, not just
    // one field.
    std::ofstream(res() / "singletons" / "item_service.json") << "{\"items\": [";
    engine::Engine eng(options());
    // Capture has to be on before GameRoot is built, because the check runs while it is being
    // constructed; otherwise the empty log expected below would prove nothing.
    eng.log().set_capture(true);
    game::GameRoot game(eng);
    EXPECT_NE(game.problem().find("item_service.json"), std::string::npos) << game.problem();
    // A null pointer here means that the service was not put into the tree at all, as opposed to
    // being there with an empty catalogue.
    EXPECT_EQ(eng.tree().service<game::ItemService>(), nullptr);
    EXPECT_TRUE(eng.log().lines().empty());  // the one line is for main to print
}

}  // namespace
