/*
 * Ties a shape to the collision object directly above it and passes its changes to that object's
 * world. Entering the tree finds the owner and joins its list, then its world if it has one;
 * changes are stored before the world is told, so it can read the new value.
 */
#include "engine/physics/collision_shape2d.h"

#include <algorithm>

#include "engine/physics/collision_object2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

void CollisionShape2D::set_shape(const Shape2D& shape) {
    shape_ = shape;
    if (world_) world_->shape_changed(*this);
}

void CollisionShape2D::set_disabled(bool disabled) {
    if (disabled_ == disabled) return;
    disabled_ = disabled;
    if (world_) world_->shape_changed(*this);
}

void CollisionShape2D::global_transform_changed(CanvasItem& item, bool own) {
    // A change above moves the owner, which places the shape anew.
    auto& self = static_cast<CollisionShape2D&>(item);
    if (own && self.world_) self.world_->shape_changed(self);
}

void CollisionShape2D::enter_tree_internal() {
    Node2D::enter_tree_internal();
    Node* parent = get_parent();
    owner_ = parent ? parent->as_tagged<CollisionObject2D>(NODE_TAG_COLLISION_OBJECT) : nullptr;
    // Under any other kind of parent the shape stays unowned and out of the world.
    if (!owner_) return;
    owner_->shapes_.push_back(this);
    if (owner_->world_) owner_->world_->add_shape(*this);
}

void CollisionShape2D::exit_tree_internal() {
    // Done while owner_ and the owner's list still hold the shape.
    if (world_) world_->remove_shape(*this);
    if (owner_) std::erase(owner_->shapes_, this);
    owner_ = nullptr;
    Node2D::exit_tree_internal();
}

}  // namespace engine
