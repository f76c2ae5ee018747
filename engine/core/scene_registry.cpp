#include "engine/core/scene_registry.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

std::string SceneRegistry::normalize(std::string_view path) {
    constexpr std::string_view kScheme = "res://";
    if (path.substr(0, kScheme.size()) == kScheme) path.remove_prefix(kScheme.size());
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (std::string_view ext : {".tscn", ".scn"}) {
        if (path.size() > ext.size() && path.substr(path.size() - ext.size()) == ext) {
            path.remove_suffix(ext.size());
            break;
        }
    }
    return std::string(path);
}

void SceneRegistry::add(std::string_view path, Factory factory) {
    factories_[normalize(path)] = std::move(factory);
}

bool SceneRegistry::has(std::string_view path) const {
    return factories_.count(normalize(path)) > 0;
}

std::unique_ptr<Node> SceneRegistry::instance(std::string_view path) const {
    auto it = factories_.find(normalize(path));
    if (it == factories_.end()) return nullptr;
    return it->second();
}

std::vector<std::string> SceneRegistry::paths() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& [p, f] : factories_) out.push_back(p);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
