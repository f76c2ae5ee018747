/*
 * Turns a Font, which is a list of file names, into opened FontFace objects for a given size and
 * outline. faces() looks for a finished set first; otherwise it finds each file's path with
 * find_file(), opens it through face() and stores the set. Every stage keeps its failures as well
 * as its results, so a missing or broken file is neither searched for nor reported again at each
 * request. faces_ owns the faces, and the sets hold plain pointers to them.
 */
#include "engine/text/fonts.h"

#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/io/file_system.h"
#include "engine/io/log.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> split_dirs(const char* list) {
    std::vector<fs::path> out;
    std::string_view rest(list);
    while (!rest.empty()) {
        size_t colon = rest.find(':');
        std::string_view part = rest.substr(0, colon);
        // Empty parts are dropped: "/a::/b" gives /a and /b.
        if (!part.empty()) out.emplace_back(part);
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return out;
}

// The standard places of installed fonts, in the order of the XDG base directories.
std::vector<fs::path> system_font_dirs() {
    std::vector<fs::path> dirs;
    const char* home = std::getenv("HOME");
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
        dirs.push_back(fs::path(data_home) / "fonts");
    } else if (home && *home) {
        dirs.push_back(fs::path(home) / ".local" / "share" / "fonts");
    }
    const char* data_dirs = std::getenv("XDG_DATA_DIRS");
    for (const fs::path& d :
         split_dirs(data_dirs && *data_dirs ? data_dirs : "/usr/local/share:/usr/share"))
        dirs.push_back(d / "fonts");
    if (home && *home) dirs.push_back(fs::path(home) / ".fonts");
    return dirs;
}

void join_into(std::string& out, const std::vector<std::string>& parts) {
    out.clear();
    for (const auto& p : parts) {
        out += p;
        // The newline after each name keeps different lists apart: "a", "bc" and "ab", "c" would
        // otherwise both become "abc".
        out += '\n';
    }
}

}  // namespace

Fonts::Fonts(const FileSystem& files, Log& log, fs::path own_dir)
    : files_(files), log_(log), own_dir_(std::move(own_dir)) {}

Fonts::~Fonts() {
    // The faces must go before TTF_Quit, since their destructors still call SDL_ttf to close the
    // fonts.
    sets_.clear();
    faces_.clear();
    if (ttf_ready_) TTF_Quit();
}

void Fonts::build_index() {
    // Filled in before the search, so that even an empty result counts as built and the
    // directories are walked once. A font installed afterwards is not noticed.
    index_.emplace();
    std::vector<fs::path> dirs{files_.globalize("res://fonts")};
    if (!own_dir_.empty()) dirs.push_back(own_dir_);
    for (auto& d : system_font_dirs()) dirs.push_back(std::move(d));
    for (const fs::path& dir : dirs) {
        // The error_code forms keep a missing or unreadable directory from throwing; an error
        // during the walk ends that directory and the next one is tried.
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec),
            end;
        for (; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // emplace leaves an existing entry alone, so the project's fonts come before own_dir_,
            // and that before the system's.
            index_->emplace(it->path().filename().string(), it->path());  // the first place wins
        }
    }
}

std::string Fonts::find_file(std::string_view name) {
    auto known = found_.find(std::string(name));
    // May be an empty path, which stands for a name already looked for and not found.
    if (known != found_.end()) return known->second;
    std::string path;
    std::error_code ec;
    // A name with a slash is taken as a path and never looked up in the index.
    if (name.find('/') != std::string_view::npos) {
        fs::path real = files_.globalize(name);
        if (fs::is_regular_file(real, ec)) path = real.string();
    } else {
        if (!index_) build_index();
        auto it = index_->find(std::string(name));
        if (it != index_->end()) path = it->second.string();
    }
    found_[std::string(name)] = path;
    return path;
}

FontFace* Fonts::face(const std::string& path, int size, int outline) {
    auto key = std::make_tuple(path, size, outline);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second.get();
    std::unique_ptr<FontFace> made;
    // SDL_ttf is started on the first face wanted, and just once: after a failure ttf_failed_
    // stops further attempts and further error lines.
    if (!ttf_ready_ && !ttf_failed_) {
        ttf_ready_ = TTF_Init() == 0;
        if (!ttf_ready_) {
            ttf_failed_ = true;
            log_.get("text").error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
        }
    }
    if (ttf_ready_) {
        made = FontFace::open(path, size, outline);
        if (!made)
            log_.get("text").warn("Cannot open the font \"" + path + "\": " + TTF_GetError());
    }
    FontFace* raw = made.get();
    // A null is stored too, so a file that does not open is tried and warned about once for each
    // size and outline.
    faces_[key] = std::move(made);
    return raw;
}

const std::vector<FontFace*>& Fonts::faces(const Font& font, int size, int outline) {
    // The key is made from the names, so a font that gains a fallback gets a new set with nothing
    // to invalidate. set_key_ is a shared buffer: nothing called before the emplace below may
    // refill it, or the set would be stored under the wrong key.
    join_into(set_key_, font.files());
    auto it = sets_.find(SetLookup{set_key_, size, outline});
    if (it != sets_.end()) return it->second;
    std::vector<FontFace*> set;
    std::string missing;
    for (const std::string& name : font.files()) {
        std::string path = find_file(name);
        if (path.empty()) {
            missing += (missing.empty() ? "\"" : ", \"") + name + "\"";
            continue;
        }
        // A file that is found but does not open is left out of the set and not added to missing,
        // as face() has its own message for it.
        if (FontFace* f = face(path, size, outline)) set.push_back(f);
    }
    // One line for each font, whatever the sizes it is asked for.
    if (!missing.empty() && reported_.insert(set_key_).second) {
        if (set.empty()) {
            log_.get("text").error("No font file found (" + missing + "): its text is not drawn");
        } else {
            log_.get("text").warn("Font file not found (" + missing + "): the others stand in");
        }
    }
    return sets_.emplace(SetKey{set_key_, size, outline}, std::move(set)).first->second;
}

}  // namespace engine
