// The other-data file: its twenty lines, saving with the copy, and loading with the fall-back to
// the copy.
#include "game/singletons/data/other_data.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/io/json.h"
#include "game/singletons/data/line_file.h"
#include "game/singletons/data/other_data_file.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/data/save_folder.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/service_access.h"

namespace game {

OtherData::OtherData()
    : engine::Node("OtherData"),
      shop_db_info_(this),
      gift_db_info_(this),
      monthcard_db_info_(this),
      zone_info_(this) {}

void OtherData::_ready() {
    load_db();
    check_Daily_state(true);
    // The copy holds the file as this launch found and checked it.
    if (!backup_kept_) write_backup(file_text());
}

int64_t OtherData::now() const {
    const auto* clock = service<MetaClock>(*this);
    return clock ? clock->now() : 0;
}

// ---- writing --------------------------------------------------------------------------------

std::string OtherData::file_text() const {
    std::string text;
    LineFile::append(text, statistics_info_.serialize());
    LineFile::append(text, mastery_info_.serialize());
    LineFile::append(text, challenge_info_.serialize());
    LineFile::append(text, sign_daily_info_.serialize());
    LineFile::append(text, task_daily_info_.serialize());
    LineFile::append(text, difficulty_info_.serialize());
    LineFile::append(text, shop_db_info_.serialize());
    LineFile::append(text, gift_db_info_.serialize());
    LineFile::append(text, monthcard_db_info_.serialize());
    LineFile::append(text, danger_pack_info_.serialize());
    LineFile::append(text, danger_lost_info_.serialize());
    LineFile::append(text, test_info_.serialize());
    LineFile::append(text, tutorial_info_.serialize());
    const std::string fund = engine::json::stringify(fund_info_.serialize());
    const std::string seven_day = engine::json::stringify(seven_day_info_.serialize());
    text += fund + '\n' + seven_day + '\n';
    LineFile::append(text, zone_info_.serialize());
    text += fund + '\n' + seven_day + '\n';  // lines 17 and 18 repeat 14 and 15
    LineFile::append(text, role_pack_info_.serialize());
    LineFile::append(text, one_times_iap_info_.serialize());
    return text;
}

void OtherData::save() {
    if (!isLoad || !writable_) return;
    const std::string text = file_text();
    const engine::Error err = path_.empty() ? engine::Error::INVALID_PATH
                                            : engine_of(*this).files().write_atomic(path_, text);
    if (err != engine::Error::OK) {
        engine_of(*this).log().error("other_data write data error!!!");
        return;
    }
    if (++saves_without_backup_ >= MAX_SAVES_WITHOUT_BACKUP) write_backup(text);
}

void OtherData::write_backup(const std::string& text) {
    saves_without_backup_ = 0;
    if (!writable_) return;
    if (backup_path_.empty() ||
        engine_of(*this).files().write_atomic(backup_path_, text) != engine::Error::OK) {
        engine_of(*this).log().error("Could not write the copy of the other data " + backup_path_);
    }
}

// ---- loading --------------------------------------------------------------------------------

void OtherData::merge(const std::array<engine::Variant, LINE_COUNT>& records) {
    size_t n = 0;
    auto load = [&](auto& record) {
        const engine::Variant& v = records[n++];
        if (v.is_dictionary()) record.deserialize_and_merge(v.as_dict());
    };
    load(statistics_info_);
    load(mastery_info_);
    load(challenge_info_);
    load(sign_daily_info_);
    load(task_daily_info_);
    load(difficulty_info_);
    load(shop_db_info_);
    load(gift_db_info_);
    load(monthcard_db_info_);
    load(danger_pack_info_);
    load(danger_lost_info_);
    load(test_info_);
    load(tutorial_info_);
    load(fund_info_);
    load(seven_day_info_);
    load(zone_info_);
    load(fund_info_);  // a usable repeat replaces what line 14 gave
    load(seven_day_info_);
    load(role_pack_info_);
    load(one_times_iap_info_);
}

void OtherData::load_db() {
    const engine::FileSystem& files = engine_of(*this).files();
    engine::Log& log = engine_of(*this).log();
    const std::string dir = "user://" + ProgressData::get_user_id();
    auto* folder = service<SaveFolder>(*this);
    const FolderAccess access = folder ? folder->open(dir) : FolderAccess::NONE;
    writable_ = access == FolderAccess::WRITABLE;
    if (access != FolderAccess::NONE) {
        path_ = dir + "/other_data.json";
        backup_path_ = dir + "/other_data_backup.json";
    }

    const OtherDataLines main = OtherDataLines::read(files, path_);
    isLoad = true;
    if (main.whole()) {
        merge(main.records());
        return;
    }
    const OtherDataLines backup = OtherDataLines::read(files, backup_path_);
    if (!main.missing() || !backup.missing()) {
        // The records the file holds stay; each other one comes from the copy when it holds it.
        OtherDataLines loaded = main;
        std::vector<size_t> from_backup;
        std::vector<size_t> lost;
        for (size_t n = 1; n <= LINE_COUNT; ++n) {
            if (OtherDataLines::is_repeat(n) || main.has_record(n)) continue;
            if (backup.has_record(n)) {
                loaded.take_record(n, backup);
                from_backup.push_back(n);
            } else {
                lost.push_back(n);
            }
        }
        if (!main.missing()) set_file_aside(path_);
        if (!backup.missing() && !backup.whole()) set_file_aside(backup_path_);
        if (!from_backup.empty()) {
            log.warn(line_numbers(from_backup) + " of the other data taken from its copy " +
                     backup_path_);
        }
        if (!lost.empty()) {
            log.warn(line_numbers(lost) +
                     " of the other data held in no copy: left at the defaults");
        }
        merge(loaded.records());
        backup_kept_ = backup.whole();  // a whole copy is not written from a damaged file
    }
    save();  // a new file, in place of a missing or damaged one
}

void OtherData::set_file_aside(const std::string& path) {
    if (!writable_) return;  // nothing stored is touched
    const std::string moved = set_aside(engine_of(*this).files(), path);
    if (moved.empty()) {
        engine_of(*this).log().error("Could not set the damaged file " + path + " aside");
    } else {
        engine_of(*this).log().warn("The damaged file " + path + " was set aside as " + moved);
    }
}

}  // namespace game
