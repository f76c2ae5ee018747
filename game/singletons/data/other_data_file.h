#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/variant.h"
#include "engine/io/file_system.h"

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
    // Whether line `n` (from 1) can be loaded as it stands: it holds its record, a JSON object
    // with at least one of the record's keys (see stored_keys.h; the mastery and month-card lines
    // map ids to records, and any object is whole there), or it is absent from an older form.
    bool holds(size_t n) const { return holds_[n - 1]; }

    // A record starts on each line but the two repeats.
    static bool is_repeat(size_t n);
    // Whether the record that starts on line `n` can be taken from this file: the fund and the
    // seven-day event can when either of their two lines holds them.
    bool has_record(size_t n) const;
    // The record that starts on line `n`, and its repeat, become those of `other`.
    void take_record(size_t n, const OtherDataLines& other);
    // Each line's stored record; null where the line does not hold one.
    const std::array<engine::Variant, OTHER_DATA_LINE_COUNT>& records() const { return records_; }

private:
    std::array<engine::Variant, OTHER_DATA_LINE_COUNT> records_;
    std::array<bool, OTHER_DATA_LINE_COUNT> holds_{};
    engine::Error read_error_ = engine::Error::NOT_FOUND;
};

}  // namespace game
