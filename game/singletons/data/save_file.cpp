#include "game/singletons/data/save_file.h"

#include <algorithm>

#include "engine/io/json.h"
#include "game/singletons/data/character_difficulty_info.h"
#include "game/singletons/data/diffcult_info.h"
#include "game/singletons/data/line_file.h"
#include "game/singletons/data/player_info.h"
#include "game/singletons/data/power_info.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/data/run_state_form.h"

namespace game {

namespace {

// The run counts hold each record as JSON text; they come back parsed, or null when one of them
// is not the text of a run-count record.
engine::Variant parse_run_counts(const engine::Variant& stored) {
    if (!stored.is_dictionary()) return engine::Variant();
    engine::Dictionary out;
    for (const auto& [key, text] : stored.as_dict()) {
        engine::Variant record;
        if (!text.is_string() ||
            engine::json::parse(text.as_string(), record) != engine::Error::OK ||
            !is_stored_record(record, DiffcultInfo::STORED_KEYS)) {
            return engine::Variant();
        }
        out.set(key, std::move(record));
    }
    return out;
}

// Each line's value as it is loaded, or null when the line does not hold its record. The id
// lists and the tutorial steps only need to be lists: elements of another kind are skipped.
engine::Variant line_value(SaveLine line, engine::Variant v) {
    auto record = [&v](std::span<const StoredKey> keys) {
        return is_stored_record(v, keys) ? std::move(v) : engine::Variant();
    };
    switch (line) {
        case SaveLine::DIFFICULTIES_UNLOCKED:
            return is_list_of_records(v, CharacterDifficultyInfo::STORED_KEYS) ? std::move(v)
                                                                               : engine::Variant();
        case SaveLine::SETTINGS: return record(ProgressData::SETTINGS_KEYS);
        case SaveLine::DATA: return record(ProgressData::DATA_KEYS);
        case SaveLine::RUN_STATE: return record(RUN_STATE_KEYS);
        case SaveLine::PLAYER: return record(PlayerInfo::STORED_KEYS);
        case SaveLine::POWER: return record(PowerInfo::STORED_KEYS);
        case SaveLine::RUN_COUNTS: return parse_run_counts(v);
        default: return v.is_array() ? std::move(v) : engine::Variant();
    }
}

// Lines that may be empty: the run state (then none is saved), the tutorial steps and the run
// counts (then there are none).
bool may_be_empty(SaveLine line) {
    return line == SaveLine::RUN_STATE || line == SaveLine::TUTORIAL_PROG ||
           line == SaveLine::RUN_COUNTS;
}

}  // namespace

SaveFileLines SaveFileLines::read(const engine::FileSystem& files, std::string_view path) {
    LineFile file;
    const engine::Error err = LineFile::read(files, path, file);
    if (err != engine::Error::OK) {
        SaveFileLines out;
        out.read_error_ = err;
        out.verdict_ = err == engine::Error::NOT_FOUND ? Verdict::MISSING : Verdict::DAMAGED;
        return out;
    }
    return parse(file);
}

SaveFileLines SaveFileLines::parse(const LineFile& file) {
    SaveFileLines out;
    out.read_error_ = engine::Error::OK;
    for (size_t n = 1; n <= SAVE_LINE_COUNT; ++n) {
        const auto line = static_cast<SaveLine>(n);
        engine::Variant v;
        const LineState state = file.json(n, v);
        if (state == LineState::VALUE) v = line_value(line, std::move(v));
        out.holds_[n - 1] = !v.is_nil() || (state == LineState::EMPTY && may_be_empty(line));
        out.values_[n - 1] = std::move(v);
    }
    out.line_count_ = file.line_count();
    const auto holds_upto = [&out](size_t last) {
        return std::all_of(out.holds_.begin(), out.holds_.begin() + last,
                           [](bool held) { return held; });
    };
    // The older versions wrote ten, thirteen and fourteen lines.
    const size_t count = file.line_count();
    const bool older_length = count == static_cast<size_t>(SaveLine::DATA) ||
                              count == static_cast<size_t>(SaveLine::POWER) ||
                              count == static_cast<size_t>(SaveLine::TUTORIAL_PROG);
    if (holds_upto(SAVE_LINE_COUNT)) {
        out.verdict_ = Verdict::COMPLETE;
    } else if (older_length && holds_upto(count)) {
        out.verdict_ = Verdict::SHORT;
    } else {
        out.verdict_ = Verdict::DAMAGED;
    }
    return out;
}

void SaveFileLines::take_line(SaveLine line, const SaveFileLines& other) {
    values_[index(line)] = other.values_[index(line)];
    holds_[index(line)] = other.holds_[index(line)];
    damaged_fields_[index(line)] = other.damaged_fields_[index(line)];
}

void SaveFileLines::drop_damaged_fields(const std::array<engine::Variant, SAVE_LINE_COUNT>& forms) {
    for (const SaveLine line :
         {SaveLine::SETTINGS, SaveLine::DATA, SaveLine::PLAYER, SaveLine::POWER}) {
        damaged_fields_[index(line)] =
            game::drop_damaged_fields(values_[index(line)], forms[index(line)]);
        if (!damaged_fields_[index(line)].empty() && verdict_ != Verdict::MISSING) {
            verdict_ = Verdict::DAMAGED;
        }
    }
}

bool SaveFileLines::take_field(SaveLine line, const FieldPath& field, const SaveFileLines& other) {
    if (!other.holds(line)) return false;
    const engine::Variant* value = find_field(other.value(line), field);
    if (!value) return false;
    set_field(values_[index(line)], field, *value);
    return true;
}

}  // namespace game
