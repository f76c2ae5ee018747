#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"

namespace game {

// What the hitbox and the hurtbox share: an overlap area with one shape, "Collision", that is
// switched on and off at the end of the frame, as every collision change is.
//
// Of a hitbox and a hurtbox that meet, one watches and the other is found, and either way the
// hurtbox tells its unit. The side with few areas watches (the player's hurtbox, the player's
// weapons) and the side with many is found (the enemies' bodies and hurtboxes), so that the
// overlap search runs from a few areas however many enemies crowd the arena.
class HitAreaShape : public engine::Area2D {
public:
    // Watches the areas on `layers`, and is seen by nobody.
    void watch(uint32_t layers);
    // Found by the areas watching `layer`; watches nothing itself.
    void be_found_on(uint32_t layer);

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

// `area` as a T when it is one, else null. T is a final class, so a test of the exact type says
// what a cast would, without the cast's walk up the class tree: areas meet by the thousand a frame.
template <class T>
T* area_as(engine::Area2D* area) {
    static_assert(std::is_final_v<T>);
    return area && typeid(*area) == typeid(T) ? static_cast<T*>(area) : nullptr;
}

}  // namespace game
