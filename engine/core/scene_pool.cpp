/*
 * Stores idle node trees on shelves keyed by scene path and hands them back last in, first out.
 * `keep` takes ownership at once, so an instance it turns down is freed when its argument goes out
 * of scope.
 */
#include "engine/core/scene_pool.h"

#include "engine/core/node.h"

namespace engine {

namespace {

// Each node has its own life token, so the walk covers the whole subtree: a new use started on the
// root alone would leave handles to its children valid.
void begin_new_use(Node& node) {
    node.begin_new_use();
    for (size_t i = 0; i < node.get_child_count(); ++i) begin_new_use(*node.get_child(i));
}

}  // namespace

ScenePool::Shelf* ScenePool::shelf_of(std::string_view scene) {
    for (Shelf& shelf : shelves_) {
        if (shelf.scene == scene) return &shelf;
    }
    return nullptr;
}

void ScenePool::keep(std::unique_ptr<Node> instance) {
    if (!instance || instance->is_inside_tree() || instance->get_parent()) return;
    const std::string& scene = instance->get_scene_file_path();
    if (scene.empty()) return;
    Shelf* shelf = shelf_of(scene);
    // `emplace_back` may move the other shelves, so the pointer is taken from its result.
    if (!shelf) shelf = &shelves_.emplace_back(Shelf{scene, {}});
    if (shelf->instances.size() >= limit_) return;
    begin_new_use(*instance);
    instance->request_ready();
    shelf->instances.push_back(std::move(instance));
}

std::unique_ptr<Node> ScenePool::take(std::string_view scene) {
    Shelf* shelf = shelf_of(scene);
    if (!shelf || shelf->instances.empty()) return nullptr;
    std::unique_ptr<Node> instance = std::move(shelf->instances.back());
    shelf->instances.pop_back();
    return instance;
}

size_t ScenePool::waiting(std::string_view scene) const {
    for (const Shelf& shelf : shelves_) {
        if (shelf.scene == scene) return shelf.instances.size();
    }
    return 0;
}

}  // namespace engine
