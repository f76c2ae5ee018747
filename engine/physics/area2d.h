#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/collision_object2d.h"

namespace engine {

class PhysicsBody2D;

// An overlap area. While monitoring, it reports the areas and bodies its mask sees as they
// start and stop overlapping it; while monitorable, other areas can see it. Overlaps are
// worked out once per physics step, at its start, and reported in a fixed order: first every
// exit, then every enter, each by the order in which the areas and then the others entered the
// tree. Switching a shape or monitorable off, or changing a layer or mask, reports the exits
// (and later the enters) that follow at the next step; an area switched back on reports what
// it overlaps as entering again; a node leaving the tree reports its exits at once. An area
// that stops monitoring while the step's reports run (a spent shot) hears no more enters of that
// step: those overlaps are dropped, and no exit follows them.
class Area2D : public CollisionObject2D {
public:
    explicit Area2D(std::string name = "Area2D") : CollisionObject2D(std::move(name), Kind::AREA) {}

    bool is_monitoring() const { return monitoring_; }
    void set_monitoring(bool monitoring);
    bool is_monitorable() const { return monitorable_; }
    void set_monitorable(bool monitorable);

    // What the last physics step found overlapping, in report order.
    std::vector<Area2D*> get_overlapping_areas() const;
    std::vector<PhysicsBody2D*> get_overlapping_bodies() const;
    bool overlaps(const CollisionObject2D* other) const;

    Signal<Area2D*> area_entered;
    Signal<Area2D*> area_exited;
    Signal<PhysicsBody2D*> body_entered;
    Signal<PhysicsBody2D*> body_exited;

private:
    friend class PhysicsWorld;
    // `other_is_area` is passed in, so that telling of a body need not read the body's node.
    void report(CollisionObject2D* other, bool other_is_area, bool entered);
    // For the world, fetching ahead of its reports: the signal that would tell of the other,
    // then, once that is at hand, the signal's first connection.
    void prefetch_signal(bool other_is_area, bool entered) const {
        if (other_is_area) {
            __builtin_prefetch(entered ? &area_entered : &area_exited);
        } else {
            __builtin_prefetch(entered ? &body_entered : &body_exited);
        }
    }
    void prefetch_listener(bool other_is_area, bool entered) const {
        if (other_is_area) {
            (entered ? area_entered : area_exited).prefetch_first_connection();
        } else {
            (entered ? body_entered : body_exited).prefetch_first_connection();
        }
    }

    bool monitoring_ = true;
    bool monitorable_ = true;
};

}  // namespace engine
