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

std::string SceneRegistry::normalize(std::string_view path) {
    constexpr std::string_view SCHEME = "res://";
    if (path.substr(0, SCHEME.size()) == SCHEME) path.remove_prefix(SCHEME.size());
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (std::string_view ext : {".tscn", ".scn"}) {
        if (path.size() > ext.size() && path.substr(path.size() - ext.size()) == ext) {
            path.remove_suffix(ext.size());
            break;
        }
    }
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    return out;
}

void SceneRegistry::add(std::string_view path, Factory factory) {
    factories_[normalize(path)] = std::move(factory);
}

bool SceneRegistry::has(std::string_view path) const {
    return factories_.count(normalize(path)) > 0;
}

std::unique_ptr<Node> SceneRegistry::instance(std::string_view path) const {
    auto scene = load(path);
    return scene ? scene->instance() : nullptr;
}

std::shared_ptr<const PackedScene> SceneRegistry::load(std::string_view path) const {
    std::string key = normalize(path);
    auto it = factories_.find(key);
    if (it == factories_.end()) return nullptr;
    return std::make_shared<PackedScene>(std::move(key), it->second);
}

std::vector<std::string> SceneRegistry::paths() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& [p, f] : factories_) out.push_back(p);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
