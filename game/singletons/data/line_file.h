#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/variant.h"
#include "engine/io/file_system.h"

namespace game {

// What a line of a line file holds.
enum class LineState {
    ABSENT,   // the file ended before it
    EMPTY,    // nothing on it
    DAMAGED,  // text that is not JSON
    VALUE,    // one JSON value
};

// A data file of one JSON value per line, each line ended by a line feed, as read from disk.
// The save files are kept this way; lines are counted from 1.
class LineFile {
public:
    LineFile() = default;
    explicit LineFile(std::string_view text);

    // Reads the file at `path`: NOT_FOUND when there is none, another error when it cannot
    // be read (then the file holds no lines).
    static engine::Error read(const engine::FileSystem& files, std::string_view path,
                              LineFile& out);

    size_t line_count() const { return lines_.size(); }
    bool has_line(size_t n) const { return n >= 1 && n <= lines_.size(); }
    // The text of line `n` without its line feed; empty when absent.
    const std::string& text(size_t n) const;
    // Line `n` parsed; `out` is null unless the answer is VALUE.
    LineState json(size_t n, engine::Variant& out) const;

    // A new file's text: `value` as compact JSON on a line of its own.
    static void append(std::string& file_text, const engine::Variant& value);
    static void append_empty(std::string& file_text) { file_text += '\n'; }

private:
    std::vector<std::string> lines_;
};

// How a log line names lines of a line file: "Line 12" or "Lines 3, 12, 15".
std::string line_numbers(const std::vector<size_t>& lines);

// Moves a file that could not be used out of the way, beside it, under the first free name of
// "<path>.damaged", "<path>.damaged.2", ... so that nothing is ever written over it and it
// can still be looked at. Answers the new path, or empty when the file could not be moved.
std::string set_aside(const engine::FileSystem& files, std::string_view path);

}  // namespace game
