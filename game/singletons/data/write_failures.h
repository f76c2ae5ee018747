#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/io/log.h"

namespace engine {
class FileSystem;
}  // namespace engine

namespace game {

// Tells the log why a file could not be written: once per file, then once more only when the
// reason changes, so that a full disk or a missing folder does not fill the log at every save. A
// write of the file that succeeds clears it, and the next failure is told again.
class WriteFailures {
public:
    // Logs `line` (which names the file and the reason) unless the same reason was told for the
    // file since its last good write.
    void failed(engine::Log& log, std::string_view path, std::string_view reason,
                const std::string& line);
    void written(std::string_view path);
    // Writes `text` to `path` whole (an empty path: the save folder could not be made) and tells
    // of a failure as `failed` does, with the line that `line_of(error, reason)` makes; whether
    // the file was written.
    template <class LineOf>
    bool write(const engine::FileSystem& files, engine::Log& log, std::string_view path,
               const std::string& text, const LineOf& line_of) {
        const engine::Error err = write_atomic(files, path, text);
        if (err == engine::Error::OK) {
            written(path);
            return true;
        }
        const std::string reason = failure_reason(files, path);
        failed(log, path, reason, line_of(err, reason));
        return false;
    }

private:
    static engine::Error write_atomic(const engine::FileSystem& files, std::string_view path,
                                      const std::string& text);
    static std::string failure_reason(const engine::FileSystem& files, std::string_view path);

    std::vector<std::pair<std::string, std::string>> told_;  // file and reason
};

}  // namespace game
