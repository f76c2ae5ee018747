/*
 * Maps scheme paths to real ones and does the game's file and folder work on the result. Paths go
 * through `globalize`, which answers a refused path with an empty one that the system calls then
 * fail on; `make_dir_recursive` and `write_atomic` test `leaves_its_folder` first, to report the
 * refusal. Line and JSON reading are built on `read_text`, with the process-wide parsed-file cache
 * in front for shipped JSON. `copy` joins `read_text` to `write_atomic`, the one place here that
 * puts file contents on disk.
 */
#include "engine/io/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/io/json.h"
#include "engine/io/json_file_cache.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view RES = "res://";
constexpr std::string_view USER = "user://";

// A negative `limit` means none. A limit below the size writes that many bytes and then answers
// CANT_WRITE: 3 with 5 bytes of data writes 3 and fails, 5 with 5 succeeds. Without a limit, a
// failure leaves its cause in errno for the caller.
Error write_all(int fd, std::string_view data, long long limit) {
    size_t to_write = data.size();
    if (limit >= 0 && static_cast<size_t>(limit) < to_write) to_write = static_cast<size_t>(limit);
    size_t done = 0;
    // `write` may take fewer bytes than offered, so the rest is offered again; a call broken off
    // by a signal (EINTR) is repeated.
    while (done < to_write) {
        ssize_t n = ::write(fd, data.data() + done, to_write - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Error::CANT_WRITE;
        }
        done += static_cast<size_t>(n);
    }
    return limit >= 0 && static_cast<size_t>(limit) < data.size() ? Error::CANT_WRITE : Error::OK;
}

// Makes a rename in `dir` last through a power cut. Failure is not reported, as the new file is
// already in place by then. A bare file name has an empty parent path, which stands for the
// current folder.
void sync_dir(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Where the parsed-file cache files a real path.
std::string cache_key(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    return (ec ? file : absolute).lexically_normal().string();
}

}  // namespace

FileSystem::FileSystem(fs::path res_dir, fs::path user_dir, bool flush_writes)
    : res_dir_(std::move(res_dir)), user_dir_(std::move(user_dir)), flush_writes_(flush_writes) {}

namespace {

// The part of a "res://" or "user://" path after its scheme; empty for any other path.
std::optional<std::string_view> inside_part(std::string_view path) {
    for (const std::string_view scheme : {RES, USER}) {
        if (path.substr(0, scheme.size()) == scheme) return path.substr(scheme.size());
    }
    return std::nullopt;
}

}  // namespace

bool FileSystem::leaves_its_folder(std::string_view path) {
    const std::optional<std::string_view> inside = inside_part(path);
    if (!inside) return false;
    const fs::path relative = fs::path(*inside).lexically_normal();
    return relative.has_root_path() || (!relative.empty() && *relative.begin() == "..");
}

fs::path FileSystem::globalize(std::string_view path) const {
    if (leaves_its_folder(path)) return {};
    if (path.substr(0, RES.size()) == RES) return res_dir_ / fs::path(path.substr(RES.size()));
    if (path.substr(0, USER.size()) == USER) return user_dir_ / fs::path(path.substr(USER.size()));
    return fs::path(path);
}

bool FileSystem::file_exists(std::string_view path) const {
    std::error_code ec;
    return fs::is_regular_file(globalize(path), ec);
}

bool FileSystem::dir_exists(std::string_view path) const {
    std::error_code ec;
    return fs::is_directory(globalize(path), ec);
}

Error FileSystem::make_dir_recursive(std::string_view path) const {
    if (leaves_its_folder(path)) return Error::CANT_CREATE;
    std::error_code ec;
    fs::path p = globalize(path);
    if (fs::is_directory(p, ec)) return Error::OK;
    fs::create_directories(p, ec);
    return ec ? Error::CANT_CREATE : Error::OK;
}

bool FileSystem::is_writable_dir(std::string_view path) const {
    const fs::path p = globalize(path);
    std::error_code ec;
    return fs::is_directory(p, ec) && ::access(p.c_str(), W_OK | X_OK) == 0;
}

Error FileSystem::list_dir(std::string_view path, std::vector<std::string>& names) const {
    names.clear();
    std::error_code ec;
    fs::directory_iterator it(globalize(path), ec);
    if (ec) return Error::CANT_OPEN;
    for (const auto& entry : it) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return Error::OK;
}

Error FileSystem::list_files(std::string_view path, std::vector<std::string>& names,
                             std::string_view extension) const {
    std::vector<std::string> all;
    Error err = list_dir(path, all);
    names.clear();
    if (err != Error::OK) return err;
    fs::path base = globalize(path);
    for (auto& n : all) {
        std::error_code ec;
        if (!fs::is_regular_file(base / n, ec)) continue;
        // The length test comes first, as the subtraction would wrap round for a name shorter than
        // the extension.
        if (!extension.empty() &&
            (n.size() < extension.size() ||
             n.compare(n.size() - extension.size(), extension.size(), extension) != 0))
            continue;
        names.push_back(n);
    }
    return Error::OK;
}

Error FileSystem::read_text(std::string_view path, std::string& out) const {
    fs::path p = globalize(path);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return Error::NOT_FOUND;
    std::ifstream in(p, std::ios::binary);
    if (!in) return Error::CANT_OPEN;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Copying an empty file sets the fail bit of `ss`, not of `in`, so it reads as an empty string
    // with OK. `out` changes only on success.
    if (in.bad()) return Error::CANT_READ;
    out = ss.str();
    return Error::OK;
}

Error FileSystem::read_lines(std::string_view path, std::vector<std::string>& lines) const {
    std::string text;
    Error err = read_text(path, text);
    lines.clear();
    if (err != Error::OK) return err;
    size_t start = 0;
    // A newline at the end adds no empty last line: "a\n\nb\n" gives "a", an empty line and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return Error::OK;
}

Error FileSystem::read_json(std::string_view path, std::shared_ptr<const Variant>& out,
                            json::ParseError* where) const {
    out = nullptr;
    const fs::path file = globalize(path);
    const bool shipped = path.substr(0, RES.size()) == RES;
    JsonFileCache& cache = JsonFileCache::shared();
    const std::string key = shipped ? cache_key(file) : std::string();
    // The stamp is taken before the read. Should the file change in between, the new content is
    // filed under the old stamp, which the next look-up does not match, so the file is parsed
    // again.
    const std::optional<FileStamp> stamp = shipped ? FileStamp::of(file) : std::nullopt;
    if (stamp) {
        if (auto kept = cache.find(key, *stamp)) {
            out = std::move(kept);
            return Error::OK;
        }
    }
    std::string text;
    if (Error err = read_text(path, text); err != Error::OK) return err;
    auto parsed = std::make_shared<Variant>();
    if (Error err = json::parse(text, *parsed, where); err != Error::OK) return err;
    if (stamp) cache.keep(key, *stamp, parsed);
    out = std::move(parsed);
    return Error::OK;
}

Error FileSystem::write_atomic(std::string_view path, std::string_view data) const {
    if (leaves_its_folder(path)) {
        last_write_failure_ = "the path leads out of its folder";
        return Error::INVALID_PATH;
    }
    const fs::path target = globalize(path);
    fs::path tmp = target;
    tmp += ".tmp";
    // Taken and reset before the file is opened, so a test's request affects one write only; a
    // path refused above leaves it pending.
    const long long limit = fail_after_;
    const int fail_with = fail_with_;
    fail_after_ = -1;
    fail_with_ = 0;
    const auto failed = [this](int system_error, Error err) {
        last_write_failure_ = std::generic_category().message(system_error);
        return err;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed(errno, Error::CANT_OPEN);
    // Anything that goes wrong from here on leaves no temporary file behind.
    const auto abandon = [&](int system_error) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return failed(system_error, Error::CANT_WRITE);
    };
    if (fail_with != 0) return abandon(fail_with);
    const Error err = write_all(fd, data, limit);
    if (err != Error::OK) {
        if (limit >= 0) {
            ::close(fd);
            // As after a crash: the target is untouched, the temporary file stays.
            last_write_failure_ = "the write stopped part-way";
            return err;
        }
        // `errno` is copied into the argument before `abandon` closes and unlinks, which could
        // overwrite it.
        return abandon(errno);
    }
    // The contents must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on an incomplete file.
    if (flush_writes_ && ::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int system_error = errno;
        ::unlink(tmp.c_str());
        return failed(system_error, Error::CANT_WRITE);
    }
    // Within one folder `rename` swaps the file in one step, so a reader opening the target finds
    // either the old contents or the new, not a mixture.
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int system_error = errno;
        ::unlink(tmp.c_str());
        return failed(system_error, Error::CANT_WRITE);
    }
    if (flush_writes_) sync_dir(target.parent_path());
    return Error::OK;
}

Error FileSystem::remove(std::string_view path) const {
    std::error_code ec;
    bool removed = fs::remove(globalize(path), ec);
    if (ec) return Error::FAILED;
    // `fs::remove` answers false without an error when there was nothing to remove.
    return removed ? Error::OK : Error::NOT_FOUND;
}

Error FileSystem::rename(std::string_view from, std::string_view to) const {
    std::error_code ec;
    fs::rename(globalize(from), globalize(to), ec);
    return ec ? Error::FAILED : Error::OK;
}

Error FileSystem::copy(std::string_view from, std::string_view to) const {
    std::string data;
    Error err = read_text(from, data);
    if (err != Error::OK) return err;
    // The whole source is held in memory first, so a failed read does not touch the target.
    return write_atomic(to, data);
}

}  // namespace engine
