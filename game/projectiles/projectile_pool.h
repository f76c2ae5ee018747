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
// ranged weapons fires thousands a minute. A finished node stays in the tree where it was,
// switched off and already reset as a new instance (PooledNode2D::reset_for_pool), and waits
// here by the scene it was made from; at most MAX_IDLE_PER_SCENE of a scene wait, the rest are
// freed. Waiting nodes go with the scene they stand in.
class ProjectilePool : public engine::Node {
public:
    static constexpr size_t MAX_IDLE_PER_SCENE = 4096;

    ProjectilePool() : engine::Node("ProjectilePool") {}

    // A node of the scene switched on under `parent`, set up by `setup(T&)` before it is
    // begun (as it enters the tree, or is switched back on there): a node waiting under that
    // parent, else one waiting elsewhere or a new instance, added to it; null (with a line)
    // when the scene gives no T.
    template <class T, class Setup>
    T* place(std::string_view scene, engine::Node& parent, Setup&& setup) {
        if (PooledNode2D* waiting = waiting_under(scene, parent)) {
            if (auto* typed = dynamic_cast<T*>(waiting)) {
                setup(*typed);
                typed->use_again();
                return typed;
            }
            wait_again(*waiting);
        }
        std::unique_ptr<T> owned = take<T>(scene);
        if (!owned) return nullptr;
        setup(*owned);
        return parent.add_child(std::move(owned));
    }

    // A node of the scene outside the tree, switched on, for a caller that adds it later: a
    // waiting one taken out of its place, else a new instance; null (with a line) when the
    // scene gives no T. The caller owns it.
    template <class T>
    std::unique_ptr<T> take(std::string_view scene) {
        std::unique_ptr<PooledNode2D> node = take_node(scene);
        if (auto* typed = dynamic_cast<T*>(node.get())) {
            node.release();
            return std::unique_ptr<T>(typed);
        }
        refuse(scene, T::KIND);
        return nullptr;
    }

    // For nodes coming back: whether one more of the scene may wait, and keeping it.
    bool has_room(std::string_view scene) const;
    void keep(PooledNode2D& node);
    // For a waiting node leaving the tree (freed with its scene): it waits no more.
    void forget(PooledNode2D& node);
    size_t idle_count(std::string_view scene) const;

private:
    struct Idle {
        std::string scene;
        std::vector<PooledNode2D*> nodes;  // each knows its place here (waiting_at_)
    };
    const Idle* idle_of(std::string_view scene) const;
    Idle& idle_for(std::string_view scene);
    // The last node of the scene to wait, when it waits under `parent`; it stays off.
    PooledNode2D* waiting_under(std::string_view scene, const engine::Node& parent);
    // The last node to wait in the list, no longer waiting.
    static PooledNode2D* pop(Idle& idle);
    void wait_again(PooledNode2D& node);
    std::unique_ptr<PooledNode2D> take_node(std::string_view scene);
    void refuse(std::string_view scene, std::string_view kind);

    std::vector<Idle> idle_;  // a few scenes: looked up in order
};

}  // namespace game
