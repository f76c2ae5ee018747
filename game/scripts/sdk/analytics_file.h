#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace game {

// The analytics events of every build: no analytics service is linked, so each event is one
// JSON line appended to a file of the player's folder. The file is bounded: once it holds
// `max_bytes`, it becomes the one older copy ("<name>.1", replacing the last) and a new file is
// begun. Writing never fails its caller; an event that cannot be written is dropped.
class AnalyticsFile {
public:
    static constexpr uintmax_t DEFAULT_MAX_BYTES = 256 * 1024;

    explicit AnalyticsFile(std::filesystem::path path, uintmax_t max_bytes = DEFAULT_MAX_BYTES);

    void append(std::string_view json_line);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path older_path() const;

private:
    std::filesystem::path path_;
    uintmax_t max_bytes_;
};

}  // namespace game
