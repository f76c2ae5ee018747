#pragma once

#include <string>

#include "engine/scene2d/node2d.h"

namespace game {

// A node of the fight made by the hundred (projectiles, explosions). When it is finished it
// leaves the tree at the end of the frame and waits in the projectile pool, which gives it out
// again, as a new instance of its scene would be, to the next take of that scene; without a pool
// (or with a full one) it is freed instead. Whoever took it from the pool owns it until it is
// added to a scene, which owns it until it is released; keep no pointer or handle to it past its
// release, for the next take may hand the same node to another caller.
class PooledNode2D : public engine::Node2D {
public:
    // The scene it was made from, under which the pool keeps it.
    std::string pool_scene;

    // Finishes it at the end of the frame: back to the pool, or freed. Later calls do nothing.
    void release();
    bool is_released() const { return released_; }

    // Back to a new instance's state, outside the tree, before it waits in the pool: at its
    // place, not turned or scaled, shown, with only its own connections on its signals.
    // Subclasses reset their own fields and nodes, then call up.
    virtual void reset_for_pool();

protected:
    explicit PooledNode2D(std::string name) : engine::Node2D(std::move(name)) {}

private:
    void go_back();

    bool released_ = false;
};

}  // namespace game
