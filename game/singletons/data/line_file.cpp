/*
 * Splits a text into lines once, then hands them out by number as raw text or parsed JSON. The
 * append helper builds the text for writing, and set_aside renames an unusable file.
 */
#include "game/singletons/data/line_file.h"

#include "engine/io/json.h"

namespace game {

LineFile::LineFile(std::string_view text) {
    size_t start = 0;
    // "a\n\nb" gives three lines, the middle one empty, while "a\n" gives only one: a final line
    // feed ends its line and starts no further one.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Drops the carriage return of a CRLF ending, so a line holding nothing else counts as
        // EMPTY.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

engine::Error LineFile::read(const engine::FileSystem& files, std::string_view path,
                             LineFile& out) {
    out = LineFile();
    std::string text;
    const engine::Error err = files.read_text(path, text);
    if (err == engine::Error::OK) out = LineFile(text);
    return err;
}

const std::string& LineFile::text(size_t n) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    return has_line(n) ? lines_[n - 1] : none;
}

LineState LineFile::json(size_t n, engine::Variant& out) const {
    out = engine::Variant();
    if (!has_line(n)) return LineState::ABSENT;
    const std::string& line = lines_[n - 1];
    if (line.empty()) return LineState::EMPTY;
    return engine::json::parse(line, out) == engine::Error::OK ? LineState::VALUE
                                                               : LineState::DAMAGED;
}

void LineFile::append(std::string& file_text, const engine::Variant& value) {
    file_text += engine::json::stringify(value);
    file_text += '\n';
}

std::string line_numbers(const std::vector<size_t>& lines) {
    std::string out = lines.size() == 1 ? "Line " : "Lines ";
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? ", " : "") + std::to_string(lines[i]);
    return out;
}

std::string set_aside(const engine::FileSystem& files, std::string_view path) {
    const std::string base = std::string(path) + ".damaged";
    std::string target = base;
    // Directories count as taken names too. If ".damaged" exists, the first pass tries
    // ".damaged.2".
    for (int n = 2; files.file_exists(target) || files.dir_exists(target); ++n) {
        target = base + "." + std::to_string(n);
    }
    return files.rename(path, target) == engine::Error::OK ? target : std::string();
}

}  // namespace game
