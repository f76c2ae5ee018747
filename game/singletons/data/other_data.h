#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "game/singletons/data/achievement_info.h"
#include "game/singletons/data/gift_db_info.h"
#include "game/singletons/data/mastery_info.h"
#include "game/singletons/data/monthcard_db_info.h"
#include "game/singletons/data/other_data_file.h"
#include "game/singletons/data/other_data_host.h"
#include "game/singletons/data/shop_db_info.h"
#include "game/singletons/data/statistics_info.h"
#include "game/singletons/data/test_info.h"
#include "game/singletons/data/tutorial_info.h"
#include "game/singletons/data/write_failures.h"
#include "game/singletons/data/zone_info.h"

namespace game {

// The other-data service: keeps the records of the meta features (the day clock and counters,
// mastery, challenges, daily tasks, sign-in, difficulty passes, shop and gift state, month
// cards, danger packs, the debug clock offset, tutorials, the growth fund, the seven-day event,
// zone progress, role packs, one-time purchases) in user/other_data.json: twenty lines of JSON,
// one record each, lines 17 and 18 repeating 14 and 15.
//
// The records are made once with the service and never replaced: the load fills them in place,
// so a reference taken before it stays good. Owners change a record in memory, then call
// `save`, which rewrites the whole file (atomically); saves before the load do nothing.
//
// A copy, other_data_backup.json, is written at each launch once the file is loaded and checked,
// and again at every fifth save. A line holds its record when it is a JSON object with at least
// one of the record's keys (see stored_keys.h). When a line of the file does not, its record is
// taken from the copy, or left at its defaults when the copy lacks it too; the other records
// come from the file. A file that was not whole is set aside under "<name>.damaged[.n]", never
// written over, and a whole copy is not rewritten at the launch that found the file damaged.
// When the folder cannot be written, the files are read and nothing is saved.
//
// At start-up it loads the file and runs the daily-state check, which reads the meta clock:
// it must start after SaveFolder and MetaClock, and before App.
class OtherData : public engine::Node, private OtherDataHost {
public:
    static constexpr size_t LINE_COUNT = OTHER_DATA_LINE_COUNT;
    // The oldest form of the file ends after the zone progress.
    static constexpr size_t OLDEST_LINE_COUNT = OTHER_DATA_OLDEST_LINE_COUNT;
    static constexpr int MAX_SAVES_WITHOUT_BACKUP = 5;

    OtherData();

    StatisticsInfo& get_StatisticsInfo() { return statistics_info_; }
    MasteryInfo& get_MasteryInfo() { return mastery_info_; }
    AchievementInfo& get_ChallengeInfo() { return challenge_info_; }
    AchievementInfo& get_SignDailyInfo() { return sign_daily_info_; }
    AchievementInfo& get_TaskDailyInfo() { return task_daily_info_; }
    AchievementInfo& get_DifficultyInfo() { return difficulty_info_; }
    ShopDbInfo& get_ShopDBInfo() { return shop_db_info_; }
    GiftDbInfo& get_GiftDBInfo() { return gift_db_info_; }
    MonthcardDbInfo& get_MonthcardDBInfo() { return monthcard_db_info_; }
    AchievementInfo& get_DangerPackInfo() { return danger_pack_info_; }
    AchievementInfo& get_DangerLostInfo() { return danger_lost_info_; }
    TestInfo& get_TestInfo() { return test_info_; }
    const TestInfo& get_TestInfo() const { return test_info_; }
    TutorialInfo& get_TutorialInfo() { return tutorial_info_; }
    AchievementInfo& get_FundInfo() { return fund_info_; }
    AchievementInfo& get_SevenDayInfo() { return seven_day_info_; }
    ZoneInfo& get_ZoneInfo() { return zone_info_; }
    AchievementInfo& get_RolePackInfo() { return role_pack_info_; }
    AchievementInfo& get_OneTimesIapInfo() { return one_times_iap_info_; }

    // Reads the file into the records (or the copy, or what can be read), or writes a new file
    // from the records when there is none. Called once, at start-up.
    void load_db();
    // Rewrites the whole file from the records; nothing before the load.
    void save() override;
    // Advances the day and morning stamps and counters of the statistics record from the meta
    // clock, then saves. With `is_load` (at start-up) it also counts a launch and clears the
    // new-day and new-morning flags when no rollover is due.
    void check_Daily_state(bool is_load = false);

    bool is_loaded() const { return isLoad; }
    // The file and its copy; empty when the folder could not be made.
    const std::string& path() const { return path_; }
    const std::string& backup_path() const { return backup_path_; }
    // Saves since the copy was last written.
    int saves_without_backup() const { return saves_without_backup_; }

protected:
    void _ready() override;

private:
    int64_t now() const override;

    // Each line's record as it is written.
    std::array<engine::Variant, LINE_COUNT> file_lines() const;
    std::string file_text() const;
    // Gives each line's stored record (null: none) to its record, in line order.
    void merge(const std::array<engine::Variant, LINE_COUNT>& records);
    void write_backup(const std::string& text);
    void set_file_aside(const std::string& path);
    // Writes a file whole; a failure is told once per file and reason (see WriteFailures).
    bool write_file(const std::string& path, const std::string& text);
    // The save folder was made again: the file and its copy are written from the records.
    void on_save_folder_remade(const std::string& dir);

    StatisticsInfo statistics_info_;
    MasteryInfo mastery_info_;
    AchievementInfo challenge_info_;
    AchievementInfo sign_daily_info_;
    AchievementInfo task_daily_info_;
    AchievementInfo difficulty_info_;
    ShopDbInfo shop_db_info_;
    GiftDbInfo gift_db_info_;
    MonthcardDbInfo monthcard_db_info_;
    AchievementInfo danger_pack_info_;
    AchievementInfo danger_lost_info_;
    TestInfo test_info_;
    TutorialInfo tutorial_info_;
    AchievementInfo fund_info_;
    AchievementInfo seven_day_info_;
    ZoneInfo zone_info_;
    AchievementInfo role_pack_info_;
    AchievementInfo one_times_iap_info_;

    std::string folder_;
    std::string path_;
    std::string backup_path_;
    bool isLoad = false;
    int saves_without_backup_ = 0;
    // Whether the folder takes files; when not, the files are read and nothing is written.
    bool writable_ = false;
    // The load found the file damaged and the copy whole: the copy is not rewritten at launch.
    bool backup_kept_ = false;
    WriteFailures write_failures_;
};

}  // namespace game
