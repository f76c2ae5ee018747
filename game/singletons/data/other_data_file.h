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

// The other-data file holds twenty lines, one record each; the oldest form ends after the zone
// progress, and lines 17 and 18 repeat the fund and the seven-day event of lines 14 and 15.
inline constexpr size_t OTHER_DATA_LINE_COUNT = 20;
inline constexpr size_t OTHER_DATA_OLDEST_LINE_COUNT = 16;

// The other-data file (or its copy) as read from disk, every line checked before anything of it
// is used, so that a line that does not hold its record can be taken from the copy instead.
class OtherDataLines {
public:
    static OtherDataLines read(const engine::FileSystem& files, std::string_view path);
    static OtherDataLines parse(const LineFile& file);

    engine::Error read_error() const { return read_error_; }
    bool missing() const { return read_error_ == engine::Error::NOT_FOUND; }
    // Read, and every line can be loaded as it stands.
    bool whole() const;
    // A whole file of an older form: it ends after line 16 or line 18, and every line it has
    // holds its record. Any other file that ends early was cut.
    bool older_form() const;
    // Whether line `n` (from 1) can be loaded as it stands: it holds its record, a JSON object
    // with at least one of the record's keys (see stored_keys.h; the mastery and month-card lines
    // map ids to records, and any object is whole there). A line after the file's end holds
    // nothing.
    bool holds(size_t n) const { return holds_[n - 1]; }
    bool reaches(size_t n) const { return n <= line_count_; }

    // A record starts on each line but the two repeats.
    static bool is_repeat(size_t n);
    // Whether the record that starts on line `n` can be taken from this file: the fund and the
    // seven-day event can when either of their two lines holds them.
    bool has_record(size_t n) const;
    // The record that starts on line `n`, and its repeat, become those of `other`.
    void take_record(size_t n, const OtherDataLines& other);
    // Drops from each record every field that is not of the kind `forms` (the lines as the game
    // writes them) holds there (see stored_field_kinds.h). A file that had such a field is not
    // whole.
    void drop_damaged_fields(const std::array<engine::Variant, OTHER_DATA_LINE_COUNT>& forms);
    const std::vector<FieldPath>& damaged_fields(size_t n) const { return damaged_fields_[n - 1]; }
    // A field of line `n` becomes that of `other`, when other holds the line with that field.
    bool take_field(size_t n, const FieldPath& field, const OtherDataLines& other);
    // Each line's stored record; null where the line does not hold one.
    const std::array<engine::Variant, OTHER_DATA_LINE_COUNT>& records() const { return records_; }

private:
    bool holds_upto(size_t last) const;
    bool has_damaged_fields() const;

    std::array<engine::Variant, OTHER_DATA_LINE_COUNT> records_;
    std::array<bool, OTHER_DATA_LINE_COUNT> holds_{};
    std::array<std::vector<FieldPath>, OTHER_DATA_LINE_COUNT> damaged_fields_;
    size_t line_count_ = 0;
    engine::Error read_error_ = engine::Error::NOT_FOUND;
};

}  // namespace game
