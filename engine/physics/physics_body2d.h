#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/collision_object2d.h"

namespace engine {

// Base of the bodies: things areas detect as bodies, and that kinematic bodies bump into.
class PhysicsBody2D : public CollisionObject2D {
protected:
    PhysicsBody2D(std::string name, Kind kind) : CollisionObject2D(std::move(name), kind) {}
};

// A body that does not move by itself: walls, obstacles.
class StaticBody2D : public PhysicsBody2D {
public:
    explicit StaticBody2D(std::string name = "StaticBody2D")
        : PhysicsBody2D(std::move(name), Kind::STATIC_BODY) {}
};

// A body moved by code, which slides along the static bodies its mask sees (the arena's walls).
class KinematicBody2D : public PhysicsBody2D {
public:
    explicit KinematicBody2D(std::string name = "KinematicBody2D")
        : PhysicsBody2D(std::move(name), Kind::KINEMATIC_BODY) {}

    // Moves by `velocity` for `delta` seconds with its first shape, pushed out of the static
    // bodies it meets and sliding along them. Returns the velocity left: the parts into the
    // walls it touched are taken away.
    Vector2 move_and_slide(Vector2 velocity, double delta = SceneTree::PHYSICS_DELTA);
    // What the last move touched: the walls' normals, pointing away from them.
    const std::vector<Vector2>& get_slide_normals() const { return normals_; }
    bool is_on_wall() const { return !normals_.empty(); }

private:
    std::vector<Vector2> normals_;
};

}  // namespace engine
