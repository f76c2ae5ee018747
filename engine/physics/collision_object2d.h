#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene2d/node2d.h"

namespace engine {

class CollisionShape2D;
class PhysicsWorld;

// Base of overlap areas and bodies: what the physics world knows of a node with collision
// shapes (its CollisionShape2D children). `collision_layer` says on which layers others find
// it, `collision_mask` which layers it looks at: an area sees an object when its mask shares
// a bit with the object's layer. It is in the world while it is in the tree, and tells the
// world of every change the world keeps a copy of; leaving the tree reports the exits of its
// overlaps at once.
class CollisionObject2D : public Node2D {
public:
    enum class Kind : uint8_t { AREA, STATIC_BODY, KINEMATIC_BODY };

    ~CollisionObject2D() override;

    Kind collision_kind() const { return kind_; }
    bool is_area() const { return kind_ == Kind::AREA; }

    uint32_t get_collision_layer() const { return layer_; }
    void set_collision_layer(uint32_t layer);
    uint32_t get_collision_mask() const { return mask_; }
    void set_collision_mask(uint32_t mask);
    // Bits counted from 0.
    bool get_collision_layer_bit(int bit) const { return (layer_ >> bit) & 1u; }
    void set_collision_layer_bit(int bit, bool on);
    bool get_collision_mask_bit(int bit) const { return (mask_ >> bit) & 1u; }
    void set_collision_mask_bit(int bit, bool on);

    const std::vector<CollisionShape2D*>& get_shapes() const { return shapes_; }
    // The first shape that is switched on, or null.
    CollisionShape2D* first_enabled_shape() const;

protected:
    CollisionObject2D(std::string name, Kind kind);
    void enter_tree_internal() override;
    void exit_tree_internal() override;
    void switched_internal(bool on) override;
    PhysicsWorld* world() const { return world_; }
    // Tells the world that what decides who sees whom has changed.
    void collision_changed();

private:
    friend class PhysicsWorld;
    friend class CollisionShape2D;

    static void global_transform_changed(CanvasItem& item, bool own);

    // First, next to Node2D's transform: what a move reads.
    PhysicsWorld* world_ = nullptr;
    uint32_t slot_ = 0;
    std::vector<CollisionShape2D*> shapes_;
    uint32_t layer_ = 1;
    uint32_t mask_ = 1;
    Kind kind_;
};

}  // namespace engine
