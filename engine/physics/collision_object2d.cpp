/*
 * Keeps the physics world up to date about one object. Entering the tree adds the object, and
 * leaving it or being destroyed removes it; in between, changes of layer, mask, transform and
 * on/off state are passed on, and while world_ is null they are only stored. enter_tree_internal
 * uses world_ right after add, so add must have set it by then.
 */
#include "engine/physics/collision_object2d.h"

#include "engine/physics/collision_shape2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

CollisionObject2D::~CollisionObject2D() {
    // For an object destroyed while still in a world, which would otherwise be left with a
    // dangling pointer.
    if (world_) world_->remove(this);
}

void CollisionObject2D::set_collision_layer(uint32_t layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    collision_changed();
}

void CollisionObject2D::set_collision_mask(uint32_t mask) {
    if (mask_ == mask) return;
    mask_ = mask;
    collision_changed();
}

void CollisionObject2D::set_collision_layer_bit(int bit, bool on) {
    // bit must be 0 to 31, as other shifts are undefined. Layer 1 with bit 2 switched on becomes
    // 5; a bit that already has the value changes nothing and tells nobody.
    set_collision_layer(on ? layer_ | 1u << bit : layer_ & ~(1u << bit));
}

void CollisionObject2D::set_collision_mask_bit(int bit, bool on) {
    set_collision_mask(on ? mask_ | 1u << bit : mask_ & ~(1u << bit));
}

void CollisionObject2D::collision_changed() {
    if (world_) world_->object_changed(*this);
}

CollisionObject2D::CollisionObject2D(std::string name, Kind kind)
    : Node2D(std::move(name)), kind_(kind) {
    // CollisionShape2D looks for this tag on its parent to find its owner.
    add_tag(NODE_TAG_COLLISION_OBJECT);
    on_global_transform_change(&CollisionObject2D::global_transform_changed);
}

void CollisionObject2D::global_transform_changed(CanvasItem& item, bool own) {
    auto& self = static_cast<CollisionObject2D&>(item);
    if (!self.world_) return;
    // Its own move is read while the node is at hand; a move above is read at the step, once
    // every move of the frame is made.
    if (own) {
        self.world_->object_placed(self.slot_, self.keep_global_transform(self.get_transform()));
    } else {
        self.world_->object_moved(self);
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
    if (!is_switched_on()) world_->switch_object(*this, false);
}

void CollisionObject2D::switched_internal(bool on) {
    Node2D::switched_internal(on);
    if (world_) world_->switch_object(*this, on);
}

void CollisionObject2D::exit_tree_internal() {
    // The world lets go first, the reverse of the order on entering.
    if (world_) world_->remove(this);
    Node2D::exit_tree_internal();
}

}  // namespace engine
