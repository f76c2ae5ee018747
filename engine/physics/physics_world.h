#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/overlap_grid.h"
#include "engine/physics/shape2d.h"

namespace engine {

class Area2D;
class CollisionObject2D;
class KinematicBody2D;

// The 2D world's overlap detection, stepped at the start of every physics step. Each step it
// places every switched-on shape, sorts the shapes that can be seen into a uniform grid (cells
// as wide as the largest of them; shapes far larger than usual go in a list of their own),
// lets every monitoring area look at the cells its shape covers, and compares the overlaps
// found with the last step's to report enters and exits. Order is fixed by the order in which
// objects entered the tree, so a run repeats exactly. Buffers are kept from step to step: a
// warm step allocates nothing. The engine root owns it; collision objects register themselves.
class PhysicsWorld : public PhysicsStepper {
public:
    struct StepStats {
        size_t shapes = 0;      // shapes placed
        size_t candidates = 0;  // pairs given the exact test
        size_t overlaps = 0;    // object pairs overlapping
        size_t events = 0;      // enters and exits reported
        double cell_size = 0.0;
    };

    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void physics_step(double delta) override;

    // For collision objects entering and leaving the tree; `remove` reports their exits.
    void add(CollisionObject2D* object);
    void remove(CollisionObject2D* object);
    size_t object_count() const { return live_objects_; }

    // What `area` overlapped at the last step, in report order.
    void overlaps_of(const Area2D* area, std::vector<CollisionObject2D*>& out) const;
    bool is_overlapping(const Area2D* area, const CollisionObject2D* other) const;

    // The sliding move of a kinematic body (see KinematicBody2D::move_and_slide).
    Vector2 move_and_slide(KinematicBody2D& body, Vector2 velocity, double delta,
                           std::vector<Vector2>& normals);

    const StepStats& last_step() const { return stats_; }

private:
    struct Slot {
        CollisionObject2D* object = nullptr;
        uint32_t generation = 0;
        uint32_t serial = 0;
        uint32_t overlaps = 0;
    };
    using Pair = OverlapPair;
    struct Event {
        Pair pair;
        uint32_t seer_generation;
        uint32_t seen_generation;
        bool enter;
        bool done;
    };

    void gather();
    void diff_and_report();
    void emit(const Event& e);
    uint32_t serial_of(uint32_t slot) const { return slots_[slot].serial; }

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_slots_;
    std::vector<uint32_t> order_;    // slots by serial; dead ones dropped at each step
    std::vector<uint32_t> statics_;  // slots of static bodies
    uint32_t next_serial_ = 1;
    size_t live_objects_ = 0;

    std::vector<PlacedShape> shapes_;
    std::vector<uint32_t> seers_;
    std::vector<uint32_t> seen_;
    OverlapGrid grid_;

    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::vector<Event> events_;
    std::vector<Event> removal_events_;
    size_t emit_next_ = 0;
    bool emitting_ = false;
    StepStats stats_;
};

}  // namespace engine
