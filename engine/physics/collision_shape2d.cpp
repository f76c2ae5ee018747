#include "engine/physics/collision_shape2d.h"

#include <algorithm>

#include "engine/physics/collision_object2d.h"

namespace engine {

void CollisionShape2D::enter_tree_internal() {
    Node2D::enter_tree_internal();
    owner_ = dynamic_cast<CollisionObject2D*>(get_parent());
    if (owner_) owner_->shapes_.push_back(this);
}

void CollisionShape2D::exit_tree_internal() {
    if (owner_) std::erase(owner_->shapes_, this);
    owner_ = nullptr;
    Node2D::exit_tree_internal();
}

}  // namespace engine
