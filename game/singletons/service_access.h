#pragma once

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace game {

// The global service of type T in the tree that `node` is in; null outside a tree, or before
// the service was added (a service reaches only those built before it while it starts).
template <class T>
T* service(const engine::Node& node) {
    engine::SceneTree* tree = node.get_tree();
    return tree ? tree->service<T>() : nullptr;
}

// A service looked up once and kept, for calls on hot paths. Services live as long as the
// tree, so the pointer stays good for as long as the node that keeps it is in that tree.
template <class T>
class CachedService {
public:
    T* get(const engine::Node& from) const {
        if (!ptr_) ptr_ = service<T>(from);
        return ptr_;
    }

private:
    mutable T* ptr_ = nullptr;
};

}  // namespace game
