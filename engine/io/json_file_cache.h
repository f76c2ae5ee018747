#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/variant.h"

namespace engine {

// One version of a file on disk: a write, a replacement or a touch changes at least one field.
struct FileStamp {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modified_ns = 0;
    int64_t changed_ns = 0;

    // The stamp of the file as it stands now; nothing when it cannot be looked at.
    static std::optional<FileStamp> of(const std::filesystem::path& file);
    bool operator==(const FileStamp&) const = default;
};

// The parsed JSON of the shipped, read-only resource files, kept once per process: every engine
// built in the process (tests build one each) then reads and parses a shipped file only once.
// It holds nothing but immutable parsed contents, keyed by the file's real path and checked
// against the file's stamp on every look-up, so a file that changed is parsed again (a save
// through FileSystem renames a new file into place, so its stamp always differs). A file
// modified in the last few seconds is not kept at all, since a change within the file system's
// clock tick would not show in its stamp. Used from the game's one thread.
class JsonFileCache {
public:
    // The process's cache.
    static JsonFileCache& shared();

    // The kept content of `file` if it was parsed at `stamp`, else null.
    std::shared_ptr<const Variant> find(const std::string& file, const FileStamp& stamp) const;
    // Keeps `parsed` as the content of `file` read at `stamp` (a stamp taken before the read).
    void keep(const std::string& file, const FileStamp& stamp,
              std::shared_ptr<const Variant> parsed);
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const Variant> parsed;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
