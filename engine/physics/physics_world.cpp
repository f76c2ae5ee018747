/*
 * Finds what the areas overlap at each step, reports the changes, and slides kinematic bodies
 * along static ones. Changes of nodes update arrays indexed by slot or shape id and flag what is
 * stale. A step refreshes placements and lists, searches the grid into current_, and merges that
 * with previous_ to make events. Listeners run during the reports and may add, remove or switch
 * objects, so generations, serials and gone marks keep half-reported results consistent.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/growing_fill.h"
#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/physics/physics_body2d.h"

namespace engine {
PhysicsWorld::~PhysicsWorld() {
    for (Slot& s : slots_) {
        if (s.object) s.object->world_ = nullptr;
    }
    for (ShapeNode& s : shape_nodes_) {
        if (s.node) s.node->world_ = nullptr;
    }
}

void PhysicsWorld::add(CollisionObject2D* object) {
    uint32_t slot;
    if (!free_slots_.empty()) {
        // A reused slot keeps the generation that remove raised, so exits holding the old number
        // do not take the newcomer for the object that left. Its unread flag may still be set; the
        // slot is then still queued, and the coming read serves the new object.
        slot = free_slots_.back();
        free_slots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        first_shape_.push_back(NONE);
        is_unread_.push_back(0);
    }
    Slot& s = slots_[slot];
    s.object = object;
    s.off = false;
    // Serials grow with each entry while slots are reused, so they give the report order, and
    // appending to order_ keeps it sorted.
    s.serial = next_serial_++;
    first_shape_[slot] = NONE;
    s.area = object->is_area();
    object->world_ = this;
    object->slot_ = slot;
    order_.push_back({slot, s.serial});
    if (object->collision_kind() == CollisionObject2D::Kind::STATIC_BODY) statics_.push_back(slot);
    ++live_objects_;
    read_collision(slot);
    object_moved(*object);
}

void PhysicsWorld::object_moved(const CollisionObject2D& object) { mark_unread(object.slot_); }

void PhysicsWorld::place_shapes(uint32_t slot, const Transform2D& global) {
    for (uint32_t id = first_shape_[slot]; id != NONE; id = shapes_[id].next) {
        const ShapeSlot& s = shapes_[id];
        // Apart, so that the product is worked out only for a shape moved within its owner.
        if (s.plain) {
            placed_[id].place(s.shape.placed(global));
        } else {
            placed_[id].place(s.shape.placed(global * shape_nodes_[id].local));
        }
    }
}

void PhysicsWorld::object_changed(const CollisionObject2D& object) { read_collision(object.slot_); }

void PhysicsWorld::read_collision(uint32_t slot) {
    Slot& s = slots_[slot];
    const CollisionObject2D& o = *s.object;
    const auto* area = o.is_area() ? static_cast<const Area2D*>(&o) : nullptr;
    s.layer = o.get_collision_layer();
    s.mask = o.get_collision_mask();
    // An area with a zero mask or switched off stays out of the seers. A body is never a seer,
    // whatever its mask.
    s.seer = !s.off && area && area->is_monitoring() && s.mask != 0;
    s.seen = !s.off && s.layer != 0 && (!area || area->is_monitorable());
    for (uint32_t i = first_shape_[slot]; i != NONE; i = shapes_[i].next) {
        placed_[i].layer = s.layer;
        placed_[i].mask = s.mask;
    }
    lists_stale_ = true;
}

void PhysicsWorld::add_shape(CollisionShape2D& shape) {
    uint32_t id;
    if (!free_shapes_.empty()) {
        id = free_shapes_.back();
        free_shapes_.pop_back();
    } else {
        id = static_cast<uint32_t>(shapes_.size());
        shapes_.emplace_back();
        shape_nodes_.emplace_back();
        placed_.emplace_back();
    }
    const uint32_t owner = shape.owner_->slot_;
    shapes_[id].next = NONE;
    shape_nodes_[id].node = &shape;
    shape_nodes_[id].owner = owner;
    // Chained last, so the shapes keep the order they came in.
    uint32_t* link = &first_shape_[owner];
    while (*link != NONE) link = &shapes_[*link].next;
    *link = id;
    PlacedShape& p = placed_[id];
    p.owner = owner;
    p.serial = slots_[owner].serial;
    p.layer = slots_[owner].layer;
    p.mask = slots_[owner].mask;
    shape.world_ = this;
    shape.id_ = id;
    // Needs the id set just above. It queues the owner for reading; until the shape is placed, its
    // entry in placed_ may still hold the position of the shape that had the id before.
    shape_changed(shape);
    lists_stale_ = true;
}

void PhysicsWorld::remove_shape(CollisionShape2D& shape) {
    if (shape.world_ != this) return;
    const uint32_t id = shape.id_;
    ShapeNode& s = shape_nodes_[id];
    uint32_t* link = &first_shape_[s.owner];
    while (*link != id) link = &shapes_[*link].next;
    *link = shapes_[id].next;
    // The null node tells the destructor to skip this id. The old placement can stay, because the
    // lists are rebuilt before the next search.
    s.node = nullptr;
    s.owner = NONE;
    free_shapes_.push_back(id);
    shape.world_ = nullptr;
    lists_stale_ = true;
}

void PhysicsWorld::shape_changed(const CollisionShape2D& shape) {
    ShapeSlot& s = shapes_[shape.id_];
    ShapeNode& n = shape_nodes_[shape.id_];
    s.shape = shape.get_shape();
    n.local = shape.get_transform();
    // move_and_slide also relies on this flag to take the shape's center for the body's position,
    // so it must be false for a shape with an offset.
    s.plain = n.local == Transform2D();
    if (s.disabled != shape.is_disabled()) {
        s.disabled = shape.is_disabled();
        lists_stale_ = true;
    }
    // Placed again with its object, read anew.
    mark_unread(n.owner);
}

// Collects and marks but reports nothing, so the caller can finish changing the slot before a
// listener runs. Example: an object with one overlap already announced and one enter still pending
// gets one exit; the pending enter is marked done and its pair marked gone silently.
std::vector<PhysicsWorld::Exit> PhysicsWorld::take_exits_of(uint32_t slot) {
    // Exits to report now, while the node still exists: the overlaps in force, and the exits
    // of the step being reported that have not been reached yet. An enter not reported yet is
    // dropped together with its exit.
    removal_exits_.clear();
    unreported_enters_.clear();
    if (emitting_) {
        if (!events_indexed_) {
            index_by_slot(events_, event_start_, event_index_);
            events_indexed_ = true;
        }
        for (uint32_t i : indexed(event_start_, event_index_, slot)) {
            Event& e = events_[i];
            // emit_next_ is already past the event being delivered, so that one counts as
            // reported: an object leaving from within an enter's listener still gets the matching
            // exit.
            if (i < emit_next_ || e.done) continue;
            e.done = true;
            if (e.enter) {
                unreported_enters_.push_back(e.pair.key);
            } else {
                removal_exits_.push_back(
                    {e.pair, slots_[e.pair.seer].generation, slots_[e.pair.seen].generation});
            }
        }
    }
    for (uint32_t i : indexed(pair_start_, pair_index_, slot)) {
        // A pair has two ends; the mark left by the first to leave keeps the second from reporting
        // it again.
        if (pair_gone_[i]) continue;
        pair_gone_[i] = 1;
        ++gone_pairs_;
        const Pair& p = previous_[i];
        if (std::find(unreported_enters_.begin(), unreported_enters_.end(), p.key) ==
            unreported_enters_.end()) {
            removal_exits_.push_back({p, slots_[p.seer].generation, slots_[p.seen].generation});
        }
    }
    std::sort(removal_exits_.begin(), removal_exits_.end(),
              [](const Exit& a, const Exit& b) { return a.pair.key < b.pair.key; });
    // Handed over: a listener may remove another object, which reuses the buffer.
    std::vector<Exit> exits;
    exits.swap(removal_exits_);
    return exits;
}

void PhysicsWorld::report_exits(const std::vector<Exit>& exits, uint32_t slot,
                                CollisionObject2D* object) {
    for (const Exit& e : exits) {
        Slot& seer = slots_[e.pair.seer];
        Slot& seen = slots_[e.pair.seen];
        // A differing generation means the other end left during an earlier exit's listener, so
        // this exit is skipped. The slots are looked up afresh for each exit, as a listener adding
        // objects may grow slots_ and move them.
        CollisionObject2D* seer_obj =
            e.pair.seer == slot ? object
                                : (seer.generation == e.seer_generation ? seer.object : nullptr);
        CollisionObject2D* seen_obj =
            e.pair.seen == slot ? object
                                : (seen.generation == e.seen_generation ? seen.object : nullptr);
        if (seer_obj && seen_obj)
            static_cast<Area2D*>(seer_obj)->report(seen_obj, seen_obj->is_area(), false);
    }
}

void PhysicsWorld::give_back(std::vector<Exit>& exits) {
    if (exits.capacity() > removal_exits_.capacity()) {
        exits.clear();
        exits.swap(removal_exits_);
    }
}

void PhysicsWorld::remove(CollisionObject2D* object) {
    if (object->world_ != this) return;
    const uint32_t slot = object->slot_;
    Slot& s = slots_[slot];
    // Collected before the slot is released but reported last, when slot, lists and back pointer
    // are settled, because a listener may call back into the world and even take this slot again.
    std::vector<Exit> exits = take_exits_of(slot);

    while (first_shape_[slot] != NONE) remove_shape(*shape_nodes_[first_shape_[slot]].node);
    s.object = nullptr;
    s.off = false;
    ++s.generation;
    lists_stale_ = true;
    free_slots_.push_back(slot);
    if (object->collision_kind() == CollisionObject2D::Kind::STATIC_BODY)
        std::erase(statics_, slot);
    object->world_ = nullptr;
    --live_objects_;

    report_exits(exits, slot, object);
    give_back(exits);
}

void PhysicsWorld::switch_object(CollisionObject2D& object, bool on) {
    if (object.world_ != this) return;
    const uint32_t slot = object.slot_;
    if (slots_[slot].off == !on) return;
    if (!on) {
        std::vector<Exit> exits = take_exits_of(slot);
        slots_[slot].off = true;
        read_collision(slot);
        report_exits(exits, slot, &object);
        give_back(exits);
        return;
    }
    Slot& s = slots_[slot];
    s.off = false;
    // The new serial must reach the placed shapes too, because the queries look pairs up by the
    // slot's serial. The pairs under the old one were marked gone when the object was switched
    // off.
    s.serial = next_serial_++;
    for (uint32_t id = first_shape_[slot]; id != NONE; id = shapes_[id].next)
        placed_[id].serial = s.serial;
    order_.push_back({slot, s.serial});  // the older listing goes at the next list rebuild
    read_collision(slot);
    mark_unread(slot);
}

void PhysicsWorld::physics_step(double) {
    stats_ = {};
    // The grid is built from the lists and placements that this brings up to date, so it comes
    // first. The search must leave current_ in key order for the merge in diff_and_report.
    refresh();
    grid_.build(placed_, seen_);
    grid_.find(placed_, seers_, current_);
    stats_.shapes = listed_shapes_;
    stats_.candidates = grid_.candidates();
    stats_.cell_size = grid_.cell_size();
    stats_.overlaps = current_.size();
    diff_and_report();
}

void PhysicsWorld::refresh() {
    // The moved objects are scattered over the heap: each is fetched a few reads ahead.
    constexpr size_t AHEAD = 8;
    for (size_t k = 0; k < unread_.size(); ++k) {
        if (k + AHEAD < unread_.size()) {
            if (const CollisionObject2D* ahead = slots_[unread_[k + AHEAD]].object)
                ahead->prefetch_global_transform();
        }
        const uint32_t slot = unread_[k];
        is_unread_[slot] = false;
        if (CollisionObject2D* object = slots_[slot].object)
            place_shapes(slot, object->get_global_transform());
    }
    unread_.clear();
    if (lists_stale_) rebuild_lists();
}

void PhysicsWorld::rebuild_lists() {
    lists_stale_ = false;
    // Listings are made in serial order; dropping those of freed slots and the older listings of
    // slots listed again keeps that order.
    std::erase_if(order_, [this](const Listing& l) {
        return slots_[l.slot].object == nullptr || slots_[l.slot].serial != l.serial;
    });
    seers_.clear();
    seen_.clear();
    listed_shapes_ = 0;
    for (const Listing& listing : order_) {
        const uint32_t slot = listing.slot;
        const Slot& s = slots_[slot];
        if (!s.seer && !s.seen) continue;
        for (uint32_t shape = first_shape_[slot]; shape != NONE; shape = shapes_[shape].next) {
            if (shapes_[shape].disabled) continue;
            ++listed_shapes_;
            if (s.seer) seers_.push_back(shape);
            if (s.seen) seen_.push_back(shape);
        }
    }
}

// A counting sort by slot: each item is counted one place beyond its slot, a running sum turns
// counts into beginnings, and a second pass writes the indices. With three slots and the pairs
// (0,1) and (0,2), start goes from 0,2,1,1 to 0,2,3,4 and index becomes 0,1,0,1.
template <class Item>
void PhysicsWorld::index_by_slot(const std::vector<Item>& items, std::vector<uint32_t>& start,
                                 std::vector<uint32_t>& index) {
    const auto pair_of = [](const Item& item) -> const Pair& {
        if constexpr (std::is_same_v<Item, Pair>) {
            return item;
        } else {
            return item.pair;
        }
    };
    fill_growing(start, slots_.size() + 1, 0u);
    for (const Item& item : items) {
        ++start[pair_of(item).seer + 1];
        ++start[pair_of(item).seen + 1];
    }
    for (size_t s = 1; s < start.size(); ++s) start[s] += start[s - 1];
    index.resize(start.back());
    // A copy advances during the writing, so start keeps the beginnings that indexed reads.
    index_cursor_.assign(start.begin(), start.end() - 1);
    for (size_t i = 0; i < items.size(); ++i) {
        index[index_cursor_[pair_of(items[i]).seer]++] = static_cast<uint32_t>(i);
        index[index_cursor_[pair_of(items[i]).seen]++] = static_cast<uint32_t>(i);
    }
}

std::span<const uint32_t> PhysicsWorld::indexed(const std::vector<uint32_t>& start,
                                                const std::vector<uint32_t>& index, uint32_t slot) {
    if (slot + 1 >= start.size()) return {};
    return {index.data() + start[slot], index.data() + start[slot + 1]};
}

void PhysicsWorld::diff_and_report() {
    events_.clear();
    // The exits of pairs marked gone were settled at the marking, so they are dropped before the
    // comparison or they would be reported again. Such a pair found once more counts as a new
    // enter. Compacting in place keeps the key order.
    if (gone_pairs_ > 0) {
        size_t kept = 0;
        for (size_t i = 0; i < previous_.size(); ++i)
            if (!pair_gone_[i]) previous_[kept++] = previous_[i];
        previous_.resize(kept);
        gone_pairs_ = 0;
    }
    // Both passes merge lists sorted by key. With previous keys 1, 3, 5 and current keys 3, 4, the
    // first makes exits for 1 and 5, the second an enter for 4 with at = 1, its index in current_.
    size_t i = 0, j = 0;
    auto make = [](const Pair& p, bool enter, size_t at) {
        return Event{p, static_cast<uint32_t>(at), enter, false};
    };
    // Exits first, then enters; each in key order.
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
            events_.push_back(make(previous_[i], false, i));
            ++i;
        } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    for (i = 0, j = 0; j < current_.size(); ++j) {
        while (i < previous_.size() && previous_[i].key < current_[j].key) ++i;
        if (i == previous_.size() || previous_[i].key != current_[j].key)
            events_.push_back(make(current_[j], true, j));
    }
    // Swapped before the reports, so listeners asking for overlaps see this step's result, and an
    // enter's index, taken in current_, now points into previous_.
    previous_.swap(current_);
    fill_growing(pair_gone_, previous_.size(), uint8_t{0});
    index_by_slot(previous_, pair_start_, pair_index_);
    events_indexed_ = false;  // indexed at the first removal during the reports, if any
    stats_.events = events_.size();

    emitting_ = true;
    // The listening areas and their connections are scattered over the heap: fetched in
    // stages ahead of the emission, each stage reading what the one before it fetched.
    constexpr size_t SLOTS_AHEAD = 16, SIGNAL_AHEAD = 8, CONNECTION_AHEAD = 4;
    for (emit_next_ = 0; emit_next_ < events_.size();) {
        if (emit_next_ + SLOTS_AHEAD < events_.size()) {
            const Pair& ahead = events_[emit_next_ + SLOTS_AHEAD].pair;
            __builtin_prefetch(&slots_[ahead.seer]);
            __builtin_prefetch(&slots_[ahead.seen]);
        }
        if (emit_next_ + SIGNAL_AHEAD < events_.size()) {
            const Event& ahead = events_[emit_next_ + SIGNAL_AHEAD];
            if (const auto* seer = static_cast<const Area2D*>(slots_[ahead.pair.seer].object))
                seer->prefetch_signal(slots_[ahead.pair.seen].area, ahead.enter);
        }
        if (emit_next_ + CONNECTION_AHEAD < events_.size()) {
            const Event& ahead = events_[emit_next_ + CONNECTION_AHEAD];
            if (const auto* seer = static_cast<const Area2D*>(slots_[ahead.pair.seer].object))
                seer->prefetch_listener(slots_[ahead.pair.seen].area, ahead.enter);
        }
        Event e = events_[emit_next_++];
        if (!e.done) emit(e);
    }
    emitting_ = false;
    events_.clear();
}

// An exit still goes out when the area has stopped monitoring; an enter does not. Nothing may read
// the two slot references after the report, as a listener adding an object can grow slots_.
void PhysicsWorld::emit(const Event& e) {
    const Slot& seer = slots_[e.pair.seer];
    const Slot& seen = slots_[e.pair.seen];
    if (!seer.object || !seen.object) return;
    if (e.enter && !seer.seer) {
        forget_overlap(e.at);
        return;
    }
    static_cast<Area2D*>(seer.object)->report(seen.object, seen.area, e.enter);
}

void PhysicsWorld::forget_overlap(uint32_t at) {
    if (pair_gone_[at]) return;
    pair_gone_[at] = 1;
    ++gone_pairs_;
}

void PhysicsWorld::overlaps_of(const Area2D* area, std::vector<CollisionObject2D*>& out) const {
    out.clear();
    if (area->world_ != this) return;
    // Keys order by the seer's serial, then the seen's, so the area's pairs lie together and the
    // scan ends where the seer changes. Serials start at 1, so 0 comes before the first of them.
    // An area that entered since the last step has a serial no pair carries and gets an empty
    // list.
    const uint64_t lo = overlap_key(serial_of(area->slot_), 0);
    auto it = std::lower_bound(previous_.begin(), previous_.end(), lo,
                               [](const Pair& p, uint64_t key) { return p.key < key; });
    for (; it != previous_.end() && it->seer == area->slot_; ++it) {
        if (pair_gone_[it - previous_.begin()]) continue;
        if (CollisionObject2D* o = slots_[it->seen].object) out.push_back(o);
    }
}

bool PhysicsWorld::is_overlapping(const Area2D* area, const CollisionObject2D* other) const {
    if (area->world_ != this || other->world_ != this) return false;
    const uint64_t key = overlap_key(serial_of(area->slot_), serial_of(other->slot_));
    auto it = std::lower_bound(previous_.begin(), previous_.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != previous_.end() && it->key == key && !pair_gone_[it - previous_.begin()];
}

namespace {

// Whether the box around a shape at `center` reaching `reach` each way meets a placed shape's
// box: the cheap test before the exact one.
bool boxes_meet(Vector2 center, Vector2 reach, const PlacedShape& placed) {
    // Strict comparisons leave out boxes that merely touch: at center 0 with reach 1, a box
    // beginning at 1 is not met.
    return center.x + reach.x > placed.lo.x && center.x - reach.x < placed.hi.x &&
           center.y + reach.y > placed.lo.y && center.y - reach.y < placed.hi.y;
}

}  // namespace

// Moves in substeps, and in each pushes the shape out of the walls until a pass finds no contact
// or four passes are done. The node's position is written once, at the end.
Vector2 PhysicsWorld::move_and_slide(KinematicBody2D& body, Vector2 velocity, double delta,
                                     std::vector<Vector2>& normals) {
    normals.clear();
    CollisionShape2D* shape = body.first_enabled_shape();
    if (!shape || !body.is_inside_tree() || shape->world_ != this) {
        body.set_global_position(body.get_global_position() + velocity * delta);
        return velocity;
    }
    // A body read since its last move, with its shape on its origin, is where the world placed
    // it; otherwise it is worked out from its nodes.
    Vector2 position;
    ShapeGeometry mover;
    if (!is_unread_[body.slot_] && shapes_[shape->id_].plain) {
        mover = placed_[shape->id_].geom;
        position = mover.center;
    } else {
        position = body.get_global_position();
        mover = shape->get_shape().placed(shape->get_global_transform());
    }
    const Vector2 offset = mover.center - position;
    const double thinnest = mover.kind == ShapeGeometry::Kind::CIRCLE
                                ? mover.radius
                                : std::min(mover.half.x, mover.half.y);
    // Substeps of about half the thinnest extent guard against jumping through a wall; past the
    // cap of 32 they grow longer. With radius 8 this is 4, and a velocity of 600 for 1/60 second
    // covers 10, so ceil(10 / 4) gives 3 substeps. The floor of 0.5 avoids dividing by zero for a
    // shape of no size.
    const double step_length = std::max(thinnest * 0.5, 0.5);
    const Vector2 reach = mover.aabb_half();
    const uint32_t mask = body.get_collision_mask();
    const int steps =
        std::clamp(static_cast<int>(std::ceil((velocity * delta).length() / step_length)), 1, 32);

    for (int s = 0; s < steps; ++s) {
        position += velocity * (delta / steps);
        // Pushing out of one wall can press into another, as in a corner, so the walls are gone
        // through again; the limit ends cases that never settle.
        for (int iteration = 0; iteration < 4; ++iteration) {
            bool pushed = false;
            mover.center = position + offset;
            for (uint32_t slot : statics_) {
                const Slot& wall = slots_[slot];
                if (!wall.object || wall.off || !(mask & wall.layer)) continue;
                // A wall read since its last change is where the world placed it; one changed
                // in this frame is worked out from its nodes.
                const bool placed = !is_unread_[slot];
                for (uint32_t id = first_shape_[slot]; id != NONE; id = shapes_[id].next) {
                    const CollisionShape2D* ws = shape_nodes_[id].node;
                    if (ws->is_disabled()) continue;
                    Vector2 n;
                    double depth = 0.0;
                    // The box test is skipped for an unread wall, whose stored box may be out of
                    // date.
                    if (placed && !boxes_meet(mover.center, reach, placed_[id])) continue;
                    const ShapeGeometry fixed =
                        placed ? placed_[id].geom
                               : ws->get_shape().placed(ws->get_global_transform());
                    if (!shape_penetration(mover, fixed, n, depth)) continue;
                    position += n * depth;
                    mover.center = position + offset;
                    // Removes just the part heading into the wall. With velocity (3, -4) and n (0,
                    // 1), into is -4 and (3, 0) remains; a velocity already leading away is kept.
                    // Later substeps use the reduced velocity.
                    double into = velocity.dot(n);
                    if (into < 0) velocity -= n * into;
                    if (std::find(normals.begin(), normals.end(), n) == normals.end())
                        normals.push_back(n);
                    pushed = true;
                }
            }
            if (!pushed) break;
        }
    }
    body.set_global_position(position);
    return velocity;
}

}  // namespace engine
