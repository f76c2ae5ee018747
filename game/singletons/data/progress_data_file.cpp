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
    save_folder_ = dir;
    folder->remade.connect(this, &ProgressData::on_save_folder_remade);
    save_path_ = dir + "/save.json";
    save_latest_path_ = dir + "/save_latest.json";
    save_stable_path_ = dir + "/save_stable.json";
    engine_of(*this).log().debug("SAVE_PATH : " + save_path_);
}

// ---- writing --------------------------------------------------------------------------------

std::array<engine::Variant, SAVE_LINE_COUNT> ProgressData::file_lines() const {
    engine::Array difficulties;
    for (const auto& character : difficulties_unlocked)
        difficulties.emplace_back(character->serialize());
    const auto* players = service<PlayerData>(*this);
    // The run counts: none is an empty line, else each record as the JSON text of its object.
    engine::Variant counts;
    if (difficultie_info.size() != 0) {
        engine::Dictionary by_difficulty;
        for (const auto& [key, record] : difficultie_info) {
            by_difficulty.set(key, engine::json::stringify(record->serialize()));
        }
        counts = std::move(by_difficulty);
    }
    return {
        to_array(zones_unlocked),
        to_array(characters_unlocked),
        to_array(upgrades_unlocked),
        to_array(consumables_unlocked),
        to_array(weapons_unlocked),
        to_array(items_unlocked),
        to_array(challenges_completed),
        std::move(difficulties),
        settings,
        data,
        serialize_run_state(),
        players ? players->getPlayer().serialize() : PlayerInfo().serialize(),
        players ? players->get_power_info().serialize() : PowerInfo().serialize(),
        to_array(tutorial_prog),
        std::move(counts),
    };
}

std::string ProgressData::file_text() const {
    std::string text;
    for (const engine::Variant& line : file_lines()) {
        if (line.is_nil()) {
            LineFile::append_empty(text);
        } else {
            LineFile::append(text, line);
        }
    }
    return text;
}

bool ProgressData::write_file(std::string_view path, const std::string& text) {
    engine::Engine& eng = engine_of(*this);
    return write_failures_.write(
        eng.files(), eng.log(), path, text, [path](engine::Error err, const std::string& reason) {
            return engine::vformat(
                "Could not open the file %s. Aborting save operation. Error code: %s (%s)",
                {path, engine::error_code(err), reason});
        });
}

bool ProgressData::save(std::string_view path) {
    if (!saving_allowed_) {
        engine_of(*this).log().warn("The save file is not loaded yet: nothing saved");
        return false;
    }
    if (!writable_) return false;  // the save folder said so once
    // A save folder deleted while the game ran is made again, and every file with it.
    if (auto* folder = service<SaveFolder>(*this); folder && !save_folder_.empty()) {
        folder->remake_if_gone(save_folder_);
    }
    const std::string text = file_text();
    if (!write_file(path, text)) return false;
    if (path != save_path_ || save_path_.empty()) return true;
    if (++saves_without_backup_ >= MAX_SAVES_WITHOUT_BACKUP) {
        write_file(save_latest_path_, text);
        saves_without_backup_ = 0;
    }
    return true;
}

void ProgressData::on_save_folder_remade(const std::string& dir) {
    if (dir != save_folder_) return;
    const std::string text = file_text();
    for (const std::string* path : {&save_path_, &save_latest_path_, &save_stable_path_})
        write_file(*path, text);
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
    // The state at its defaults, as it is written, tells what kind each stored field must be.
    const std::array<engine::Variant, SAVE_LINE_COUNT> forms = file_lines();
    SaveFileLines main = SaveFileLines::read(engine_of(*this).files(), save_path_);
    main.drop_damaged_fields(forms);
    if (main.verdict() != SaveFileLines::Verdict::COMPLETE) {
        recover(std::move(main), forms);
        return;
    }
    merge(main);
    // The copies hold the whole state that was loaded, the tutorial steps and run counts too.
    save(save_stable_path_);
    save(save_latest_path_);
}

void ProgressData::recover(SaveFileLines main,
                           const std::array<engine::Variant, SAVE_LINE_COUNT>& forms) {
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
    for (Copy& c : copies) c.lines.drop_damaged_fields(forms);
    const auto missing = [](const SaveFileLines& lines) {
        return lines.verdict() == Verdict::MISSING;
    };
    if (missing(main) && missing(copies[0].lines) && missing(copies[1].lines)) {
        log.print("No save loaded, create new.");
        save();
        return;
    }

    // The lines save.json holds stay; each other one, damaged or beyond the file's end, comes
    // from the newest copy that holds it (save_latest.json is rewritten more often than
    // save_stable.json), else keeps its defaults.
    const bool older_form = main.verdict() == Verdict::SHORT;
    SaveFileLines loaded = main;
    std::vector<size_t> lost;
    for (size_t n = 1; n <= SAVE_LINE_COUNT; ++n) {
        const auto line = static_cast<SaveLine>(n);
        if (main.holds(line)) continue;
        Copy* from = std::find_if(std::begin(copies), std::end(copies),
                                  [line](const Copy& c) { return c.lines.holds(line); });
        if (from == std::end(copies)) {
            // An older form of the file never had the lines after its end.
            if (!older_form || main.reaches(line)) lost.push_back(n);
            continue;
        }
        loaded.take_line(line, from->lines);
        from->given.push_back(n);
    }
    // A field of the wrong kind comes from the newest copy that holds it, else is left at its
    // default.
    std::vector<std::string> field_lines;
    bool field_lost = false;
    for (size_t n = 1; n <= SAVE_LINE_COUNT; ++n) {
        const auto line = static_cast<SaveLine>(n);
        for (const FieldPath& field : loaded.damaged_fields(line)) {
            const std::string name = "Field " + field_name(field) + " of line " +
                                     std::to_string(n) + " of the save file";
            const Copy* from = std::find_if(
                std::begin(copies), std::end(copies),
                [&](const Copy& c) { return loaded.take_field(line, field, c.lines); });
            field_lines.push_back(from == std::end(copies)
                                      ? name + " is of the wrong kind: left at its default"
                                      : name + " taken from its copy " + from->path);
            field_lost = field_lost || from == std::end(copies);
        }
    }
    const bool from_copies = std::any_of(std::begin(copies), std::end(copies),
                                         [](const Copy& c) { return !c.given.empty(); });
    if (older_form && !from_copies) {
        merge(main);  // save.json in an older, shorter form, with nothing better beside it
        if (main.holds(SaveLine::POWER)) {
            save(save_stable_path_);
            save(save_latest_path_);
        }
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
    for (const std::string& line : field_lines) log.warn(line);
    if (!lost.empty()) {
        log.warn(line_numbers(lost) + " of the save file held in no copy: left at the defaults");
    }
    merge(loaded);
    save();  // save.json was set aside or missing: written again from what was loaded
    // A whole copy stays as it is; one that was missing or set aside is written again, unless
    // a line or a field was lost, as copies are made from whole files only.
    if (!lost.empty() || field_lost) return;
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
