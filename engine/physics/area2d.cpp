/*
 * Turns overlaps known to the physics world into typed signals and lists. The setters store a flag
 * and tell the world through collision_changed, emitting nothing themselves; the queries ask the
 * world for this area's overlaps and split them by is_area.
 */
#include "engine/physics/area2d.h"

#include "engine/physics/physics_body2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Area2D::set_monitoring(bool monitoring) {
    if (monitoring_ == monitoring) return;
    monitoring_ = monitoring;
    collision_changed();
}

void Area2D::set_monitorable(bool monitorable) {
    if (monitorable_ == monitorable) return;
    monitorable_ = monitorable;
    collision_changed();
}

// The flag alone picks the cast, so it must match what the object really is: a wrong one makes the
// static_cast undefined behaviour.
void Area2D::report(CollisionObject2D* other, bool other_is_area, bool entered) {
    if (other_is_area) {
        auto* area = static_cast<Area2D*>(other);
        if (entered) {
            area_entered.emit(area);
        } else {
            area_exited.emit(area);
        }
    } else {
        auto* body = static_cast<PhysicsBody2D*>(other);
        if (entered) {
            body_entered.emit(body);
        } else {
            body_exited.emit(body);
        }
    }
}

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
    std::vector<Area2D*> out;
    // Without a world the list is simply empty.
    if (!world()) return out;
    std::vector<CollisionObject2D*> all;
    world()->overlaps_of(this, all);
    for (CollisionObject2D* o : all)
        if (o->is_area()) out.push_back(static_cast<Area2D*>(o));
    return out;
}

std::vector<PhysicsBody2D*> Area2D::get_overlapping_bodies() const {
    std::vector<PhysicsBody2D*> out;
    if (!world()) return out;
    std::vector<CollisionObject2D*> all;
    world()->overlaps_of(this, all);
    for (CollisionObject2D* o : all)
        if (!o->is_area()) out.push_back(static_cast<PhysicsBody2D*>(o));
    return out;
}

bool Area2D::overlaps(const CollisionObject2D* other) const {
    // A missing world or a null other gives false before the world is asked.
    return world() && other && world()->is_overlapping(this, other);
}

}  // namespace engine
