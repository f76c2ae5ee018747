#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/variant.h"
#include "engine/io/file_system.h"
#include "game/singletons/data/stored_field_kinds.h"

namespace game {

class LineFile;

// The lines of the save file, in order: one JSON value each.
enum class SaveLine : size_t {
    ZONES_UNLOCKED = 1,
    CHARACTERS_UNLOCKED,
    UPGRADES_UNLOCKED,
    CONSUMABLES_UNLOCKED,
    WEAPONS_UNLOCKED,
    ITEMS_UNLOCKED,
    CHALLENGES_COMPLETED,
    DIFFICULTIES_UNLOCKED,  // an array of character difficulty records
    SETTINGS,
    DATA,           // the lifetime counters
    RUN_STATE,      // the stored run-state snapshot
    PLAYER,         // the player record
    POWER,          // the power record
    TUTORIAL_PROG,  // finished tutorial steps; may be empty
    RUN_COUNTS,     // per-difficulty run counts; empty when none
};
inline constexpr size_t SAVE_LINE_COUNT = 15;

// A save file as read from disk, every line checked before anything of it is used, so that a
// line that does not hold its record can be taken from a copy instead.
class SaveFileLines {
public:
    enum class Verdict {
        MISSING,   // no file
        DAMAGED,   // unreadable, or a line does not hold its record
        SHORT,     // an old, shorter form: the file ends whole after line 10, 13 or 14
        COMPLETE,  // every line holds its record; lines 11, 14 and 15 may be empty
    };

    static SaveFileLines read(const engine::FileSystem& files, std::string_view path);
    static SaveFileLines parse(const LineFile& file);

    Verdict verdict() const { return verdict_; }
    engine::Error read_error() const { return read_error_; }
    // Whether a line can be loaded as it stands: it holds its record, or it is empty where that
    // means none (no run state, no tutorial steps, no run counts). A line the file does not reach
    // is missing, not empty: it holds nothing, and a copy may give it. A line holds its record when
    // it is the JSON value of the right kind and, for a record or a list of records, holds at
    // least one of the record's keys (see stored_keys.h).
    bool holds(SaveLine line) const { return holds_[index(line)]; }
    // Whether the file reaches the line at all.
    bool reaches(SaveLine line) const { return index(line) < line_count_; }
    // The value of a line that holds its record; null for a line that is blank or does not. The
    // per-difficulty run counts come back with each value's text already parsed into its object.
    const engine::Variant& value(SaveLine line) const { return values_[index(line)]; }
    // Line `line` becomes that of `other`.
    void take_line(SaveLine line, const SaveFileLines& other);

    // Drops from the records of the settings, the counters, the player and the power every field
    // that is not of the kind `forms` (the lines as the game writes them) holds there (see
    // stored_field_kinds.h). A file that had such a field is damaged.
    void drop_damaged_fields(const std::array<engine::Variant, SAVE_LINE_COUNT>& forms);
    const std::vector<FieldPath>& damaged_fields(SaveLine line) const {
        return damaged_fields_[index(line)];
    }
    // A field of a line becomes that of `other`, when other holds the line with that field.
    bool take_field(SaveLine line, const FieldPath& field, const SaveFileLines& other);

private:
    static size_t index(SaveLine line) { return static_cast<size_t>(line) - 1; }

    std::array<engine::Variant, SAVE_LINE_COUNT> values_;
    std::array<bool, SAVE_LINE_COUNT> holds_{};
    std::array<std::vector<FieldPath>, SAVE_LINE_COUNT> damaged_fields_;
    size_t line_count_ = 0;
    Verdict verdict_ = Verdict::MISSING;
    engine::Error read_error_ = engine::Error::NOT_FOUND;
};

}  // namespace game
