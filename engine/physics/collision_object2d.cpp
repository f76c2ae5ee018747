#include "engine/physics/collision_object2d.h"

#include "engine/physics/collision_shape2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

CollisionObject2D::~CollisionObject2D() {
    if (world_) world_->remove(this);
}

void CollisionObject2D::set_collision_layer_bit(int bit, bool on) {
    if (on) {
        layer_ |= 1u << bit;
    } else {
        layer_ &= ~(1u << bit);
    }
}

void CollisionObject2D::set_collision_mask_bit(int bit, bool on) {
    if (on) {
        mask_ |= 1u << bit;
    } else {
        mask_ &= ~(1u << bit);
    }
}

CollisionShape2D* CollisionObject2D::first_enabled_shape() const {
    for (CollisionShape2D* s : shapes_)
        if (!s->is_disabled()) return s;
    return nullptr;
}

void CollisionObject2D::enter_tree_internal() {
    Node2D::enter_tree_internal();
    require<PhysicsWorld>().add(this);
}

void CollisionObject2D::exit_tree_internal() {
    if (world_) world_->remove(this);
    Node2D::exit_tree_internal();
}

}  // namespace engine
