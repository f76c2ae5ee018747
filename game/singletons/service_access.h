#pragma once

#include <type_traits>
#include <typeinfo>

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

// The global service of type T that the caller cannot do without, found as `service<T>` finds
// it. Its absence is a fault of the game's own making (a node used outside the game's tree, or a
// service asked for before it was built): the game stops with one line naming the node and the
// service. A look-up whose service may be missing as a normal case stays `service<T>`, with the
// reason beside it.
[[noreturn]] void stop_for_missing_service(const engine::Node& node, const std::type_info& type);
template <class T>
T& required_service(const engine::Node& node) {
    if (T* found = service<T>(node)) return *found;
    stop_for_missing_service(node, typeid(T));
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
