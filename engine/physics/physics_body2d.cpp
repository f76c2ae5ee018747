/*
 * Moves a kinematic body: outside a world it translates freely, inside one the world resolves the
 * slide against walls.
 */
#include "engine/physics/physics_body2d.h"

#include "engine/physics/physics_world.h"

namespace engine {

Vector2 KinematicBody2D::move_and_slide(Vector2 velocity, double delta) {
    if (!world()) {
        normals_.clear();
        translate(velocity * delta);
        return velocity;
    }
    return world()->move_and_slide(*this, velocity, delta, normals_);
}

}  // namespace engine
