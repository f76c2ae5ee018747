#pragma once

#include <string>

#include "engine/physics/shape2d.h"
#include "engine/scene2d/node2d.h"

namespace engine {

class CollisionObject2D;

// The shape of the collision object it is a direct child of, placed by its own transform.
// Every change (shape, size, switching it off) is read at the next physics step: it takes
// effect once the frame in which it was made has ended.
class CollisionShape2D : public Node2D {
public:
    explicit CollisionShape2D(Shape2D initial = Shape2D::circle(10), std::string name = "Collision")
        : Node2D(std::move(name)), shape(initial) {}

    Shape2D shape;
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled) { disabled_ = disabled; }
    CollisionObject2D* get_owner_object() const { return owner_; }

protected:
    void enter_tree_internal() override;
    void exit_tree_internal() override;

private:
    CollisionObject2D* owner_ = nullptr;
    bool disabled_ = false;
};

}  // namespace engine
