#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// The engine's services as the nodes of a tree reach them: each under the narrow interface (or
// the one small class) its users need, never the whole engine. The engine root puts them in as
// it builds the tree; nodes ask for them by type (Node::require).
class Interfaces {
public:
    template <class T>
    void provide(T& service) {
        for (auto& [type, at] : table_) {
            if (*type == typeid(T)) {
                at = &service;
                return;
            }
        }
        table_.emplace_back(&typeid(T), &service);
    }
    // The service provided under `T`, or null.
    template <class T>
    T* find() const {
        return static_cast<T*>(find(typeid(T)));
    }
    // Nodes ask on hot paths, for a dozen types at most: the same type record is met first,
    // and only a miss compares the types by name.
    void* find(const std::type_info& type) const {
        for (const auto& [known, at] : table_)
            if (known == &type) return at;
        for (const auto& [known, at] : table_)
            if (*known == type) return at;
        return nullptr;
    }

private:
    std::vector<std::pair<const std::type_info*, void*>> table_;
};

}  // namespace engine
