// The counter files: one whole number per file, read when the service starts, written at each
// change; a missing or unreadable file keeps the counter's default.
#include <gtest/gtest.h>

#include <string>

#include "game/singletons/data/custom_data.h"
#include "support/launch_fixture.h"

namespace {

// Starts the game over a user folder that a case can fill beforehand, then looks at the counters,
// the log and the files. A change goes to the counter's own text file at once, and relaunch()
// starts the game again over the same folder, so the values seen afterwards come from disk. Some
// cases also build a single counter directly and call init() on it, with no service involved.
class CounterFilesTest : public test_support::LaunchTest {
protected:
    // Looks the service up at each call instead of keeping a reference, so that after relaunch()
    // it gives the counters of the game now running.
    game::CustomData& custom() { return get<game::CustomData>(); }
};

TEST_F(CounterFilesTest, FirstLaunchMakesTheFolderAndWritesNothing) {
    // The level must be set before launch(), as the values are logged while the service starts.
    eng().log().set_level(engine::LogLevel::DEBUG);  // the loaded values are debug lines
    launch();
    EXPECT_TRUE(std::filesystem::is_directory(user_file("custom_data")));
    // Reading a counter that has no file does not create one; the first file appears with the
    // first change.
    EXPECT_TRUE(std::filesystem::is_empty(user_file("custom_data")));
    EXPECT_EQ(custom().gatcha_ad_view_available.value, 1);
    EXPECT_EQ(custom().revives_count.value, 0);
    // The value logged as loaded is the counter's default, since the folder is still empty.
    EXPECT_TRUE(eng().log().captured("custom_data loaded value: 1"));
}

TEST_F(CounterFilesTest, TheValuesReadAtStartUpAreDebugLines) {
    write_file("custom_data/revives_count.txt", "4\n");
    eng().log().set_level(engine::LogLevel::DEBUG);
    launch();
    size_t loaded = 0;
    for (const engine::Log::Line& line : eng().log().lines()) {
        if (line.text.find("custom_data loaded value: ") == std::string::npos) continue;
        ++loaded;
        EXPECT_EQ(line.level, engine::LogLevel::DEBUG);
    }
    EXPECT_EQ(loaded, 16u);  // one per counter
    EXPECT_TRUE(eng().log().captured("custom_data loaded value: 4"));

    relaunch();  // at the usual level, which leaves them off the console
    EXPECT_EQ(custom().revives_count.value, 4);
    for (const engine::Log::Line& line : eng().log().lines()) {
        // Debug lines may still be among the captured ones, so they are passed over. What must not
        // happen is a counter message at any higher level.
        if (line.level == engine::LogLevel::DEBUG) continue;
        EXPECT_EQ(line.text.find("custom_data loaded value"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("value changed to"), std::string::npos) << line.text;
    }
}

TEST_F(CounterFilesTest, EveryChangeIsWrittenAtOnceAndReadAtTheNextLaunch) {
    launch();
    custom().partrol_counter.add(1);
    EXPECT_EQ(read_file("custom_data/partrol_counter.txt"), "1\n");
    EXPECT_TRUE(eng().log().captured("partrol_counter custom int data changed to 1"));
    custom().start_reward_gained.set_value(1);
    // The file name comes from the counter's key, which is spelled differently from the field.
    // Changing the key would leave stored values behind in the old file.
    EXPECT_EQ(read_file("custom_data/start_rewarded_gained.txt"), "1\n");
    custom().gatcha_keys_count.add(5);
    // 0 + 5 - 7 gives -2: reducing does not stop at zero, and the negative number survives the
    // relaunch.
    custom().gatcha_keys_count.reduce(7);
    custom().gatcha_ad_view_available.set_value(0);

    relaunch();
    EXPECT_EQ(custom().partrol_counter.value, 1);
    EXPECT_EQ(custom().start_reward_gained.value, 1);
    EXPECT_EQ(custom().gatcha_keys_count.value, -2);
    EXPECT_EQ(custom().gatcha_ad_view_available.value, 0);
}

TEST_F(CounterFilesTest, AFileWithoutAWholeNumberKeepsTheDefault) {
    struct Case {
        std::string text;
        int64_t value;  // the counter's default is 1
        bool set_aside;
    };
    // An empty or blank file counts as having no value and is left where it is. Spaces and line
    // ends around the number are ignored. Other characters, a fraction or a number too large for
    // 64 bits make the file damaged: the default 1 stays and the file is moved aside.
    const Case cases[] = {
        {"", 1, false},          {"\n", 1, false},    {"7\n", 7, false},
        {" 12 \r\n", 12, false}, {"-3\n", -3, false}, {"abc\n", 1, true},
        {"4x\n", 1, true},       {"2.5\n", 1, true},  {"99999999999999999999\n", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // Clears the folder of the previous case, including its ".damaged" file, which would
        // otherwise be found again by a case that expects none.
        std::filesystem::remove_all(user_file("custom_data"));
        write_file("custom_data/gatcha_ad_view_available.txt", c.text);
        game::CustomDataIntValue counter("gatcha_ad_view_available", 1);
        // init() does the reading; until then the counter holds just the default given to the
        // constructor.
        counter.init(eng().files(), eng().log());
        EXPECT_EQ(counter.value, c.value);
        EXPECT_EQ(has_file("custom_data/gatcha_ad_view_available.txt.damaged"), c.set_aside);
        if (c.set_aside) {
            // The next change writes a new file; the damaged one stays aside.
            counter.add(1);
            // The default 1 that was kept, plus 1.
            EXPECT_EQ(read_file("custom_data/gatcha_ad_view_available.txt"), "2\n");
            EXPECT_EQ(read_file("custom_data/gatcha_ad_view_available.txt.damaged"), c.text);
        }
    }
    // The service reads its files when it starts.
    write_file("custom_data/gatcha_ad_view_available.txt", "0\n");
    // This counter's default is 0, so the unreadable text leaves it at 0 and the launch still goes
    // through.
    write_file("custom_data/revives_count.txt", "oops\n");
    launch();
    EXPECT_EQ(custom().gatcha_ad_view_available.value, 0);
    EXPECT_EQ(custom().revives_count.value, 0);
}

TEST_F(CounterFilesTest, ACounterWithoutAKeyOrFolderLivesInMemory) {
    // A plain file takes the folder's name, so the directory cannot be created.
    write_file("custom_data", "not a folder");
    relaunch();
    EXPECT_TRUE(
        eng().log().captured("Could not create the directory user://custom_data. Error code: 6"));
    custom().revives_count.add(2);
    EXPECT_EQ(custom().revives_count.value, 2);
    // The change above was kept in memory only, and the file standing in the way is left as it
    // was.
    EXPECT_EQ(read_file("custom_data"), "not a folder");

    game::CustomDataIntValue unkept("", 4);
    unkept.init(eng().files(), eng().log());
    // A counter that cannot save still takes changes; they simply do not outlast the object.
    EXPECT_FALSE(unkept.is_can_save());
    unkept.set_value(9);
    EXPECT_EQ(unkept.value, 9);
}

TEST_F(CounterFilesTest, AFailedWriteIsReported) {
    launch();
    // Set after launch(), so that the write that fails is the counter's and not one made during
    // start-up.
    eng().files().fail_next_write_after(0);
    custom().revives_count.add(1);
    EXPECT_TRUE(eng().log().captured(
        "Could not write the counter file user://custom_data/revives_count.txt"));
    // The failed write leaves no empty or partial file, which the next launch would otherwise try
    // to read.
    EXPECT_FALSE(has_file("custom_data/revives_count.txt"));
}

}  // namespace
