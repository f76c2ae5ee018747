// The other-data file: its twenty lines, saving with the copy, and loading with the fall-back to
// the copy.
#include "game/singletons/data/other_data.h"

#include <algorithm>

#include "engine/engine.h"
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

std::array<engine::Variant, OtherData::LINE_COUNT> OtherData::file_lines() const {
    engine::Variant fund = fund_info_.serialize();
    engine::Variant seven_day = seven_day_info_.serialize();
    return {
        statistics_info_.serialize(),
        mastery_info_.serialize(),
        challenge_info_.serialize(),
        sign_daily_info_.serialize(),
        task_daily_info_.serialize(),
        difficulty_info_.serialize(),
        shop_db_info_.serialize(),
        gift_db_info_.serialize(),
        monthcard_db_info_.serialize(),
        danger_pack_info_.serialize(),
        danger_lost_info_.serialize(),
        test_info_.serialize(),
        tutorial_info_.serialize(),
        fund,
        seven_day,
        zone_info_.serialize(),
        fund,  // lines 17 and 18 repeat 14 and 15
        seven_day,
        role_pack_info_.serialize(),
        one_times_iap_info_.serialize(),
    };
}

std::string OtherData::file_text() const {
    std::string text;
    for (const engine::Variant& line : file_lines()) LineFile::append(text, line);
    return text;
}

void OtherData::save() {
    if (!isLoad || !writable_) return;
    // A save folder deleted while the game ran is made again, and every file with it.
    if (auto* folder = service<SaveFolder>(*this); folder && !folder_.empty()) {
        folder->remake_if_gone(folder_);
    }
    const std::string text = file_text();
    if (!write_file(path_, text)) return;
    if (++saves_without_backup_ >= MAX_SAVES_WITHOUT_BACKUP) write_backup(text);
}

void OtherData::write_backup(const std::string& text) {
    saves_without_backup_ = 0;
    if (!writable_) return;
    write_file(backup_path_, text);
}

bool OtherData::write_file(const std::string& path, const std::string& text) {
    engine::Engine& eng = engine_of(*this);
    return write_failures_.write(
        eng.files(), eng.log(), path, text, [&path](engine::Error, const std::string& reason) {
            return "other_data write data error!!! Could not write " + path + ": " + reason;
        });
}

void OtherData::on_save_folder_remade(const std::string& dir) {
    if (dir != folder_ || !isLoad) return;
    const std::string text = file_text();
    write_file(path_, text);
    write_file(backup_path_, text);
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
        folder_ = dir;
        folder->remade.connect(this, &OtherData::on_save_folder_remade);
        path_ = dir + "/other_data.json";
        backup_path_ = dir + "/other_data_backup.json";
    }

    // The records as they are written tell what kind each stored field must be.
    const std::array<engine::Variant, LINE_COUNT> forms = file_lines();
    OtherDataLines main = OtherDataLines::read(files, path_);
    main.drop_damaged_fields(forms);
    isLoad = true;
    if (main.whole()) {
        merge(main.records());
        return;
    }
    OtherDataLines backup = OtherDataLines::read(files, backup_path_);
    backup.drop_damaged_fields(forms);
    if (!main.missing() || !backup.missing()) {
        // The records the file holds stay; each other one, damaged or beyond the file's end,
        // comes from the copy when it holds it.
        OtherDataLines loaded = main;
        std::vector<size_t> from_backup;
        std::vector<size_t> lost;
        for (size_t n = 1; n <= LINE_COUNT; ++n) {
            if (OtherDataLines::is_repeat(n) || main.has_record(n)) continue;
            if (backup.has_record(n)) {
                loaded.take_record(n, backup);
                from_backup.push_back(n);
            } else if (!main.older_form() || main.reaches(n)) {
                lost.push_back(n);  // an older form never had the lines after its end
            }
        }
        if (main.older_form() && from_backup.empty()) {
            merge(main.records());  // nothing better beside it
            return;
        }
        // A field of the wrong kind comes from the copy when it holds it, else is left at its
        // default.
        std::vector<std::string> field_lines;
        for (size_t n = 1; n <= LINE_COUNT; ++n) {
            for (const FieldPath& field : loaded.damaged_fields(n)) {
                const std::string name = "Field " + field_name(field) + " of line " +
                                         std::to_string(n) + " of the other data";
                field_lines.push_back(loaded.take_field(n, field, backup)
                                          ? name + " taken from its copy " + backup_path_
                                          : name + " is of the wrong kind: left at its default");
            }
        }
        if (!main.missing()) set_file_aside(path_);
        if (!backup.missing() && !backup.whole()) set_file_aside(backup_path_);
        if (!from_backup.empty()) {
            log.warn(line_numbers(from_backup) + " of the other data taken from its copy " +
                     backup_path_);
        }
        for (const std::string& line : field_lines) log.warn(line);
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
