#pragma once

#include <cstdint>
#include <string>

#include "engine/physics/shape2d.h"
#include "engine/scene2d/node2d.h"

namespace engine {

class CollisionObject2D;
class PhysicsWorld;

// The shape of the collision object it is a direct child of, placed by its own transform.
// Every change (its transform or one above it, the shape, switching it off) is read at the next
// physics step: it takes effect once the frame in which it was made has ended. Its global
// transform is worked out on each ask: the physics world keeps the shape's placement itself.
class CollisionShape2D : public Node2D {
public:
    explicit CollisionShape2D(Shape2D initial = Shape2D::circle(10), std::string name = "Collision")
        : Node2D(std::move(name)), shape_(initial) {
        work_out_global_on_ask();
        on_global_transform_change(&CollisionShape2D::global_transform_changed);
    }

    const Shape2D& get_shape() const { return shape_; }
    void set_shape(const Shape2D& shape);
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    CollisionObject2D* get_owner_object() const { return owner_; }

protected:
    void enter_tree_internal() override;
    void exit_tree_internal() override;

private:
    friend class PhysicsWorld;

    static void global_transform_changed(CanvasItem& item, bool own);

    Shape2D shape_;
    CollisionObject2D* owner_ = nullptr;
    // While the owner is in a world: the world, and where it keeps the shape.
    PhysicsWorld* world_ = nullptr;
    uint32_t id_ = 0;
    bool disabled_ = false;
};

}  // namespace engine
