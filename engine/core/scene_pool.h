#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// Instances of scenes kept outside the tree for use again, by the scene they were made from
// (their root's scene path), so that what is born and dies by the hundred in a long fight is
// not made and freed each time. The keeper takes a finished instance out of the tree and hands
// it here; `take` gives back the last one kept of a scene, for the keeper to put back in a new
// instance's state (that is the node's own business) before it enters the tree again.
//
// Kept, an instance starts a new use: the handles to it and to every node below it go stale at
// once, as if it had been freed (connections and deferred calls are not touched), and all its
// nodes run `_ready` again at their next entering, as a new instance's do. At most `limit` of a
// scene wait; one more is freed. Whoever owns the pool owns what waits in it.
class ScenePool {
public:
    explicit ScenePool(size_t limit = DEFAULT_LIMIT) : limit_(limit) {}

    static constexpr size_t DEFAULT_LIMIT = 512;

    // Keeps an instance (outside the tree, the root of its scene), or frees it when its scene
    // has `limit` waiting or it names no scene.
    void keep(std::unique_ptr<Node> instance);
    // The last instance of the scene kept, or null when none waits.
    std::unique_ptr<Node> take(std::string_view scene);
    size_t waiting(std::string_view scene) const;

private:
    struct Shelf {
        std::string scene;
        std::vector<std::unique_ptr<Node>> instances;
    };
    Shelf* shelf_of(std::string_view scene);

    size_t limit_;
    std::vector<Shelf> shelves_;  // a few scenes: looked up in order
};

}  // namespace engine
