// The other-data file: its twenty lines, saving with the copy, and loading with the fall-back to
// the copy.
#include "game/singletons/data/other_data.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/io/json.h"
#include "game/singletons/data/line_file.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/meta_clock.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

// Whether a file is whole as the game writes it: it reaches at least the zone progress, and
// each of its lines up to the twentieth holds a JSON object.
bool is_whole(const LineFile& file) {
    if (file.line_count() < OtherData::OLDEST_LINE_COUNT) return false;
    const size_t last = std::min(file.line_count(), OtherData::LINE_COUNT);
    for (size_t n = 1; n <= last; ++n) {
        engine::Variant v;
        if (file.json(n, v) != LineState::VALUE || !v.is_dictionary()) return false;
    }
    return true;
}

}  // namespace

OtherData::OtherData()
    : engine::Node("OtherData"),
      shop_db_info_(this),
      gift_db_info_(this),
      monthcard_db_info_(this),
      zone_info_(this) {}

void OtherData::_ready() {
    load_db();
    check_Daily_state(true);
    write_backup(file_text());  // the copy holds the file as this launch found and checked it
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
    if (!isLoad) return;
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
    if (backup_path_.empty() ||
        engine_of(*this).files().write_atomic(backup_path_, text) != engine::Error::OK) {
        engine_of(*this).log().error("Could not write the copy of the other data " + backup_path_);
    }
}

// ---- loading --------------------------------------------------------------------------------

void OtherData::merge(const LineFile& file) {
    size_t n = 0;
    auto load = [&](auto& record) {
        engine::Variant v;
        if (file.json(++n, v) == LineState::VALUE && v.is_dictionary()) {
            record.deserialize_and_merge(v.as_dict());
        }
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
    if (files.make_dir_recursive(dir) == engine::Error::OK) {
        path_ = dir + "/other_data.json";
        backup_path_ = dir + "/other_data_backup.json";
    } else {
        log.error("Could not create the directory " + dir);
    }

    LineFile main;
    const engine::Error main_err = LineFile::read(files, path_, main);
    const bool main_whole = main_err == engine::Error::OK && is_whole(main);
    if (main_whole) {
        merge(main);
    } else {
        LineFile backup;
        const engine::Error backup_err = LineFile::read(files, backup_path_, backup);
        const bool backup_whole = backup_err == engine::Error::OK && is_whole(backup);
        if (main_err != engine::Error::NOT_FOUND) set_file_aside(path_);
        if (backup_err != engine::Error::NOT_FOUND && !backup_whole) set_file_aside(backup_path_);
        if (backup_whole) {
            log.warn("The other data could not be used; loading its copy " + backup_path_);
            merge(backup);
        } else if (main_err == engine::Error::OK) {
            log.warn("No whole copy of the other data; keeping what can be read of " + path_);
            merge(main);
        }
    }
    isLoad = true;
    if (!main_whole) save();  // a new file, in place of a missing or damaged one
}

void OtherData::set_file_aside(const std::string& path) {
    const std::string moved = set_aside(engine_of(*this).files(), path);
    if (moved.empty()) {
        engine_of(*this).log().error("Could not set the damaged file " + path + " aside");
    } else {
        engine_of(*this).log().warn("The damaged file " + path + " was set aside as " + moved);
    }
}

}  // namespace game
