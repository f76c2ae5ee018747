#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/projectiles/pooled_node.h"

namespace game {

// The global service that keeps finished projectiles and explosions for the next shot, so that
// a long wave does not make and free a node per shot: projectiles are not capped, and a crowd of
// ranged weapons fires thousands a minute. Idle nodes wait here outside the tree, by the scene
// they were made from, each already reset as a new instance (PooledNode2D::reset_for_pool); at
// most MAX_IDLE_PER_SCENE of a scene wait, the rest are freed. The nodes in a scene go with it.
class ProjectilePool : public engine::Node {
public:
    static constexpr size_t MAX_IDLE_PER_SCENE = 4096;

    ProjectilePool() : engine::Node("ProjectilePool") {}

    // A waiting node of the scene, else a new instance; null (with a line) when the scene gives
    // no T. The caller owns it.
    template <class T>
    std::unique_ptr<T> take(std::string_view scene) {
        std::unique_ptr<PooledNode2D> node = take_node(scene);
        if (auto* typed = dynamic_cast<T*>(node.get())) {
            node.release();
            return std::unique_ptr<T>(typed);
        }
        if (node) keep(std::move(node));
        refuse(scene, T::KIND);
        return nullptr;
    }

    // For nodes coming back: whether one more of the scene may wait, and keeping it.
    bool has_room(std::string_view scene) const;
    void keep(std::unique_ptr<PooledNode2D> node);
    size_t idle_count(std::string_view scene) const;

private:
    struct Idle {
        std::string scene;
        std::vector<std::unique_ptr<PooledNode2D>> nodes;
    };
    const Idle* idle_of(std::string_view scene) const;
    Idle& idle_for(std::string_view scene);
    std::unique_ptr<PooledNode2D> take_node(std::string_view scene);
    void refuse(std::string_view scene, std::string_view kind);

    std::vector<Idle> idle_;  // a few scenes: looked up in order
};

}  // namespace game
