// Analytics events: their names as the game builds them, written as JSON lines to the bounded
// file of the player's folder, which keeps one older copy when it fills up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/scripts/sdk/analytics_file.h"
#include "game/singletons/analysis_manager.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace {

// Opens the file anew on each call, so it sees whatever has reached the disk by then. A file that
// cannot be opened gives an empty list, not an error, which lets a test count lines before the
// first event is written.
std::vector<std::string> lines_of(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Analytics : public test_support::GameTest {};

TEST_F(Analytics, EveryEventIsOneJsonLineOfTheFileWithItsNameAndValue) {
    auto& analytics = get<game::AnalysisManager>();
    ASSERT_NE(analytics.file(), nullptr);
    // Start-up may already have written events, so the test counts from here and finds its own
    // records at before + i.
    const auto before = lines_of(analytics.file()->path()).size();
    analytics.game_start(3, 10002, 7);
    analytics.game_end(1, false, 12, 340);
    analytics.play_ad_clicked("Resurrection");
    const auto lines = lines_of(analytics.file()->path());
    // The file is read with no step or shutdown in between, so each event must be on disk when its
    // call returns. The assertion also guards the indexing in the loop.
    ASSERT_EQ(lines.size(), before + 3);
    struct Expected {
        const char* event;
        const char* value;
    };
    // The arguments fill the name in order, and the bool is spelled "False". The last argument of
    // game_end, 340, goes into the value instead. A nullptr means that the record must have no
    // "value" key at all, not an empty one.
    const Expected expected[] = {{"game_start_3_c_10002_lv_7", nullptr},
                                 {"game_end_1_w_False_wv_12", "value=340"},
                                 {"RewardedVideo_Clicked", "adPlacement=Resurrection"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].event);
        engine::Variant record;
        ASSERT_EQ(engine::json::parse(lines[before + i], record), engine::Error::OK);
        ASSERT_TRUE(record.is_dictionary());
        EXPECT_EQ(record.as_dict().get("event").to_string(), expected[i].event);
        EXPECT_EQ(record.has("value"), expected[i].value != nullptr);
        if (expected[i].value) {
            EXPECT_EQ(record.as_dict().get("value").to_string(), expected[i].value);
        }
        EXPECT_TRUE(record.has("time"));
    }
}

TEST(AnalyticsFile, KeepsOneOlderCopyOnceItIsFull) {
    test_support::TempDir dir;
    game::AnalyticsFile file(dir.path() / "events.jsonl", 40);
    const std::string line = R"({"event":"pass_wave_z_1_w_2"})";  // 30 bytes and a line feed
    file.append(line);
    EXPECT_EQ(lines_of(file.path()).size(), 1u);
    file.append(line);  // would pass 40: the full file becomes the older copy
    EXPECT_EQ(lines_of(file.path()).size(), 1u);
    EXPECT_EQ(lines_of(file.older_path()).size(), 1u);
    // The same step happens again: one record fits under 40 bytes but two do not. The older copy
    // is replaced and not extended, so it still holds one line and the first record is gone.
    file.append(line);
    EXPECT_EQ(lines_of(file.path()).size(), 1u);
    EXPECT_EQ(lines_of(file.older_path()).size(), 1u);
    EXPECT_LE(std::filesystem::file_size(file.path()), 40u);
}

}  // namespace
