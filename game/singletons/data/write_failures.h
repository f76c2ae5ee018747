#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/log.h"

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

private:
    std::vector<std::pair<std::string, std::string>> told_;  // file and reason
};

}  // namespace game
