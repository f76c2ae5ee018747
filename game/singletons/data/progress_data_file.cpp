// The save file: its fifteen lines, writing with the rotation of save_latest.json, and loading
// with the fall-back to the copies.
#include <algorithm>

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/io/json.h"
#include "game/singletons/data/line_file.h"
#include "game/singletons/data/player_data.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/data/save_file.h"
#include "game/singletons/data/save_folder.h"
#include "game/singletons/debug_service.h"
#include "game/singletons/service_access.h"
#include "game/singletons/utils.h"

namespace game {

namespace {

template <class T>
engine::Array to_array(const std::vector<T>& list) {
    return engine::Array(list.begin(), list.end());
}

// Appends each stored id that the list does not hold yet, in stored order; elements of another
// kind are skipped.
void append_without_duplicates(std::vector<std::string>& list, const engine::Variant& stored) {
    for (const engine::Variant& v : stored.as_array()) {
        if (v.is_string() && std::find(list.begin(), list.end(), v.as_string()) == list.end()) {
            list.push_back(v.as_string());
        }
    }
}

// The same for whole numbers (a stored real equals the same whole number).
void append_without_duplicates(std::vector<int64_t>& list, const engine::Variant& stored) {
    for (const engine::Variant& v : stored.as_array()) {
        if (!v.is_number()) continue;
        const int64_t n = v.to_int();
        if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    }
}

}  // namespace

void ProgressData::init_save_paths() {
    const std::string dir = "user://" + get_user_id();
    auto* folder = service<SaveFolder>(*this);
    const FolderAccess access = folder ? folder->open(dir) : FolderAccess::NONE;
    writable_ = access == FolderAccess::WRITABLE;
    if (access == FolderAccess::NONE) return;
    save_path_ = dir + "/save.json";
    save_latest_path_ = dir + "/save_latest.json";
    save_stable_path_ = dir + "/save_stable.json";
    engine_of(*this).log().debug("SAVE_PATH : " + save_path_);
}

// ---- writing --------------------------------------------------------------------------------

std::string ProgressData::file_text() const {
    std::string text;
    LineFile::append(text, to_array(zones_unlocked));
    LineFile::append(text, to_array(characters_unlocked));
    LineFile::append(text, to_array(upgrades_unlocked));
    LineFile::append(text, to_array(consumables_unlocked));
    LineFile::append(text, to_array(weapons_unlocked));
    LineFile::append(text, to_array(items_unlocked));
    LineFile::append(text, to_array(challenges_completed));
    engine::Array difficulties;
    for (const auto& character : difficulties_unlocked)
        difficulties.emplace_back(character->serialize());
    LineFile::append(text, difficulties);
    LineFile::append(text, settings);
    LineFile::append(text, data);
    LineFile::append(text, serialize_run_state());
    const auto* players = service<PlayerData>(*this);
    LineFile::append(text, players ? players->getPlayer().serialize() : PlayerInfo().serialize());
    LineFile::append(text,
                     players ? players->get_power_info().serialize() : PowerInfo().serialize());
    LineFile::append(text, to_array(tutorial_prog));
    if (difficultie_info.size() == 0) {
        LineFile::append_empty(text);
    } else {
        // Each record is written as the JSON text of its object.
        engine::Dictionary counts;
        for (const auto& [key, record] : difficultie_info) {
            counts.set(key, engine::json::stringify(record->serialize()));
        }
        LineFile::append(text, counts);
    }
    return text;
}

bool ProgressData::save(std::string_view path) {
    if (!saving_allowed_) {
        engine_of(*this).log().warn("The save file is not loaded yet: nothing saved");
        return false;
    }
    if (!writable_) return false;  // the save folder said so once
    const std::string text = file_text();
    const engine::Error err = path.empty() ? engine::Error::INVALID_PATH
                                           : engine_of(*this).files().write_atomic(path, text);
    if (err != engine::Error::OK) {
        engine_of(*this).log().error(
            engine::vformat("Could not open the file %s. Aborting save operation. Error code: %s",
                            {path, engine::error_code(err)}));
        return false;
    }
    if (path != save_path_ || save_path_.empty()) return true;
    if (++saves_without_backup_ >= MAX_SAVES_WITHOUT_BACKUP) {
        if (engine_of(*this).files().write_atomic(save_latest_path_, text) != engine::Error::OK) {
            engine_of(*this).log().error("Could not write the copy " + save_latest_path_);
        }
        saves_without_backup_ = 0;
    }
    return true;
}

void ProgressData::save() { save(save_path_); }

// ---- loading --------------------------------------------------------------------------------

void ProgressData::load_game_file() {
    engine::Log& log = engine_of(*this).log();
    log.print("load save file: " + save_path_);
    const auto* debug = service<DebugService>(*this);
    if (debug && debug->reinitialize_save) {
        log.print("No save loaded, create new.");
        save();
        return;
    }
    SaveFileLines main = SaveFileLines::read(engine_of(*this).files(), save_path_);
    if (main.verdict() != SaveFileLines::Verdict::COMPLETE) {
        recover(std::move(main));
        return;
    }
    merge(main);
    // The copies hold the whole state that was loaded, the tutorial steps and run counts too.
    save(save_stable_path_);
    save(save_latest_path_);
}

void ProgressData::recover(SaveFileLines main) {
    using Verdict = SaveFileLines::Verdict;
    engine::Log& log = engine_of(*this).log();
    const engine::FileSystem& files = engine_of(*this).files();
    struct Copy {
        const std::string& path;
        SaveFileLines lines;
        std::vector<size_t> given;  // the lines taken from it
    };
    Copy copies[] = {{save_latest_path_, SaveFileLines::read(files, save_latest_path_), {}},
                     {save_stable_path_, SaveFileLines::read(files, save_stable_path_), {}}};
    const auto missing = [](const SaveFileLines& lines) {
        return lines.verdict() == Verdict::MISSING;
    };
    if (missing(main) && missing(copies[0].lines) && missing(copies[1].lines)) {
        log.print("No save loaded, create new.");
        save();
        return;
    }

    // The lines save.json holds stay; each other one comes from the newest copy that holds it
    // (save_latest.json is rewritten more often than save_stable.json), else keeps its defaults.
    SaveFileLines loaded = main;
    std::vector<size_t> lost;
    for (size_t n = 1; n <= SAVE_LINE_COUNT; ++n) {
        const auto line = static_cast<SaveLine>(n);
        if (main.holds(line)) continue;
        Copy* from = std::find_if(std::begin(copies), std::end(copies),
                                  [line](const Copy& c) { return c.lines.holds(line); });
        if (from == std::end(copies)) {
            lost.push_back(n);
            continue;
        }
        loaded.take_line(line, from->lines);
        from->given.push_back(n);
    }
    const bool from_copies = std::any_of(std::begin(copies), std::end(copies),
                                         [](const Copy& c) { return !c.given.empty(); });
    if (main.verdict() == Verdict::SHORT && !from_copies) {
        merge(main);  // save.json in its old, short form, with nothing better beside it
        return;
    }

    if (!missing(main)) set_file_aside(save_path_);
    for (const Copy& c : copies) {
        const Verdict v = c.lines.verdict();
        if (v == Verdict::DAMAGED || v == Verdict::SHORT) set_file_aside(c.path);
    }
    for (const Copy& c : copies) {
        if (c.given.empty()) continue;
        log.warn(line_numbers(c.given) + " of the save file taken from its copy " + c.path);
    }
    if (!lost.empty()) {
        log.warn(line_numbers(lost) + " of the save file held in no copy: left at the defaults");
    }
    merge(loaded);
    save();  // save.json was set aside or missing: written again from what was loaded
    // A whole copy stays as it is; one that was missing or set aside is written again, unless
    // a line was lost, as copies are made from whole files only.
    if (!lost.empty()) return;
    for (const Copy& c : copies) {
        if (c.lines.verdict() != Verdict::COMPLETE) save(c.path);
    }
}

void ProgressData::set_file_aside(const std::string& path) {
    if (!writable_) return;  // nothing stored is touched
    const std::string moved = set_aside(engine_of(*this).files(), path);
    if (moved.empty()) {
        engine_of(*this).log().error("Could not set the damaged file " + path + " aside");
    } else {
        engine_of(*this).log().warn("The damaged file " + path + " was set aside as " + moved);
    }
}

void ProgressData::merge(const SaveFileLines& file) {
    append_without_duplicates(zones_unlocked, file.value(SaveLine::ZONES_UNLOCKED));
    append_without_duplicates(characters_unlocked, file.value(SaveLine::CHARACTERS_UNLOCKED));
    append_without_duplicates(upgrades_unlocked, file.value(SaveLine::UPGRADES_UNLOCKED));
    append_without_duplicates(consumables_unlocked, file.value(SaveLine::CONSUMABLES_UNLOCKED));
    append_without_duplicates(weapons_unlocked, file.value(SaveLine::WEAPONS_UNLOCKED));
    append_without_duplicates(items_unlocked, file.value(SaveLine::ITEMS_UNLOCKED));
    append_without_duplicates(challenges_completed, file.value(SaveLine::CHALLENGES_COMPLETED));
    merge_difficulty_records(difficulties_unlocked,
                             file.value(SaveLine::DIFFICULTIES_UNLOCKED).as_array());
    settings = Utils::merge_dictionaries(settings, file.value(SaveLine::SETTINGS).as_dict());
    data = Utils::merge_dictionaries(data, file.value(SaveLine::DATA).as_dict());
    const engine::Variant& run_state = file.value(SaveLine::RUN_STATE);
    if (run_state.is_dictionary()) {
        current_run_state = Utils::merge_dictionaries(current_run_state,
                                                      deserialize_run_state(run_state.as_dict()));
    }
    if (auto* players = service<PlayerData>(*this)) {
        const engine::Variant& player = file.value(SaveLine::PLAYER);
        if (player.is_dictionary()) players->getPlayer().deserialize_and_merge(player.as_dict());
        const engine::Variant& power = file.value(SaveLine::POWER);
        if (power.is_dictionary()) players->get_power_info().deserialize_and_merge(power.as_dict());
    }
    append_without_duplicates(tutorial_prog, file.value(SaveLine::TUTORIAL_PROG));
    for (const auto& [key, stored] : file.value(SaveLine::RUN_COUNTS).as_dict()) {
        auto record = std::make_shared<DiffcultInfo>();
        record->deserialize_and_merge(stored.as_dict());
        difficultie_info.set(diffcult_key(engine::Variant(key).to_real()), std::move(record));
    }
}

}  // namespace game
