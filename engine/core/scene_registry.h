#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Scenes are C++ factories registered under their resource path ("main",
// "entities/units/enemies/007/7", "res://ui/hud/ui_progress_bar.tscn" all name a path the same
// way: without "res://" and without a scene extension). The engine root owns one registry.
class SceneRegistry {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    void add(std::string_view path, Factory factory);
    bool has(std::string_view path) const;
    // A new instance of the scene, or null for a path nothing is registered under.
    std::unique_ptr<Node> instance(std::string_view path) const;
    std::vector<std::string> paths() const;

    static std::string normalize(std::string_view path);

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
