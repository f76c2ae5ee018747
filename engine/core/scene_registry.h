#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// A scene found in the registry: what a cache of loaded scenes keeps (a panel manager, say).
// Instances are made by the factory; the caller owns them.
class PackedScene {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    PackedScene(std::string path, Factory factory)
        : path_(std::move(path)), factory_(std::move(factory)) {}
    const std::string& path() const { return path_; }
    bool can_instance() const { return static_cast<bool>(factory_); }
    // A new instance whose root knows its scene path; null when the factory gives none.
    std::unique_ptr<Node> instance() const;

private:
    std::string path_;
    Factory factory_;
};

// Scenes are C++ factories registered under their resource path ("main",
// "entities/units/enemies/007/7", "res://ui/hud/ui_progress_bar.tscn" all name a path the same
// way: without "res://", without a scene extension, and with doubled slashes made single, so a
// folder, a sub-folder and a name can be joined as "res://ui_res/" + "/" + "PanelShop" +
// ".tscn"). The engine root owns one registry.
class SceneRegistry {
public:
    using Factory = PackedScene::Factory;

    void add(std::string_view path, Factory factory);
    bool has(std::string_view path) const;
    // A new instance of the scene, or null for a path nothing is registered under.
    std::unique_ptr<Node> instance(std::string_view path) const;
    // The scene under `path`, or null for a path nothing is registered under.
    std::shared_ptr<const PackedScene> load(std::string_view path) const;
    std::vector<std::string> paths() const;

    static std::string normalize(std::string_view path);

private:
    // Each scene is made once, when registered, and looked up by a path's view: loading one
    // makes no string or scene unless the path holds doubled slashes.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };
    using Scenes = std::unordered_map<std::string, std::shared_ptr<const PackedScene>, PathHash,
                                      std::equal_to<>>;
    Scenes::const_iterator find(std::string_view path) const;

    Scenes scenes_;
};

}  // namespace engine
