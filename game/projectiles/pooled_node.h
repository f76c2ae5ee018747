#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "engine/scene2d/node2d.h"

namespace game {

// A node of the fight made by the hundred (projectiles, explosions). When it is finished it is
// switched off at the end of the frame and waits where it stands in the tree, for the projectile
// pool to switch it on again, as a new instance of its scene would be, for the next shot of that
// scene under the same parent; a node of no pooled scene (or of a full pool) is freed instead.
// Its parent owns it throughout; keep no pointer or handle to it past its release, for the next
// shot may be given the same node.
class PooledNode2D : public engine::Node2D {
public:
    // The scene it was made from, under which the pool keeps it; empty for a node the pool did
    // not make.
    std::string pool_scene;

    // Finishes it at the end of the frame: back to the pool, or freed. Later calls do nothing.
    void release();
    bool is_released() const { return released_; }

    // Back to a new instance's state before it waits in the pool: at its place, not turned or
    // scaled, shown, with only its own connections on its signals. Subclasses reset their own
    // fields and nodes, then call up.
    virtual void reset_for_pool();
    // For the pool giving it out again: switched on, and begun as on entering the tree.
    void use_again();

protected:
    explicit PooledNode2D(std::string name) : engine::Node2D(std::move(name)) {}

    // What each use begins with, as it enters the tree and as the pool gives it out again.
    virtual void begin_use() {}
    void _enter_tree() final { begin_use(); }
    // A waiting node freed with its scene leaves the pool's list.
    void _exit_tree() override;

private:
    friend class ProjectilePool;
    static constexpr size_t NOT_WAITING = std::numeric_limits<size_t>::max();

    void go_back();

    bool released_ = false;
    size_t waiting_at_ = NOT_WAITING;  // its place in the pool's list of its scene
};

}  // namespace game
