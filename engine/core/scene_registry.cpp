/*
 * Maps scene paths to factories and builds node trees from them on demand. Every spelling of a
 * path is reduced to one key, both when a scene is added and when it is looked up, so the map
 * holds normalized keys only. `instance` goes through `load`, which goes through `find`.
 */
#include "engine/core/scene_registry.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

std::unique_ptr<Node> PackedScene::instance() const {
    if (!factory_) return nullptr;
    std::unique_ptr<Node> node = factory_();
    if (node) node->set_scene_file_path(path_);
    return node;
}

namespace {

// The path without its scheme, its leading slashes and its scene extension.
std::string_view trimmed(std::string_view path) {
    constexpr std::string_view SCHEME = "res://";
    if (path.substr(0, SCHEME.size()) == SCHEME) path.remove_prefix(SCHEME.size());
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (std::string_view ext : {".tscn", ".scn"}) {
        // The strict comparison leaves a path that is nothing but an extension whole, so trimming
        // ".tscn" never gives an empty key.
        if (path.size() > ext.size() && path.substr(path.size() - ext.size()) == ext) {
            path.remove_suffix(ext.size());
            break;
        }
    }
    return path;
}

}  // namespace

std::string SceneRegistry::normalize(std::string_view path) {
    path = trimmed(path);
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    return out;
}

SceneRegistry::Scenes::const_iterator SceneRegistry::find(std::string_view path) const {
    const std::string_view key = trimmed(path);
    return key.find("//") == std::string_view::npos ? scenes_.find(key)
                                                    : scenes_.find(normalize(path));
}

void SceneRegistry::add(std::string_view path, Factory factory) {
    std::string key = normalize(path);
    auto scene = std::make_shared<const PackedScene>(key, std::move(factory));
    // Adding a path again replaces its scene; whoever loaded the earlier one keeps it through the
    // shared pointer.
    scenes_[std::move(key)] = std::move(scene);
}

bool SceneRegistry::has(std::string_view path) const { return find(path) != scenes_.end(); }

std::unique_ptr<Node> SceneRegistry::instance(std::string_view path) const {
    auto scene = load(path);
    return scene ? scene->instance() : nullptr;
}

std::shared_ptr<const PackedScene> SceneRegistry::load(std::string_view path) const {
    auto it = find(path);
    return it == scenes_.end() ? nullptr : it->second;
}

std::vector<std::string> SceneRegistry::paths() const {
    std::vector<std::string> out;
    out.reserve(scenes_.size());
    for (const auto& [p, scene] : scenes_) out.push_back(p);
    // The map has no order of its own, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
