/*
 * Takes stamps of files through `stat` and keeps parsed contents with them: a look-up must match
 * both path and stamp, and `keep` turns away files changed too recently for their stamp to be
 * relied on.
 */
#include "engine/io/json_file_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

// Longer than the coarsest time stamps of the file systems a game runs on.
constexpr int64_t SETTLE_NS = 2'000'000'000;

int64_t ns_of(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

}  // namespace

std::optional<FileStamp> FileStamp::of(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                     static_cast<int64_t>(st.st_size), ns_of(st.st_mtim), ns_of(st.st_ctim)};
}

JsonFileCache& JsonFileCache::shared() {
    static JsonFileCache cache;
    return cache;
}

std::shared_ptr<const Variant> JsonFileCache::find(const std::string& file,
                                                   const FileStamp& stamp) const {
    auto it = entries_.find(file);
    return it != entries_.end() && it->second.stamp == stamp ? it->second.parsed : nullptr;
}

void JsonFileCache::keep(const std::string& file, const FileStamp& stamp,
                         std::shared_ptr<const Variant> parsed) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The later time counts, since a file can be given an old modification time while its change
    // time is new. With the clock at 10 s the bound is 8 s: a file stamped 9 s is turned away and
    // any older entry dropped, one stamped 8 s is kept.
    if (std::max(stamp.modified_ns, stamp.changed_ns) > ns_of(now) - SETTLE_NS) {
        entries_.erase(file);
        return;
    }
    entries_[file] = Entry{stamp, std::move(parsed)};
}

}  // namespace engine
