/*
 * Turns paths into shared resources. load looks in the cache, picks a loader by file extension,
 * runs it, and caches the result under the normalized path. For JSON files that loader is
 * load_json, which reads the file and passes its object to build_typed, where the "type" key
 * selects a factory. Factories receive this loader, so they can call load again for nested
 * resources, and loading_ tracks the paths still in progress. Inline objects enter at build and
 * skip the cache.
 */
#include "engine/io/resource.h"

#include "engine/io/file_system.h"
#include "engine/io/json.h"
#include "engine/io/log.h"

namespace engine {
namespace {

bool has_scheme(std::string_view path) { return path.find("://") != std::string_view::npos; }

std::string normalize(std::string_view path) {
    std::string p(path);
    if (!has_scheme(p)) p = "res://" + p;
    return p;
}

std::string extension_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot + 1);
}

}  // namespace

// The built-in JSON loader captures this, so the ResourceLoader must stay at one address while its
// loaders are in use.
ResourceLoader::ResourceLoader(FileSystem& files, Log& log) : files_(files), log_(log) {
    add_loader("json",
               [this](const std::string& path, Error& error) { return load_json(path, error); });
}

// A second registration for the same extension replaces the first, the built-in "json" one
// included.
void ResourceLoader::add_loader(std::string extension, Loader loader) {
    loaders_[std::move(extension)] = std::move(loader);
}

void ResourceLoader::add_json_type(std::string type_name, JsonResourceFactory factory) {
    json_types_[std::move(type_name)] = std::move(factory);
}

bool ResourceLoader::has_json_type(std::string_view type_name) const {
    return json_types_.count(std::string(type_name)) > 0;
}

ResourceLoader::Cache::const_iterator ResourceLoader::find_cached(std::string_view path) const {
    return has_scheme(path) ? cache_.find(path) : cache_.find(normalize(path));
}

std::shared_ptr<Resource> ResourceLoader::load(std::string_view path_in) {
    if (auto it = find_cached(path_in); it != cache_.end()) return it->second;
    std::string path = normalize(path_in);
    auto loader = loaders_.find(extension_of(path));
    if (loader == loaders_.end()) {
        log_.error("Cannot load \"" + path + "\": no loader for this kind of file");
        return nullptr;
    }
    // A resource enters the cache only once it is built. If a.json loads b.json and that loads
    // a.json again, the cache misses, and without this check the two would recurse without end.
    if (loading_.count(path)) {
        log_.error("Cannot load \"" + path + "\": it refers to itself");
        return nullptr;
    }
    loading_.insert(path);
    Error error = Error::OK;
    std::shared_ptr<Resource> res = loader->second(path, error);
    // Erased before the result is checked; otherwise a failed path would stay marked and later
    // tries would be refused as self-references.
    loading_.erase(path);
    if (!res) {
        log_.error("Cannot load \"" + path + "\": " + error_name(error) + " (error code " +
                   std::to_string(error_code(error)) + ")");
        return nullptr;
    }
    res->set_resource_path(path);
    cache_[path] = res;
    return res;
}

std::shared_ptr<Resource> ResourceLoader::load_json(const std::string& path, Error& error) {
    std::shared_ptr<const Variant> data;
    json::ParseError pe;
    error = files_.read_json(path, data, &pe);
    // Only a parse error has a position to report. load then adds its own line with the error
    // code.
    if (error == Error::PARSE_ERROR)
        log_.error(path + ":" + std::to_string(pe.line) + ": " + pe.message);
    if (error != Error::OK) return nullptr;
    if (!data->is_dictionary()) {
        log_.error(path + ": holds no resource object");
        error = Error::INVALID_DATA;
        return nullptr;
    }
    return build_typed(data->as_dict(), path, error);
}

// Shared by load_json and build. A failure sets `error`, because load prints it when the result is
// null.
std::shared_ptr<Resource> ResourceLoader::build_typed(const Dictionary& data,
                                                      const std::string& where, Error& error) {
    const std::string& type = data.get("type").as_string();
    auto factory = json_types_.find(type);
    if (factory == json_types_.end()) {
        log_.error(where + ": unknown resource type \"" + type + "\"");
        error = Error::INVALID_DATA;
        return nullptr;
    }
    auto res = factory->second(data, *this);
    if (!res) {
        log_.error(where + ": the \"" + type + "\" resource could not be built");
        error = Error::INVALID_DATA;
    }
    return res;
}

std::shared_ptr<Resource> ResourceLoader::build(const Dictionary& data, std::string_view where) {
    // The error code is dropped here, since build_typed has already logged the reason with
    // `where`.
    Error error = Error::OK;
    return build_typed(data, std::string(where), error);
}

std::shared_ptr<Resource> ResourceLoader::load_field(const Variant& field, std::string_view where) {
    // An absent resource is a valid value, so it returns quietly before load, which would log an
    // error for a path without a known extension.
    if (field.is_nil() || (field.is_string() && field.as_string().empty())) return nullptr;
    if (field.is_string()) return load(field.as_string());
    if (field.is_dictionary()) return build(field.as_dict(), where);
    log_.error(std::string(where) + ": a resource is a path or an object, not " +
               Variant::type_name(field.type()));
    return nullptr;
}

void ResourceLoader::log_wrong_type(std::string_view where) {
    log_.error(std::string(where) + ": the resource is not of the expected type");
}

bool ResourceLoader::exists(std::string_view path) const {
    // The cache is asked first, so a resource put in by add counts even when no file has its path.
    return find_cached(path) != cache_.end() || files_.file_exists(normalize(path));
}

void ResourceLoader::add(std::string_view path, std::shared_ptr<Resource> resource) {
    std::string p = normalize(path);
    if (resource) resource->set_resource_path(p);
    // Replaces an earlier entry for the path; holders of the old resource keep their pointer to
    // it.
    cache_[p] = std::move(resource);
}

std::shared_ptr<Resource> ResourceLoader::cached(std::string_view path) const {
    auto it = find_cached(path);
    return it == cache_.end() ? nullptr : it->second;
}

}  // namespace engine
