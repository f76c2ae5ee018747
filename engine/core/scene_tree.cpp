/*
 * Drives a tree of nodes through physics and idle steps. Each step emits its frame signal,
 * advances timers (and tweens when idle), calls the processing nodes in tree order, then runs
 * deferred calls and queued frees. The step lists hold raw node pointers: a node that leaves has
 * its entry set to null at once, and one that enters waits until the next step merges it in,
 * unless a dirty flag asks for a full rebuild. Scene changes are held back until the end of an
 * idle step, when no list is being walked.
 */
#include "engine/core/scene_tree.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/scene_registry.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"

namespace engine {

namespace {

// Node::can_process for a node known to be in the tree, without the call (the step loops run it
// for every processing node).
inline bool runs_now(ProcessMode mode, bool paused) {
    // Takes the node's effective mode, not the one set on it. Modes without a case of their own
    // run while the tree is not paused.
    switch (mode) {
        case ProcessMode::ALWAYS: return true;
        case ProcessMode::WHEN_PAUSED: return paused;
        case ProcessMode::DISABLED: return false;
        default: return !paused;
    }
}

// The step loops call nodes scattered over the heap: each is fetched this many calls ahead.
constexpr size_t STEP_AHEAD = 4;

}  // namespace

// The root enters and becomes ready here, so whatever is added to it later joins a live tree.
SceneTree::SceneTree(SceneRegistry& scenes, ErrorLog& log) : scenes_(scenes), log_(log) {
    root_ = std::make_unique<Node>("root");
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() { tear_down(); }

// The node's start and its `effective_mode_` may lie on different cache lines, so both are
// fetched. Null is expected: it is the entry of a node that has left.
void SceneTree::prefetch_for_step(const Node* node) {
    if (!node) return;
    __builtin_prefetch(node);
    __builtin_prefetch(&node->effective_mode_);
}

// Takes the tree down and describes what still hangs on to it: routines that did not end with
// their nodes, and connections to the tree's own signals. A second call finds no root and returns
// an empty list, so the destructor does nothing more after an explicit call.
std::vector<std::string> SceneTree::tear_down() {
    std::vector<std::string> left;
    if (!root_) return left;
    pending_scene_.reset();
    // Routines are killed while their nodes are still in the tree; the exit notices follow, and
    // only then are the nodes freed.
    root_->kill_routines();
    root_->propagate_exit();
    root_->propagate_exited();
    root_.reset();
    current_scene_.reset();

    for (Routine* r : routines_) {
        Node* owner = r->owner();
        left.push_back(owner ? "a routine of the node \"" + owner->get_path() +
                                   "\", kept outside the tree"
                             : "a routine whose node is gone");
        // Such a routine may outlive the tree, so its pointer back is cut.
        r->tree_ = nullptr;
    }
    routines_.clear();
    const std::pair<const char*, const Signal<>*> signals[] = {
        {"physics_frame", &physics_frame},
        {"process_frame", &process_frame},
        {"focus_lost", &focus_lost},
        {"focus_gained", &focus_gained},
        {"app_backgrounded", &app_backgrounded},
        {"app_foregrounded", &app_foregrounded},
        {"close_requested", &close_requested}};
    // Counted after the nodes are gone, so what remains was not released by freeing them.
    for (const auto& [name, signal] : signals) {
        note_connections_left(left, "the tree's " + std::string(name), signal->connection_count());
    }
    return left;
}

// A count of 1 gives "1 connection to the tree's process_frame", 3 gives "3 connections to ..."; 0
// adds no line.
void SceneTree::note_connections_left(std::vector<std::string>& left, std::string_view signal,
                                      size_t count) {
    if (count == 0) return;
    left.push_back(std::to_string(count) + (count == 1 ? " connection" : " connections") + " to " +
                   std::string(signal));
}

void SceneTree::routine_started(Routine* routine) {
    routine->tree_ = this;
    routine->tree_slot_ = routines_.size();
    routines_.push_back(routine);
}

// Removes in constant time by moving the last routine into the freed slot: with A, B, C in slots
// 0, 1, 2, ending A leaves C, B and gives C slot 0. The routine must still be listed, as its slot
// is used unchecked. When it is itself the last, it is written over itself and popped.
void SceneTree::routine_ended(Routine* routine) {
    Routine* last = routines_.back();
    routines_[routine->tree_slot_] = last;
    last->tree_slot_ = routine->tree_slot_;
    routines_.pop_back();
}

// Services take the first child places of the root, in the order they are added, ahead of the
// current scene. `service` relies on this.
void SceneTree::add_service_node(std::unique_ptr<Node> service) {
    root_->add_child(std::move(service), static_cast<int>(service_count_++));
}

Node* SceneTree::service(std::string_view name) const {
    // Stops after the services, so a scene node of the same name is not found.
    for (size_t i = 0; i < service_count_ && i < root_->get_child_count(); ++i) {
        Node* n = root_->get_child(i);
        if (n->get_name() == name) return n;
    }
    return nullptr;
}

// The new scene is built at once but only enters the tree at the end of an idle step. For an
// unknown path, the current scene and a change already pending stay as they are.
Error SceneTree::change_scene(std::string_view path) {
    auto scene = scenes_.instance(path);
    if (!scene) {
        log_.error("Cannot change to the scene \"" + std::string(path) +
                   "\": no scene is registered under that path");
        return Error::NOT_FOUND;
    }
    change_scene_to(std::move(scene));
    return Error::OK;
}

// A later request replaces one still pending, whose scene is freed without having entered the
// tree.
void SceneTree::change_scene_to(std::unique_ptr<Node> scene) { pending_scene_ = std::move(scene); }

void SceneTree::apply_scene_change() {
    if (!pending_scene_) return;
    if (Node* old = current_scene_.get()) {
        old->kill_routines();
        // `remove_child` hands back ownership, and the reset frees the old scene before the new
        // one enters, so the two are never in the tree together.
        root_->remove_child(old).reset();
    }
    std::unique_ptr<Node> scene = std::move(pending_scene_);
    // Set before `add_child`, so code that runs as the scene enters already sees it as the current
    // one.
    current_scene_ = Handle<Node>(scene.get());
    root_->add_child(std::move(scene));
}

void SceneTree::set_pause(bool paused) { paused_ = paused; }

// Only records the request and its code; a step under way is not cut short here.
void SceneTree::quit(int exit_code) {
    quit_requested_ = true;
    exit_code_ = exit_code;
}

// Frames are counted and `physics_frame` is emitted even while the tree is paused; the physics
// stepper is held back, and each node is judged by its mode.
void SceneTree::physics_step() {
    in_physics_ = true;
    ++physics_frames_;
    physics_frame.emit();
    if (physics_stepper_ && !paused_) physics_stepper_->physics_step(PHYSICS_DELTA);
    run_timers(true, PHYSICS_DELTA);
    // Done after the signal and the timers, so nodes they bring into the tree take part in this
    // same step.
    update_process_lists();
    const size_t count = physics_list_.size();
    const uint32_t loop = begin_loop();
    for (size_t i = 0; i < count; ++i) {
        if (i + STEP_AHEAD < count) prefetch_for_step(physics_list_[i + STEP_AHEAD]);
        Node* n = physics_list_[i];
        // An entry is null when its node left earlier in this loop. A node whose processing was
        // switched on during this loop carries its serial and waits for the next one, whatever its
        // place in the list.
        if (!n || !n->tree_ || !runs_now(n->effective_mode_, paused_) ||
            n->switched_on_in_loop_ == loop)
            continue;
        if (n->physics_process_internal_) n->physics_process_internal(PHYSICS_DELTA);
        // `tree_` is checked again because the internal callback may have taken the node out of
        // the tree.
        if (n->physics_process_ && n->tree_) n->_physics_process(PHYSICS_DELTA);
    }
    looping_ = false;
    // Deferred calls and frees run with the list walk over but `in_physics_` still true, so they
    // count as part of the physics step.
    finish_step();
    in_physics_ = false;
}

// Physics and idle loops draw on the same serial, so a mark left by one is not mistaken for the
// other's.
uint32_t SceneTree::begin_loop() {
    looping_ = true;
    // 0 is no loop's: a node never switched on in one keeps it.
    if (++loop_serial_ == 0) ++loop_serial_;
    return loop_serial_;
}

// Tweens run after the idle timers and before the nodes, so `_process` sees the values tweens set
// for this frame.
void SceneTree::idle_step(double delta) {
    in_idle_ = true;
    ++idle_frames_;
    process_frame.emit();
    run_timers(false, delta);
    run_tweens(delta);
    update_process_lists();
    const size_t count = process_list_.size();
    const uint32_t loop = begin_loop();
    for (size_t i = 0; i < count; ++i) {
        if (i + STEP_AHEAD < count) prefetch_for_step(process_list_[i + STEP_AHEAD]);
        Node* n = process_list_[i];
        if (!n || !n->tree_ || !runs_now(n->effective_mode_, paused_) ||
            n->switched_on_in_loop_ == loop)
            continue;
        if (n->process_internal_) n->process_internal(delta);
        if (n->process_ && n->tree_) n->_process(delta);
    }
    looping_ = false;
    finish_step();
    // Any change requested during the step, deferred calls included, is applied here, with no list
    // being walked. The second `finish_step` runs what the leaving and entering scenes deferred or
    // queued for freeing.
    if (pending_scene_) {
        apply_scene_change();
        finish_step();
    }
    in_idle_ = false;
}

// Offers an event to `_input` nodes, then to the GUI stage, then to `_unhandled_input` nodes.
// `handled` is asked again before each receiver, so the first one to handle the event ends its
// way.
void SceneTree::deliver_input(InputEvent& event, const std::function<bool()>& handled) {
    if (process_lists_dirty_) rebuild_process_lists();
    auto deliver = [&event, &handled](const std::vector<Handle<Node>>& list, bool unhandled) {
        // Walks from the back, so nodes later in tree order get the event first.
        for (size_t i = list.size(); i-- > 0 && !handled();) {
            Node* n = list[i].get();
            // Unlike the step lists, the input lists are not cleared when a node leaves: a freed
            // node's handle gives null and a detached node has no tree. The flag is read again
            // below because it may have been switched off since the list was built.
            if (!n || !n->tree_ || !n->can_process()) continue;
            if (unhandled ? n->process_unhandled_input_ : n->process_input_) {
                if (unhandled) {
                    n->_unhandled_input(event);
                } else {
                    n->_input(event);
                }
            }
        }
    };
    deliver(input_list_, false);
    if (!handled() && gui_stage_) gui_stage_->gui_input(event);
    deliver(unhandled_input_list_, true);
}

// Deferred calls may queue frees, and freeing nodes may defer more calls, so both repeat until no
// call is left. `flush_frees` empties its own queue, so only the calls need testing.
void SceneTree::finish_step() {
    do {
        deferred_.flush();
        flush_frees();
    } while (!deferred_.empty());
}

void SceneTree::flush_frees() {
    while (!free_queue_.empty()) {
        // The batch is swapped out before it is walked: a node queued while another is being freed
        // goes into `free_queue_`, not into the vector under iteration, and the outer loop picks
        // it up.
        freeing_.swap(free_queue_);
        for (auto& h : freeing_) {
            Node* n = h.get();
            // A node queued twice, or freed along with its parent, gives null by now. The root is
            // never freed this way.
            if (!n || n == root_.get()) continue;
            Node* parent = n->get_parent();
            if (!parent) continue;  // detached meanwhile: its new owner decides
            n->kill_routines();
            parent->remove_child(n).reset();
        }
        freeing_.clear();
    }
}

// The node stays alive until the step's `finish_step`; a handle is kept because it may die before
// then.
void SceneTree::queue_delete(Node* node) { free_queue_.push_back(Handle<Node>(node)); }

void SceneTree::node_entered(Node* node) {
    // Nodes that take no step or input leave the lists as they are.
    if (node->process_input_ || node->process_unhandled_input_) process_lists_dirty_ = true;
    // A node that only steps is merged into the lists later, without a walk over the whole tree.
    if (wants_process(node) || wants_physics(node)) wait_for_step_lists(node);
    for (const auto& g : node->groups_) groups_[g].push_back(Handle<Node>(node));
    if (auto* timer = node->as_tagged<Timer>(NODE_TAG_TIMER)) register_timer(timer);
}

void SceneTree::node_exited(Node* node) {
    // The node's entries are cleared in place; the lists need no rebuild.
    if (node->process_slot_ >= 0 &&
        static_cast<size_t>(node->process_slot_) < process_list_.size() &&
        process_list_[static_cast<size_t>(node->process_slot_)] == node) {
        process_list_[static_cast<size_t>(node->process_slot_)] = nullptr;
    }
    if (node->physics_slot_ >= 0 &&
        static_cast<size_t>(node->physics_slot_) < physics_list_.size() &&
        physics_list_[static_cast<size_t>(node->physics_slot_)] == node) {
        physics_list_[static_cast<size_t>(node->physics_slot_)] = nullptr;
    }
    node->process_slot_ = -1;
    node->physics_slot_ = -1;
    if (node->waiting_slot_ >= 0) {
        // Also set to null in place, because the other waiting nodes remember their positions.
        waiting_[static_cast<size_t>(node->waiting_slot_)] = nullptr;
        node->waiting_slot_ = -1;
    }
    for (const auto& g : node->groups_) {
        auto it = groups_.find(g);
        if (it == groups_.end()) continue;
        // Compares raw pointers: `get()` gives null for a handle gone stale, and that entry would
        // be missed.
        std::erase_if(it->second,
                      [node](const Handle<Node>& h) { return h.get_unchecked() == node; });
    }
    if (auto* timer = node->as_tagged<Timer>(NODE_TAG_TIMER)) unregister_timer(timer);
}

// Walks the whole tree depth first with its own stack, filling all four lists in one pass. A root
// with children A (holding A1) and B is listed as root, A, A1, B.
void SceneTree::rebuild_process_lists() {
    // The walk meets every node in the tree, so those waiting need no separate merge.
    for (Node* n : waiting_) {
        if (n) n->waiting_slot_ = -1;
    }
    waiting_.clear();
    process_list_.clear();
    physics_list_.clear();
    input_list_.clear();
    unhandled_input_list_.clear();
    auto& stack = rebuild_stack_;
    stack.assign(1, root_.get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->process_slot_ = -1;
        n->physics_slot_ = -1;
        if (n->process_ || n->process_internal_) {
            n->process_slot_ = static_cast<int32_t>(process_list_.size());
            process_list_.push_back(n);
        }
        if (n->physics_process_ || n->physics_process_internal_) {
            n->physics_slot_ = static_cast<int32_t>(physics_list_.size());
            physics_list_.push_back(n);
        }
        if (n->process_input_) input_list_.emplace_back(n);
        if (n->process_unhandled_input_) unhandled_input_list_.emplace_back(n);
        // Children are pushed last to first, so the first child is popped next and tree order is
        // kept.
        for (size_t i = n->children_.size(); i-- > 0;) stack.push_back(n->children_[i].get());
    }
    process_lists_dirty_ = false;
}

bool SceneTree::wants_process(const Node* n) { return n->process_ || n->process_internal_; }

bool SceneTree::wants_physics(const Node* n) {
    return n->physics_process_ || n->physics_process_internal_;
}

void SceneTree::wait_for_step_lists(Node* node) {
    // A node waits once only, and not at all when a full rebuild is due, since that will find it.
    if (node->waiting_slot_ >= 0 || process_lists_dirty_) return;
    node->waiting_slot_ = static_cast<int32_t>(waiting_.size());
    waiting_.push_back(node);
}

// Brings the step lists up to date by the cheapest way that will do: a full rebuild when dirty,
// nothing when no node waits, otherwise a merge of the waiting nodes into each list.
void SceneTree::update_process_lists() {
    if (process_lists_dirty_) {
        rebuild_process_lists();
        return;
    }
    if (waiting_.empty()) return;
    // Both merges read `waiting_`, so the nodes' waiting slots are cleared only after the second.
    add_waiting_to(process_list_, &Node::process_slot_, wants_process);
    add_waiting_to(physics_list_, &Node::physics_slot_, wants_physics);
    for (Node* n : waiting_) {
        if (n) n->waiting_slot_ = -1;
    }
    waiting_.clear();
}

// Each waiting node goes before the first listed node that follows it in tree order; those that
// go before the same one are put in tree order among themselves. The list loses the entries of
// nodes that left on the way.
void SceneTree::add_waiting_to(std::vector<Node*>& list, int32_t Node::*slot,
                               bool (*wants)(const Node*)) {
    joining_.clear();
    for (Node* n : waiting_) {
        // Skips nodes that left while waiting, those this list does not concern, and those already
        // in it.
        if (!n || !wants(n) || n->*slot >= 0) continue;
        // In tree order a node's descendants come straight after it, ahead of anything else that
        // follows, so they are searched first.
        size_t before = first_listed_below(n, list, slot);
        if (before == list.size()) before = first_listed_after(n, list, slot);
        joining_.push_back({before, joining_.size(), n});
    }
    // The notes hold slots of this one list, so they must be gone before the other list's pass or
    // a later merge.
    for (const Node* n : after_noted_) n->after_noted_ = false;
    after_noted_.clear();
    if (joining_.empty()) return;
    // In waiting order among those going before the same node; a plain sort on both keys needs
    // none of a stable sort's scratch memory.
    std::sort(joining_.begin(), joining_.end(), [](const Joining& a, const Joining& b) {
        return a.before != b.before ? a.before < b.before : a.order < b.order;
    });
    for (auto run = joining_.begin(); run != joining_.end();) {
        auto end = std::find_if(run, joining_.end(),
                                [run](const Joining& j) { return j.before != run->before; });
        put_in_tree_order(run, end);
        run = end;
    }
    merged_.clear();
    merged_.reserve(list.size() + joining_.size());
    auto joining = joining_.begin();
    // Runs one past the end so that nodes with no listed follower are appended. With the list A,
    // null, C, a node X going before 2 and Y before 3, the result is A, X, C, Y: the null is
    // dropped.
    for (size_t i = 0; i <= list.size(); ++i) {
        for (; joining != joining_.end() && joining->before == i; ++joining)
            merged_.push_back(joining->node);
        if (i < list.size() && list[i]) merged_.push_back(list[i]);
    }
    // Every entry may have shifted, so all slots are written anew. The swap then leaves the old
    // buffer in `merged_` for the next merge.
    for (size_t i = 0; i < merged_.size(); ++i) merged_[i]->*slot = static_cast<int32_t>(i);
    list.swap(merged_);
}

// The slot of the first listed node below `node` in tree order, or the list's size.
size_t SceneTree::first_listed_below(const Node* node, const std::vector<Node*>& list,
                                     int32_t Node::*slot) const {
    // A child is tested before its own subtree, so the first hit is also the first in tree order.
    for (const auto& child : node->children_) {
        const int32_t at = child.get()->*slot;
        if (at >= 0) return static_cast<size_t>(at);
        const size_t below = first_listed_below(child.get(), list, slot);
        if (below != list.size()) return below;
    }
    return list.size();
}

// The slot of the first listed node after `node` and all below it in tree order, or the list's
// size. Nodes joining together are mostly siblings at the end of one parent, so the answer for
// every node passed on the way is noted on it for the rest of the pass.
size_t SceneTree::first_listed_after(const Node* node, const std::vector<Node*>& list,
                                     int32_t Node::*slot) {
    // The nodes passed on the way (scratch space shared with before_in_tree, which runs later).
    std::vector<const Node*>& passed = chain_a_;
    passed.clear();
    size_t found = list.size();
    // Goes from sibling to sibling, and up to the parent after the last one; reaching the root
    // means nothing listed follows. If A, B, C are siblings and only C is listed, at slot 7, then
    // starting from A it passes B and finds 7.
    for (const Node* n = node; n && n->parent_;) {
        if (n->after_noted_) {
            found = n->after_found_;
            break;
        }
        passed.push_back(n);
        // Nodes join mostly at the end of their parents: look for the node from the back.
        const auto& siblings = n->parent_->children_;
        size_t index = siblings.size();
        while (index-- > 0 && siblings[index].get() != n) {
        }
        if (index + 1 == siblings.size()) {
            n = n->parent_;
            continue;
        }
        const Node* next = siblings[index + 1].get();
        const int32_t at = next->*slot;
        found = at >= 0 ? static_cast<size_t>(at) : first_listed_below(next, list, slot);
        if (found != list.size()) break;
        n = next;
    }
    // All nodes passed share the answer, since nothing listed lay between them. In the example
    // above A and B both note 7, so B joining later in the pass needs no walk.
    for (const Node* n : passed) {
        n->after_noted_ = true;
        n->after_found_ = static_cast<uint32_t>(found);
        after_noted_.push_back(n);
    }
    return found;
}

// The nodes are mostly below one parent, each under a child of its own (shots, with the nodes
// they hold, joining their pool's parent by the hundred): their places there are then read in one
// walk over the parent's children, instead of a walk for each pair.
void SceneTree::put_in_tree_order(std::vector<Joining>::iterator from,
                                  std::vector<Joining>::iterator to) {
    if (to - from < 2) return;
    const auto tree_order = [this](const Joining& a, const Joining& b) {
        return before_in_tree(a.node, b.node);
    };
    // The first node's parent is tried as the common one for the whole run.
    const Node* parent = from->node->parent_;
    // The child of `parent` that holds the node (or is it), null when none does.
    const auto top_of = [parent](const Node* n) {
        while (n && n->parent_ != parent) n = n->parent_;
        return n;
    };
    places_.clear();
    for (auto j = from; j != to; ++j) {
        const Node* top = parent ? top_of(j->node) : nullptr;
        if (!top) {
            // Some node lies outside that parent, so nodes are compared pair by pair. Each
            // comparison climbs to the root twice, which is why an order that is already right is
            // checked for first.
            if (!std::is_sorted(from, to, tree_order)) std::sort(from, to, tree_order);
            return;
        }
        places_.emplace_back(top, 0);
    }
    // Sorted by address for the binary searches below, not by place. Several joining nodes may lie
    // under one child, so duplicates go.
    std::sort(places_.begin(), places_.end());
    places_.erase(std::unique(places_.begin(), places_.end()), places_.end());
    const auto by_node = [](const std::pair<const Node*, size_t>& p, const Node* n) {
        return p.first < n;
    };
    const auto& children = parent->children_;
    // Turns each child noted into its index: if nodes join under the first and third of three
    // children, those get 0 and 2.
    for (size_t i = 0; i < children.size(); ++i) {
        auto at = std::lower_bound(places_.begin(), places_.end(), children[i].get(), by_node);
        if (at != places_.end() && at->first == children[i].get()) at->second = i;
    }
    const auto place = [this, &by_node, &top_of](const Joining& j) {
        return std::lower_bound(places_.begin(), places_.end(), top_of(j.node), by_node)->second;
    };
    // Nodes under one child are few: compared as before.
    const auto order = [&place, &tree_order](const Joining& a, const Joining& b) {
        const size_t pa = place(a), pb = place(b);
        return pa != pb ? pa < pb : tree_order(a, b);
    };
    if (!std::is_sorted(from, to, order)) std::sort(from, to, order);
}

// Compares the paths from the root down to each node. For A1 under A against B, with A and B
// children of the root in that order, the paths part at depth 1 and the siblings A and B decide:
// true.
bool SceneTree::before_in_tree(const Node* a, const Node* b) {
    // Sorting needs a node not to come before itself.
    if (a == b) return false;
    auto chain = [](std::vector<const Node*>& out, const Node* n) {
        out.clear();
        for (; n; n = n->parent_) out.push_back(n);
        std::reverse(out.begin(), out.end());
    };
    chain(chain_a_, a);
    chain(chain_b_, b);
    size_t depth = 0;
    while (depth < chain_a_.size() && depth < chain_b_.size() &&
           chain_a_[depth] == chain_b_[depth]) {
        ++depth;
    }
    if (depth == chain_a_.size()) return true;   // a holds b
    if (depth == chain_b_.size()) return false;  // b holds a
    const Node* under_a = chain_a_[depth];
    const Node* under_b = chain_b_[depth];
    // Siblings: the one met first from the back comes later.
    const auto& siblings = chain_a_[depth - 1]->children_;
    for (size_t i = siblings.size(); i-- > 0;) {
        if (siblings[i].get() == under_a) return false;
        if (siblings[i].get() == under_b) return true;
    }
    return false;
}

void SceneTree::register_timer(Timer* timer) {
    // `listed_` keeps a timer from being listed, and so advanced, twice.
    if (timer->listed_ || timer->stopped_) return;
    timer->listed_ = true;
    auto& list =
        timer->process_callback() == Timer::Callback::PHYSICS ? physics_timers_ : idle_timers_;
    list.emplace_back(timer);
}

void SceneTree::unregister_timer(Timer* timer) {
    if (!timer->listed_) return;
    timer->listed_ = false;
    // Both lists are searched, whatever callback the timer has by now. Entries are emptied, not
    // erased, because `run_timers` may be walking the list by index; it drops them afterwards.
    for (auto* list : {&idle_timers_, &physics_timers_}) {
        for (auto& h : *list)
            if (h.get_unchecked() == timer) h.reset();
    }
}

void SceneTree::run_timers(bool physics, double delta) {
    auto& list = physics ? physics_timers_ : idle_timers_;
    // Timers started by a timeout are appended past this count and first advance in the next step.
    // Access is by index because appending may move the list's storage.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (Timer* t = list[i].get()) t->advance(delta);
    }
    // Stopped timers leave the list; starting one lists it again.
    std::erase_if(list, [](const Handle<Timer>& h) {
        Timer* t = h.get();
        if (t && !t->stopped_) return false;
        if (t) t->listed_ = false;
        return true;
    });

    const size_t tree_count = tree_timers_.size();
    for (size_t i = 0; i < tree_count; ++i) {
        // The copy keeps the timer alive, and the reference valid, if its timeout adds timers and
        // the vector grows.
        std::shared_ptr<TreeTimer> t = tree_timers_[i];
        if (t->physics_ == physics) t->advance(delta);
    }
    std::erase_if(tree_timers_, [](const std::shared_ptr<TreeTimer>& t) { return t->is_done(); });
}

std::shared_ptr<TreeTimer> SceneTree::create_timer(double seconds, Node* owner, bool physics) {
    auto timer =
        std::make_shared<TreeTimer>(seconds, Handle<Node>(owner), owner != nullptr, physics);
    tree_timers_.push_back(timer);
    return timer;
}

void SceneTree::register_tween(std::shared_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
}

void SceneTree::run_tweens(double delta) {
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // As with tree timers, the copy survives growth of the vector, and tweens registered
        // during the pass first step in the next one.
        std::shared_ptr<Tween> t = tweens_[i];
        t->step(delta);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->is_valid(); });
}

// Returns a copy in the order of the group's list, which `node_entered` appends to, not in tree
// order. The caller may therefore add or remove nodes while walking it.
std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) const {
    std::vector<Node*> out;
    auto it = groups_.find(std::string(group));
    if (it == groups_.end()) return out;
    for (const auto& h : it->second)
        if (Node* n = h.get()) out.push_back(n);
    return out;
}

Node* SceneTree::get_first_node_in_group(std::string_view group) const {
    auto it = groups_.find(std::string(group));
    if (it == groups_.end()) return nullptr;
    for (const auto& h : it->second)
        if (Node* n = h.get()) return n;
    return nullptr;
}

// Counts live nodes only, as the list may hold stale handles; each call builds the full node list.
size_t SceneTree::group_size(std::string_view group) const {
    return get_nodes_in_group(group).size();
}

}  // namespace engine
