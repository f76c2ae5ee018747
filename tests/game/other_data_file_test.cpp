// The other-data file: its twenty lines, the first launch, loading over the records, the copy
// and its rotation, and every damaged, cut or interrupted file recovered without losing anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/singletons/data/other_data.h"
#include "support/file_lines.h"
#include "support/launch_fixture.h"

namespace {

using test_support::first_lines;
using test_support::parse;
using test_support::with_line;

// Tests add ".damaged" to this path or to the copy's path to find a file that was set aside.
const std::string OTHER_DATA_PATH = "user/other_data.json";
const std::string BACKUP = "user/other_data_backup.json";

// Launching is left to each test, since one of them has to block the save folder before the game
// starts. The helpers lay out files, make a launch with known progress and check that a file is
// complete.
class OtherDataFileTest : public test_support::LaunchTest {
protected:
    game::OtherData& other() { return get<game::OtherData>(); }
    // A missing zone record is made on request with zone 1, so a lost zone line shows as 1 instead
    // of a null pointer.
    int64_t max_zone() { return other().get_ZoneInfo().get_zone_data(10001)->max_zone_id; }

    // A launch that leaves progress in lines 8, 14 and 16 of the file; answers its text.
    std::string launch_with_progress() {
        launch();
        other().get_GiftDBInfo().puchased_no_ads = true;
        other().get_FundInfo().set_gained("com.morquell.games.kelb.growthgift");
        other().get_ZoneInfo().get_zone_data(10001)->max_zone_id = 5;
        // Two of the changes above are plain field writes, which save nothing by themselves, so
        // the file needs this explicit save.
        other().save();
        return read_file(OTHER_DATA_PATH);
    }
    // The whole folder is removed first, so no copy or set-aside file from an earlier launch can
    // take part. A null backup means that there is no copy at all.
    void put_files(const std::string& main, const std::string* backup) {
        std::filesystem::remove_all(user_file("user"));
        write_file(OTHER_DATA_PATH, main);
        if (backup) write_file(BACKUP, *backup);
    }
    // Every line of the file holds an object, and there are twenty of them.
    void expect_whole(const std::string& file) {
        const std::vector<std::string> lines = lines_of(file);
        // A failed ASSERT leaves only this helper; the calling test goes on. The check comes
        // before the loop so that a wrong line count is reported once.
        ASSERT_EQ(lines.size(), 20u) << file;
        for (const std::string& line : lines)
            EXPECT_TRUE(parse(line).is_dictionary()) << file << ": " << line;
    }
    void expect_whole_file() { expect_whole(OTHER_DATA_PATH); }
};

// A launch with an empty folder has to write both the file and its copy without an explicit save
// from the test.
TEST_F(OtherDataFileTest, FirstLaunchWritesTwentyLinesAndTheCopy) {
    launch();
    EXPECT_TRUE(other().is_loaded());
    expect_whole_file();
    const std::vector<std::string> lines = lines_of(OTHER_DATA_PATH);
    EXPECT_EQ(lines[16], lines[13]);  // the fund again
    EXPECT_EQ(lines[17], lines[14]);  // the seven-day event again
    EXPECT_EQ(lines[11], R"({"global_time_span":0})");
    // The sign-in's first week, rolled in at the first launch.
    EXPECT_EQ(lines[3],
              R"({"Dict":{},"event_Dict":{"day_max_No":7,"day_gain_No1":0,"day_gain_No2":0,)"
              R"("day_gain_No3":0,"day_gain_No4":0,"day_gain_No5":0,"day_gain_No6":0,)"
              R"("day_gain_No7":0}})");
    EXPECT_EQ(parse(lines[0]).get("today_login_count"), engine::Variant(1));
    expect_whole(BACKUP);
    EXPECT_FALSE(eng().log().captured("other_data write data error!!!"));
}

// Changes are spread over many records, so a line that is lost, or read into the wrong record,
// shows up after the relaunch.
TEST_F(OtherDataFileTest, EveryRecordReadsBackAfterARelaunch) {
    launch();
    game::OtherData& o = other();
    o.get_MasteryInfo().check_mastery_item(1, 7, 0);
    o.get_ChallengeInfo().set_persist_event("GOLD", 300);
    o.get_SignDailyInfo().set_stat_event("day", 2);
    o.get_TaskDailyInfo().set_gained("task_1");
    o.get_DifficultyInfo().set_stat_event("pass_difficulty_0", 3);
    o.get_ShopDBInfo().purchase_role(10003);
    o.get_GiftDBInfo().get_frist_charge();
    o.get_MonthcardDBInfo().monthcard_open("com.morquell.games.kelb.monthcard", 1715600000);
    o.get_DangerPackInfo().set_gained("com.morquell.games.kelb.zonepack2");
    o.get_DangerLostInfo().set_stat_event("iap_danger_pack_last", 2);
    o.get_TutorialInfo().tutorial_map.set("10000", 100);
    o.get_FundInfo().set_gained("1_1_reward");
    o.get_SevenDayInfo().set_gained("seven_day_reward1001");
    o.get_ZoneInfo().get_zone_data(10001)->set_max_wave(2, 20);
    o.get_RolePackInfo().set_stat_event("com.morquell.games.kelb.heropack0", 1);
    o.save();
    // Taken after the save and before the relaunch, this is the text that the second launch must
    // reproduce.
    const std::vector<std::string> before = lines_of(OTHER_DATA_PATH);

    relaunch();
    game::OtherData& r = other();
    EXPECT_TRUE(r.get_MasteryInfo().get_mastery_item(1, 7, 0));
    EXPECT_EQ(r.get_ChallengeInfo().get_persist_event("GOLD"), 300);
    EXPECT_TRUE(r.get_ShopDBInfo().is_purchase_role(10003));
    EXPECT_TRUE(r.get_GiftDBInfo().is_get_frist_charge);
    EXPECT_EQ(r.get_MonthcardDBInfo().get_info("com.morquell.games.kelb.monthcard").open_time,
              1715600000);
    EXPECT_TRUE(r.get_FundInfo().get_gained("1_1_reward"));
    // Passing false asks for the record without making one, so a fresh default cannot stand in for
    // a lost one.
    EXPECT_EQ(r.get_ZoneInfo().get_zone_data(10001, false)->get_max_wave(2), 20);
    // The first launch counted 1 and the second adds 1 to the value it read; a lost first line
    // would give 1 again.
    EXPECT_EQ(r.get_StatisticsInfo().today_login_count, 2);
    // Only the day clock changed with the second launch; every other line is written as read.
    const std::vector<std::string> after = lines_of(OTHER_DATA_PATH);
    ASSERT_EQ(after.size(), 20u);
    for (size_t n = 1; n < 20; ++n) EXPECT_EQ(after[n], before[n]) << "line " << n + 1;
}

// The complete text is kept once, and each shorter or changed file is made from it.
TEST_F(OtherDataFileTest, OlderShorterFilesLoadAndTheRepeatedLinesWin) {
    launch();
    other().get_FundInfo().set_gained("fund");
    other().get_SevenDayInfo().set_gained("seven");
    other().get_RolePackInfo().set_stat_event("role", 1);
    other().get_OneTimesIapInfo().set_gained("once");
    other().save();
    const std::string text = read_file(OTHER_DATA_PATH);

    put_files(first_lines(text, 16), nullptr);
    relaunch();
    EXPECT_TRUE(other().get_FundInfo().get_gained("fund"));  // from lines 14 and 15
    EXPECT_TRUE(other().get_SevenDayInfo().get_gained("seven"));
    EXPECT_EQ(other().get_RolePackInfo().get_stat_event("role"), 0);  // lines 19 and 20: defaults
    EXPECT_FALSE(other().get_OneTimesIapInfo().get_gained("once"));
    // A short file is an accepted older form and not damage, so nothing is set aside, and the
    // launch fills it up to twenty lines.
    EXPECT_FALSE(has_file(OTHER_DATA_PATH + ".damaged"));
    expect_whole_file();

    // A usable line 17 replaces what line 14 gave.
    put_files(
        with_line(text, 17, R"({"Dict":{"other_fund":{"id":0,"gained":true}},"event_Dict":{}})"),
        nullptr);
    relaunch();
    EXPECT_TRUE(other().get_FundInfo().get_gained("other_fund"));
    EXPECT_FALSE(other().get_FundInfo().get_gained("fund"));
    EXPECT_EQ(other().get_RolePackInfo().get_stat_event("role"), 1);
}

// One row gives what lies on the disk before a launch and what the launch should make of it. An
// empty optional means that the file is absent, which differs from a file with empty text.
struct Damage {
    const char* name;
    std::optional<std::string> main;
    std::optional<std::string> backup;
    // What the launch finds in lines 8, 14 and 16.
    bool no_ads;
    // True only if the fund claim was recovered, from the file or from the copy.
    bool fund;
    // 5 is the stored progress and 1 the default of a record that could not be recovered.
    int64_t max_zone;
};

TEST_F(OtherDataFileTest, ADamagedFileIsRecoveredFromTheCopyOrSetAsideNeverLost) {
    const std::string whole = launch_with_progress();
    const std::string gift_damaged = with_line(whole, 8, R"({"is_get_fri)");
    const std::vector<Damage> cases = {
        {"a damaged line, a whole copy", gift_damaged, whole, true, true, 5},
        {"a damaged line, no copy: only its record is left as it was",
         gift_damaged,
         {},
         false,
         true,
         5},
        {"a line of another kind, a whole copy", with_line(whole, 3, "[1]"), whole, true, true, 5},
        {"an empty file, a whole copy", "", whole, true, true, 5},
        {"no file, a whole copy", {}, whole, true, true, 5},
        {"binary junk, no copy", std::string("\0\1\2junk", 7), {}, false, false, 1},
        {"cut after line 9, a damaged copy", first_lines(whole, 9), "{}\n", true, false, 1},
        {"both damaged", "garbage", "{\"Dict\"", false, false, 1},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty folder; otherwise a ".damaged" file from the case before
        // would satisfy the checks below.
        std::filesystem::remove_all(user_file("user"));
        if (c.main) write_file(OTHER_DATA_PATH, *c.main);
        if (c.backup) write_file(BACKUP, *c.backup);
        relaunch();

        EXPECT_EQ(other().get_GiftDBInfo().puchased_no_ads, c.no_ads);
        EXPECT_EQ(other().get_FundInfo().get_gained("com.morquell.games.kelb.growthgift"), c.fund);
        EXPECT_EQ(max_zone(), c.max_zone);
        // What could not be used is kept aside as it was; the file is whole again.
        EXPECT_EQ(has_file(OTHER_DATA_PATH + ".damaged"), c.main.has_value());
        // An empty file still counts as present, so it too is set aside, with its empty text.
        if (c.main) {
            EXPECT_EQ(read_file(OTHER_DATA_PATH + ".damaged"), *c.main);
        }
        // In this table a copy is either the whole text or unusable, so differing from the whole
        // text is enough to tell. The "{}" copy is valid JSON but only one line long, and counts
        // as damaged.
        const bool backup_damaged = c.backup && *c.backup != whole;
        EXPECT_EQ(has_file(BACKUP + ".damaged"), backup_damaged);
        if (backup_damaged) {
            EXPECT_EQ(read_file(BACKUP + ".damaged"), *c.backup);
        }
        expect_whole_file();
        // The launch's copy holds what was loaded.
        expect_whole(BACKUP);
        EXPECT_EQ(parse(lines_of(BACKUP).at(7)).get("puchased_no_ads"), engine::Variant(c.no_ads));
    }
}

TEST_F(OtherDataFileTest, AnInterruptedWriteLeavesTheFileAsItWas) {
    const std::string saved = launch_with_progress();
    other().get_ZoneInfo().get_zone_data(10001)->max_zone_id = 6;
    // The failure is armed directly before the save, so that no other write uses it up.
    eng().files().fail_next_write_after(10);
    other().save();
    EXPECT_TRUE(eng().log().captured("other_data write data error!!!"));
    // The old text must still be there in full, not the beginning of the new one.
    EXPECT_EQ(read_file(OTHER_DATA_PATH), saved);

    relaunch();
    // Zone 6 existed only in memory; the relaunch finds 5, the last value that was completely
    // saved.
    EXPECT_EQ(max_zone(), 5);
    EXPECT_FALSE(has_file(OTHER_DATA_PATH + ".damaged"));
}

TEST_F(OtherDataFileTest, TheCopyIsRewrittenAtEveryFifthSave) {
    launch();
    const std::string copy = read_file(BACKUP);
    // The launch may already have used up part of the count, so the remaining saves are worked
    // out: with a limit of 5 and a counter at 1, four are left.
    const int left = game::OtherData::MAX_SAVES_WITHOUT_BACKUP - other().saves_without_backup();
    for (int save = 1; save <= left; ++save) {
        // The change makes the main file differ from the old copy, so a copy rewritten too early
        // would be noticed.
        other().get_ChallengeInfo().set_persist_event("GOLD", 1);
        other().save();
        if (save < left) {
            EXPECT_EQ(read_file(BACKUP), copy) << save;
        }
    }
    // The last save of the loop must refresh the copy with the same text as the main file and
    // start the counter again from 0.
    EXPECT_EQ(read_file(BACKUP), read_file(OTHER_DATA_PATH));
    EXPECT_EQ(other().saves_without_backup(), 0);
}

TEST_F(OtherDataFileTest, WithoutItsFolderTheRecordsStayInMemoryAndSavesAreNotTried) {
    game::OtherData alone;  // not started: its save writes nothing
    alone.save();
    EXPECT_FALSE(alone.is_loaded());

    // A plain file takes the place of the folder, so the folder cannot be made and nothing can be
    // written below it.
    write_file("user", "not a folder");
    launch();
    EXPECT_TRUE(other().is_loaded());
    // An empty path marks that there is nowhere to save, although the records themselves count as
    // loaded.
    EXPECT_TRUE(other().path().empty());
    other().get_GiftDBInfo().get_frist_charge();  // saves
    EXPECT_TRUE(other().get_GiftDBInfo().is_get_frist_charge);
    // The save folder said once that nothing can be saved; no save repeats it.
    EXPECT_TRUE(eng().log().captured("Progress cannot be saved"));
    EXPECT_FALSE(eng().log().captured("other_data write data error!!!"));
    EXPECT_FALSE(eng().log().captured("Could not write the copy"));
    EXPECT_EQ(other().get_StatisticsInfo().activeDay, 1);  // the day clock still runs
    // The file in the way must be left alone and not removed to make room for the folder.
    EXPECT_EQ(read_file("user"), "not a folder");
}

}  // namespace
