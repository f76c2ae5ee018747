#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/overlap_grid.h"
#include "engine/physics/shape2d.h"

namespace engine {

class Area2D;
class CollisionObject2D;
class CollisionShape2D;
class KinematicBody2D;

// The 2D world's overlap detection, stepped at the start of every physics step. It keeps its
// own copy of what the search needs, in arrays of its own: each object's layer, mask and
// switches, each shape's own transform and its placement. Objects and shapes tell it of their
// changes as they happen: an object's own move places its shapes at once, from the global
// transform at hand; a move above it, or a change of one of its shapes, marks it once to be
// read at the next step, when every move of the frame is made. A step reads only those
// objects; nothing else of the nodes is walked. Then the grid search (see OverlapGrid) finds
// what each monitoring area overlaps, and the overlaps are compared with the last step's to
// report enters and exits. Order is fixed by the order in which objects entered the tree, so a
// run repeats exactly. Buffers are kept from step to step: a warm step allocates nothing. The
// engine root owns it; collision objects register themselves.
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
    // For collision objects switched off and on in the tree (Node::set_switched_on): off, it
    // keeps its slot and shapes but sees and is seen by nothing, and its exits are reported at
    // once; on, it takes the next place in the report order, as an object entering does.
    void switch_object(CollisionObject2D& object, bool on);

    // For objects and shapes telling of their changes, which count from the next step.
    // `object_moved`: its global transform is to be read at the step, once every move of the
    // frame is made; `object_placed`: its own move, the new global transform at hand.
    void object_moved(const CollisionObject2D& object);
    void object_placed(uint32_t slot, const Transform2D& global) { place_shapes(slot, global); }
    void object_changed(const CollisionObject2D& object);  // layer, mask or switches
    void add_shape(CollisionShape2D& shape);
    void remove_shape(CollisionShape2D& shape);
    void shape_changed(const CollisionShape2D& shape);  // transform, shape or switch

    // What `area` overlapped at the last step, in report order.
    void overlaps_of(const Area2D* area, std::vector<CollisionObject2D*>& out) const;
    bool is_overlapping(const Area2D* area, const CollisionObject2D* other) const;

    // The sliding move of a kinematic body (see KinematicBody2D::move_and_slide).
    Vector2 move_and_slide(KinematicBody2D& body, Vector2 velocity, double delta,
                           std::vector<Vector2>& normals);

    const StepStats& last_step() const { return stats_; }

private:
    static constexpr uint32_t NONE = UINT32_MAX;

    // An object as the world keeps it; its first shape and whether it is listed in unread_ are
    // kept apart, in small arrays by slot, so that a step through thousands
    // of objects runs through little memory.
    struct Slot {
        CollisionObject2D* object = nullptr;
        uint32_t generation = 0;
        uint32_t serial = 0;
        uint32_t layer = 0;
        uint32_t mask = 0;
        bool area = false;
        bool seer = false;  // a monitoring area with a mask
        bool seen = false;  // on a layer, and monitorable if an area
        bool off = false;   // switched off
    };
    // A shape as the world keeps it: what placing it reads, then the rest apart; its placement
    // is in placed_ at the same index.
    struct ShapeSlot {
        Shape2D shape;
        uint32_t next = NONE;  // the owner's next shape
        bool plain = true;     // placed as its owner is: its own transform is the identity
        bool disabled = false;
    };
    struct ShapeNode {
        CollisionShape2D* node = nullptr;
        Transform2D local;  // within its owner
        uint32_t owner = NONE;
    };
    using Pair = OverlapPair;
    // An enter or exit of the step being reported. An object leaving meanwhile marks its own
    // done, so one not done names two living objects.
    struct Event {
        Pair pair;
        uint32_t at;  // the pair's place in the overlaps in force (an enter's, once found)
        bool enter;
        bool done;
    };
    // An exit reported as an object leaves. Its listeners may free the other end, whose slot
    // may then be taken again: the generations tell.
    struct Exit {
        Pair pair;
        uint32_t seer_generation;
        uint32_t seen_generation;
    };

    // Reads the objects whose global transforms are to be read, places their shapes, and
    // lists again who sees and who is seen when that changed.
    void refresh();
    void place_shapes(uint32_t slot, const Transform2D& global);
    void mark_unread(uint32_t slot) {
        if (is_unread_[slot]) return;
        is_unread_[slot] = true;
        unread_.push_back(slot);
    }
    void read_collision(uint32_t slot);
    // The exits to report for an object leaving the overlaps now (see remove).
    std::vector<Exit> take_exits_of(uint32_t slot);
    // Reports them; the leaving end, whose slot may be free already, is told by pointer.
    void report_exits(const std::vector<Exit>& exits, uint32_t slot, CollisionObject2D* object);
    // The buffer goes back for the next removal (unless a listener's removal left a larger
    // one), so that objects leaving by the hundred (shots done) allocate nothing.
    void give_back(std::vector<Exit>& exits);
    void rebuild_lists();
    void diff_and_report();
    // Reports an event. An area that stopped seeing (monitoring or mask off) while the step's
    // reports run hears no more enters of the step: such an overlap is forgotten as if it had
    // not been found, so that no exit follows it either.
    void emit(const Event& e);
    void forget_overlap(uint32_t at);  // its place in the overlaps in force
    // Lists, for every slot, the indices of the items (pairs or events) it is an end of: those
    // of slot s run from start[s] to start[s + 1], in the items' order.
    template <class Item>
    void index_by_slot(const std::vector<Item>& items, std::vector<uint32_t>& start,
                       std::vector<uint32_t>& index);
    // The indices of the slot's items in such an index; none for a slot made since.
    static std::span<const uint32_t> indexed(const std::vector<uint32_t>& start,
                                             const std::vector<uint32_t>& index, uint32_t slot);
    uint32_t serial_of(uint32_t slot) const { return slots_[slot].serial; }

    std::vector<Slot> slots_;
    std::vector<uint32_t> first_shape_;
    std::vector<uint8_t> is_unread_;  // listed in unread_
    std::vector<uint32_t> free_slots_;
    // Slots by serial, each with the serial it was listed under; the dead ones and older
    // listings are dropped at list rebuilds.
    struct Listing {
        uint32_t slot;
        uint32_t serial;
    };
    std::vector<Listing> order_;
    std::vector<uint32_t> statics_;  // slots of static bodies
    uint32_t next_serial_ = 1;
    size_t live_objects_ = 0;

    std::vector<uint32_t> unread_;  // objects whose global transforms are to be read

    std::vector<ShapeSlot> shapes_;
    std::vector<ShapeNode> shape_nodes_;
    std::vector<PlacedShape> placed_;
    std::vector<uint32_t> free_shapes_;

    // The switched-on shapes of seers and of the seen, by serial.
    std::vector<uint32_t> seers_;
    std::vector<uint32_t> seen_;
    size_t listed_shapes_ = 0;
    bool lists_stale_ = true;
    OverlapGrid grid_;

    std::vector<Pair> current_;
    std::vector<Pair> previous_;  // the overlaps in force, by key
    // The overlaps in force by object, built at each step, so that an object leaving (a shot
    // by the hundred a step) reads only its own. One ended by a removal since is marked gone
    // rather than taken out, which keeps the indices good until the next step drops it.
    std::vector<uint32_t> pair_start_;
    std::vector<uint32_t> pair_index_;
    std::vector<uint8_t> pair_gone_;
    size_t gone_pairs_ = 0;
    std::vector<Event> events_;
    std::vector<uint32_t> event_start_;  // the events of the step by object, as the pairs
    std::vector<uint32_t> event_index_;
    bool events_indexed_ = false;
    std::vector<uint32_t> index_cursor_;
    std::vector<Exit> removal_exits_;
    std::vector<uint64_t> unreported_enters_;
    size_t emit_next_ = 0;
    bool emitting_ = false;
    StepStats stats_;
};

}  // namespace engine
