/*
 * Walks a stored record and removes the resource paths that fail their test. check() sorts the
 * values by key into scene paths, file paths and lists of files, and sends the rest to
 * check_value(), which calls check() again for each map it meets, however deeply maps and lists
 * are nested. The tests share inside_res(), which reduces a path to its part inside res/ or to an
 * empty text.
 */
#include "game/singletons/data/stored_paths.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

namespace {

constexpr std::string_view RES_SCHEME = "res://";
constexpr size_t SHOWN_PATH_LENGTH = 120;

template <size_t N>
bool is_one_of(std::string_view key, const std::string_view (&keys)[N]) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

bool has_parent_step(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        // The last piece has no slash after it, so min() ends it at the end of the path. "a/.."
        // gives "a" and then "..", a match; "..a" is none, since whole pieces are compared.
        const size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string StoredPaths::inside_res(std::string_view path) {
    if (path.starts_with(RES_SCHEME)) path.remove_prefix(RES_SCHEME.size());
    // Another scheme ("user://", "file://"), a drive ("C:"), a backslash or a control character
    // could lead out of res/, and so could an absolute path or a step up.
    const bool unsafe = path.empty() || path.front() == '/' || has_parent_step(path) ||
                        std::any_of(path.begin(), path.end(), [](char c) {
                            // Without the cast, bytes of non-ASCII names could be negative where
                            // char is signed and would count as control characters.
                            return c == ':' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
                        });
    return unsafe ? std::string() : std::string(path);
}

bool StoredPaths::is_scene(std::string_view path) const {
    const std::string inside = inside_res(path);
    // The registry is asked without the scheme, while is_shipped_file() puts it back, so a path
    // gets the same answer with or without it.
    return !inside.empty() && scenes_.has(inside);
}

bool StoredPaths::is_shipped_file(std::string_view path) const {
    const std::string inside = inside_res(path);
    return !inside.empty() && files_.file_exists(std::string(RES_SCHEME) + inside);
}

bool StoredPaths::accepted(const engine::Variant& path, bool scene) const {
    if (!path.is_string()) return false;
    const std::string& text = path.as_string();
    // An empty path is the field's "none", its default: nothing to refuse.
    return text.empty() || (scene ? is_scene(text) : is_shipped_file(text));
}

void StoredPaths::check(engine::Dictionary& record) const {
    std::vector<std::string> refused;
    for (auto& [key, value] : record) {
        if (is_one_of(key, SCENE_KEYS) || is_one_of(key, FILE_KEYS)) {
            if (!accepted(value, is_one_of(key, SCENE_KEYS))) {
                refuse(key, value);
                refused.push_back(key);
            }
        } else if (is_one_of(key, FILE_LIST_KEYS)) {
            if (!value.is_array()) refuse(key, value);
            engine::Array kept;
            for (const engine::Variant& path : std::as_const(value).as_array()) {
                if (accepted(path, false)) {
                    kept.push_back(path);
                } else {
                    refuse(key, path);
                }
            }
            // The key stays even when nothing is left in the list, unlike a refused single path,
            // whose key is erased after the loop.
            value = std::move(kept);
        } else {
            check_value(value);
        }
    }
    for (const std::string& key : refused) record.erase(key);
}

void StoredPaths::check_value(engine::Variant& value) const {
    if (value.is_dictionary()) {
        check(value.as_dict());
    } else if (value.is_array()) {
        for (engine::Variant& element : value.as_array()) check_value(element);
    }
}

void StoredPaths::refuse(std::string_view key, const engine::Variant& path) const {
    std::string shown = path.to_string();
    if (shown.size() > SHOWN_PATH_LENGTH) shown = shown.substr(0, SHOWN_PATH_LENGTH) + "...";
    // The text comes from the player's file: a line break in it must not make a second line.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; },
        '?');
    // The key is printed unchanged: check() passes on just the keys that equal one of the listed
    // names.
    log_.warn("run state: the stored " + std::string(key) + " \"" + shown +
              "\" names no resource of the game; left out");
}

}  // namespace game
