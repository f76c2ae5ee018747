/*
 * Keeps the last reason told for each file, so that a repeated failure stays quiet. write() calls
 * write_atomic() first and then either written(), which forgets the file, or failure_reason() and
 * failed().
 */
#include "game/singletons/data/write_failures.h"

#include <algorithm>

#include "engine/io/file_system.h"

namespace game {

void WriteFailures::failed(engine::Log& log, std::string_view path, std::string_view reason,
                           const std::string& line) {
    auto it = std::find_if(told_.begin(), told_.end(),
                           [path](const auto& told) { return told.first == path; });
    if (it != told_.end() && it->second == reason) return;
    if (it == told_.end()) {
        told_.emplace_back(path, reason);
    } else {
        // Just the latest reason is kept: failures for reasons A, B, A log three lines, while A, A
        // logs one.
        it->second = reason;
    }
    log.error(line);
}

void WriteFailures::written(std::string_view path) {
    std::erase_if(told_, [path](const auto& told) { return told.first == path; });
}

engine::Error WriteFailures::write_atomic(const engine::FileSystem& files, std::string_view path,
                                          const std::string& text) {
    return path.empty() ? engine::Error::INVALID_PATH : files.write_atomic(path, text);
}

std::string WriteFailures::failure_reason(const engine::FileSystem& files, std::string_view path) {
    // An empty path was not handed to `files`, so the reason is supplied here.
    return path.empty() ? std::string("the save folder could not be made")
                        : files.last_write_failure();
}

}  // namespace game
