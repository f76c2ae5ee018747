#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/core/variant.h"

namespace engine {

class FileSystem;
class Log;

// Shared data loaded from a file: one path, one instance, shared by every holder (a write to it
// is seen by all). Held by shared_ptr; the loader's cache keeps it for the engine's lifetime.
class Resource : public Object {
public:
    const std::string& resource_path() const { return path_; }
    void set_resource_path(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

class ResourceLoader;

// Builds a resource of one type from the JSON object of its file. `load` reads nested resources
// named by path through the same loader.
using JsonResourceFactory =
    std::function<std::shared_ptr<Resource>(const Dictionary& data, ResourceLoader& loader)>;

// Loads resources by path through loaders registered by file extension, and caches them.
// JSON resource files name their type in the key "type"; each type has a registered factory.
// A failed load gives null, logs one line and is tried again next time.
class ResourceLoader {
public:
    using Loader = std::function<std::shared_ptr<Resource>(const std::string& path, Error& error)>;

    ResourceLoader(FileSystem& files, Log& log);

    // `extension` without the dot: "png", "svg", "ogg".
    void add_loader(std::string extension, Loader loader);
    void add_json_type(std::string type_name, JsonResourceFactory factory);
    bool has_json_type(std::string_view type_name) const;

    std::shared_ptr<Resource> load(std::string_view path);
    template <class T>
    std::shared_ptr<T> load_as(std::string_view path) {
        return std::dynamic_pointer_cast<T>(load(path));
    }
    // Builds a resource from an inline JSON object with its own "type", for one holder alone: it
    // has no path and is not cached. `where` names the holder in the line of a failure.
    std::shared_ptr<Resource> build(const Dictionary& data, std::string_view where);
    // A field that holds a resource: a path (loaded and shared) or an inline object (built for
    // this holder). Null for a null or empty field; anything else that gives no resource logs one
    // line.
    std::shared_ptr<Resource> load_field(const Variant& field, std::string_view where);
    template <class T>
    std::shared_ptr<T> load_field_as(const Variant& field, std::string_view where) {
        auto res = load_field(field, where);
        auto typed = std::dynamic_pointer_cast<T>(res);
        if (res && !typed) log_wrong_type(where);
        return typed;
    }
    // Whether a file or a cached resource is there.
    bool exists(std::string_view path) const;
    // Puts a resource built in code under a path.
    void add(std::string_view path, std::shared_ptr<Resource> resource);
    std::shared_ptr<Resource> cached(std::string_view path) const;
    size_t cache_size() const { return cache_.size(); }
    void clear_cache() { cache_.clear(); }

    FileSystem& files() { return files_; }
    // Where the content types report faults in what they read.
    Log& log() { return log_; }

private:
    // Looked up by a path's view: a full path, as the game's are, makes no string.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };
    using Cache =
        std::unordered_map<std::string, std::shared_ptr<Resource>, PathHash, std::equal_to<>>;
    Cache::const_iterator find_cached(std::string_view path) const;

    std::shared_ptr<Resource> load_json(const std::string& path, Error& error);
    std::shared_ptr<Resource> build_typed(const Dictionary& data, const std::string& where,
                                          Error& error);
    void log_wrong_type(std::string_view where);

    FileSystem& files_;
    Log& log_;
    std::unordered_map<std::string, Loader> loaders_;
    std::unordered_map<std::string, JsonResourceFactory> json_types_;
    Cache cache_;
    std::unordered_set<std::string> loading_;  // to refuse a file that includes itself
};

}  // namespace engine
