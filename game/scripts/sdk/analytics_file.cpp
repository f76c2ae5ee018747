/*
 * Appends lines to a size-bounded file, checking its size before each write.
 */
#include "game/scripts/sdk/analytics_file.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace game {

AnalyticsFile::AnalyticsFile(std::filesystem::path path, uintmax_t max_bytes)
    : path_(std::move(path)), max_bytes_(max_bytes) {}

std::filesystem::path AnalyticsFile::older_path() const {
    std::filesystem::path older = path_;
    older += ".1";
    return older;
}

void AnalyticsFile::append(std::string_view json_line) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path_, error);
    // The 1 is the newline: with a limit of 100, 90 bytes held and a 10-byte line make 101, so the
    // file is renamed first. A missing file sets `error` and skips this.
    if (!error && size + json_line.size() + 1 > max_bytes_) {
        std::filesystem::rename(path_, older_path(), error);
    }
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (!out) return;
    out << json_line << '\n';
}

}  // namespace game
