#pragma once

#include <type_traits>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace game {

// The global service of type T in the tree that `node` is in; null outside a tree, or before
// the service was added (a service reaches only those built before it while it starts).
// T may also be an interface of a lower layer that a service of a higher one implements: the
// interface names that service (`T::PROVIDER`), and the layers below reach it without its class.
template <class T>
T* service(const engine::Node& node) {
    engine::SceneTree* tree = node.get_tree();
    if (!tree) return nullptr;
    if constexpr (std::is_base_of_v<engine::Node, T>) {
        return tree->service<T>();
    } else {
        return dynamic_cast<T*>(tree->service(T::PROVIDER));
    }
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
