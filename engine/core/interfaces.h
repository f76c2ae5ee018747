#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine {

// The engine's services as the nodes of a tree reach them: each under the narrow interface (or
// the one small class) its users need, never the whole engine. The engine root puts them in as
// it builds the tree; nodes ask for them by type (Node::require).
class Interfaces {
public:
    template <class T>
    void provide(T& service) {
        table_[std::type_index(typeid(T))] = &service;
    }
    // The service provided under `T`, or null.
    template <class T>
    T* find() const {
        return static_cast<T*>(find(typeid(T)));
    }
    void* find(const std::type_info& type) const {
        auto it = table_.find(std::type_index(type));
        return it == table_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::type_index, void*> table_;
};

}  // namespace engine
