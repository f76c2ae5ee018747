#pragma once

#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"

namespace game {

// What the hitbox and the hurtbox share: an overlap area with one shape, "Collision", that is
// switched on and off at the end of the frame, as every collision change is.
class HitAreaShape : public engine::Area2D {
public:
    engine::CollisionShape2D* collision() const { return collision_; }
    void set_shape(const engine::Shape2D& shape) { collision_->set_shape(shape); }

    bool is_disabled() const { return collision_->is_disabled(); }
    void enable() { switch_to(false); }
    void disable() { switch_to(true); }

protected:
    explicit HitAreaShape(std::string name);

private:
    void switch_to(bool disabled);

    engine::CollisionShape2D* collision_ = nullptr;
};

}  // namespace game
