#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace engine {

class Variant;
namespace json {
struct ParseError;
}

// Files of the game: "res://" is the shipped resource folder, "user://" the player's data
// folder; any other path is used as it is. Failures come back as error codes.
// Every save goes through `write_atomic`, so a crash mid-write leaves the old file whole; with
// `flush_writes` a save also waits until it is on the disk, so a power cut cannot lose it.
class FileSystem {
public:
    FileSystem(std::filesystem::path res_dir, std::filesystem::path user_dir,
               bool flush_writes = true);

    const std::filesystem::path& res_dir() const { return res_dir_; }
    const std::filesystem::path& user_dir() const { return user_dir_; }
    // The real path of a "res://" or "user://" path. Such a path never leads out of its folder:
    // one that would ("user://../x", "res:///etc") is refused, and its real path is empty, so that
    // nothing can be read or written through it.
    std::filesystem::path globalize(std::string_view path) const;
    // Whether a path is refused so (any other path is used as it is).
    static bool leaves_its_folder(std::string_view path);

    bool file_exists(std::string_view path) const;
    bool dir_exists(std::string_view path) const;
    Error make_dir_recursive(std::string_view path) const;
    // Whether files can be made in a folder; nothing is written to find out.
    bool is_writable_dir(std::string_view path) const;
    // Names of the files and folders in a folder, sorted.
    Error list_dir(std::string_view path, std::vector<std::string>& names) const;
    // Like list_dir, files only, the names ending in `extension` (all with an empty one).
    Error list_files(std::string_view path, std::vector<std::string>& names,
                     std::string_view extension = "") const;

    Error read_text(std::string_view path, std::string& out) const;
    Error read_lines(std::string_view path, std::vector<std::string>& lines) const;
    // The parsed JSON of a file, read-only. A "res://" file is parsed once per process and then
    // shared while it stays as it was (see JsonFileCache); any other file is parsed each time.
    // Text that does not parse gives PARSE_ERROR, and `where` (when given) says where.
    Error read_json(std::string_view path, std::shared_ptr<const Variant>& out,
                    json::ParseError* where = nullptr) const;

    // Writes a temporary file in the same folder, flushes it to disk, then renames it over
    // `path` and flushes the folder (the flushes only with `flush_writes`). A write that fails
    // removes its temporary file and leaves the target as it was.
    Error write_atomic(std::string_view path, std::string_view data) const;
    // The system's words for why the last write that failed did ("No space left on device").
    const std::string& last_write_failure() const { return last_write_failure_; }
    Error remove(std::string_view path) const;
    Error rename(std::string_view from, std::string_view to) const;
    Error copy(std::string_view from, std::string_view to) const;

    // For tests: the next atomic write stops after `bytes` bytes as if the process had died,
    // leaving the temporary file behind and the target untouched.
    void fail_next_write_after(size_t bytes) { fail_after_ = static_cast<long long>(bytes); }
    // For tests: the next atomic write fails as the system would with `system_error` (an errno
    // value such as ENOSPC) once the temporary file is open.
    void fail_next_write_with(int system_error) { fail_with_ = system_error; }

private:
    std::filesystem::path res_dir_;
    std::filesystem::path user_dir_;
    bool flush_writes_;
    mutable long long fail_after_ = -1;
    mutable int fail_with_ = 0;
    mutable std::string last_write_failure_;
};

}  // namespace engine
