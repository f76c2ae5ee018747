#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace engine {

class SceneTree;
class InputEvent;
class Tween;

// How a node behaves while the tree is paused. INHERIT takes the parent's mode (the root's is
// PAUSABLE); PAUSABLE stops while paused; WHEN_PAUSED runs only while paused; ALWAYS runs
// whatever the pause; DISABLED never runs.
enum class ProcessMode : uint8_t { INHERIT, PAUSABLE, WHEN_PAUSED, ALWAYS, DISABLED };

// The engine's own node types that its hot paths (entering and leaving the tree, drawing) look
// for: a node carries the tags of what it is, so that telling costs a bit test instead of a
// cast. Each type tags itself in its constructor.
enum NodeTag : uint8_t {
    NODE_TAG_TIMER = 1u << 0,
    NODE_TAG_CANVAS_ITEM = 1u << 1,
    NODE_TAG_CANVAS_LAYER = 1u << 2,
    NODE_TAG_COLLISION_OBJECT = 1u << 3,
};

// A node of the scene tree. A parent owns its children; a node outside the tree is owned by
// whoever holds its unique_ptr. `queue_free` deletes a node in the tree at the end of the step;
// keep a Handle<Node> (or Handle<T>) to refer to a node that may be freed meanwhile. A node owns
// its routines and the connections made with it as owner: they die with it.
//
// Hooks, in the order they run: `_enter_tree` (parent before children) each time the node
// enters the tree, `_ready` once, after all its children are ready, `_process` and
// `_physics_process` while enabled with set_process / set_physics_process, and `_exit_tree`
// (children before parent) when it leaves. Input events reach `_input` and then
// `_unhandled_input` while enabled with set_process_input / set_process_unhandled_input
// (see SceneTree::dispatch_input).
class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    // ---- identity
    const std::string& get_name() const { return name_; }
    bool has_tag(NodeTag tag) const { return (tags_ & tag) != 0; }
    // The node as `T` when it carries `tag` (T's own), else null.
    template <class T>
    T* as_tagged(NodeTag tag) {
        return has_tag(tag) ? static_cast<T*>(this) : nullptr;
    }
    void set_name(std::string name) { name_ = std::move(name); }
    // "/root/Main/Player" in the tree, the names from the topmost ancestor outside it.
    std::string get_path() const;

    // ---- hierarchy
    Node* get_parent() const { return parent_; }
    size_t get_child_count() const { return children_.size(); }
    Node* get_child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    std::vector<Node*> get_children() const;
    // Position among the parent's children, -1 without a parent.
    int get_index() const;

    // Adds a child at the end (or at `index`) and gives it back as its own type.
    template <class T>
    T* add_child(std::unique_ptr<T> child, int index = -1) {
        T* raw = child.get();
        add_child_node(std::unique_ptr<Node>(std::move(child)), index);
        return raw;
    }
    template <class T, class... A>
    T* add_new(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    // Detaches a child without freeing it; the caller owns it afterwards.
    std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, size_t index);
    bool is_ancestor_of(const Node* other) const;

    // "A/B", "../Sibling", "/root/App" or "." relative to this node; null when nothing is there.
    // "%Name" (also as the first part of a longer path) is the scene-unique node of that name
    // in this node's scene.
    Node* get_node_or_null(std::string_view path) const;
    // Like get_node_or_null, but a missing node is logged as an error.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    // The first descendant (depth first, in child order) with this name.
    Node* find_child(std::string_view name, bool recursive = true) const;
    template <class T>
    T* find_child_as(std::string_view name) const {
        return dynamic_cast<T*>(find_child(name));
    }

    // ---- scenes
    // The registered path of the scene this node is the root of; empty for nodes that were not
    // instanced as a scene. Nodes below a scene root belong to that scene.
    const std::string& get_scene_file_path() const { return scene_file_path_; }
    void set_scene_file_path(std::string path) { scene_file_path_ = std::move(path); }
    // A scene-unique node is found by "%Name" from any node of its scene.
    void set_unique_name_in_owner(bool unique) { unique_name_ = unique; }
    bool is_unique_name_in_owner() const { return unique_name_; }
    // The root of the scene this node belongs to: the nearest scene root above it (or the node
    // itself, when it is one), else its topmost ancestor.
    Node* get_scene_root() const;

    // ---- groups
    void add_to_group(std::string_view group);
    void remove_from_group(std::string_view group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& get_groups() const { return groups_; }

    // ---- processing
    void set_process(bool enabled);
    bool is_processing() const { return process_; }
    void set_physics_process(bool enabled);
    bool is_physics_processing() const { return physics_process_; }
    // Per-step work of the engine's own node types, run before `_process` and
    // `_physics_process` and switched on apart from them.
    void set_process_internal(bool enabled);
    void set_physics_process_internal(bool enabled);
    void set_process_input(bool enabled);
    bool is_processing_input() const { return process_input_; }
    void set_process_unhandled_input(bool enabled);
    bool is_processing_unhandled_input() const { return process_unhandled_input_; }
    void set_process_mode(ProcessMode mode);
    ProcessMode get_process_mode() const { return process_mode_; }
    // The mode after inheritance (PAUSABLE for INHERIT up to the root).
    ProcessMode effective_process_mode() const { return effective_mode_; }
    // Whether this node runs now, given the tree's pause and its process mode.
    bool can_process() const;

    // ---- switching off
    // A node switched off stays where it is in the tree but takes no part in the frame: neither
    // it nor any node below it is stepped, timed or drawn, and its collision objects leave the
    // overlap detection (their overlaps' exits are reported at once, as on leaving the tree).
    // Switched on again, it is stepped where it stands (from the next step when that is under
    // way, as a node added then), and its collision objects count as newly entered. For nodes used
    // by the hundred and kept for their next use (shots): a switch walks the node's own subtree,
    // instead of a trip out of the tree and back in.
    void set_switched_on(bool on);
    // Off when this node or one above it is switched off.
    bool is_switched_on() const { return !off_; }

    // ---- tree
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_node_ready() const { return ready_done_; }
    // Outside the tree: this node and every node below it run `_ready` again the next time
    // they enter (for a scene kept for use again, which begins as a new instance does).
    void request_ready();
    SceneTree* get_tree() const { return tree_; }
    // The engine's service the tree was given under `T` (see Interfaces), for the engine's own
    // node types. Only inside the tree and for a service the engine root provides; anything
    // else is a programmer error.
    template <class T>
    T& require() const {
        return *static_cast<T*>(require_service(typeid(T)));
    }
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }
    CallQueue* call_queue() const override;
    // Runs `fn` at the end of the step, unless this node is gone by then.
    void call_deferred(std::function<void()> fn);

    // ---- routines
    // Starts a routine owned by this node: it runs until it first waits, and is destroyed when
    // it ends or when this node is freed.
    void start(Task<> routine);
    size_t routine_count() const { return routines_.size(); }
    // A tween bound to this node: it stops when the node is freed and follows its process mode.
    std::shared_ptr<Tween> create_tween();

    Signal<> tree_entered;
    Signal<> tree_exiting;
    Signal<> tree_exited;
    Signal<> ready;

protected:
    virtual void _enter_tree() {}
    virtual void _ready() {}
    virtual void _exit_tree() {}
    virtual void _process(double /*delta*/) {}
    virtual void _physics_process(double /*delta*/) {}
    // An input event; call event.set_handled() to keep it from the nodes after this one.
    virtual void _input(InputEvent& /*event*/) {}
    // An input event that no `_input` hook and no control handled.
    virtual void _unhandled_input(InputEvent& /*event*/) {}

    // For the engine's own node types, from their constructors.
    void add_tag(NodeTag tag) { tags_ |= tag; }

    // For the engine's own node types: `enter_tree_internal` runs just before `_enter_tree`,
    // `exit_tree_internal` just after `_exit_tree`, so a game class that overrides the hooks
    // above never has to call up. An override calls its base class's first.
    virtual void enter_tree_internal() {}
    virtual void exit_tree_internal() {}
    virtual void process_internal(double /*delta*/) {}
    virtual void physics_process_internal(double /*delta*/) {}
    // Told, inside the tree, when the node is switched off or back on (see set_switched_on):
    // children before their parent going off, the parent first coming on.
    virtual void switched_internal(bool /*on*/) {}

private:
    friend class SceneTree;
    friend class Routine;

    void add_child_node(std::unique_ptr<Node> child, int index);
    void* require_service(const std::type_info& type) const;
    static Node* find_unique(const Node* scene, std::string_view name);
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();
    void propagate_exited();
    // The node's own effective mode from its parent's; update_effective_mode also the
    // inheriting nodes below it.
    void inherit_mode();
    void update_effective_mode();
    void propagate_switch();
    void finish_routine(Routine* routine);
    // Destroys this node's routines and those below it, before the node itself is deleted.
    void kill_routines();

    std::string name_;
    std::string scene_file_path_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    SceneTree* tree_ = nullptr;
    std::vector<std::string> groups_;
    std::vector<std::unique_ptr<Routine>> routines_;
    ProcessMode process_mode_ = ProcessMode::INHERIT;
    ProcessMode effective_mode_ = ProcessMode::PAUSABLE;
    bool process_ = false;
    bool physics_process_ = false;
    // Where the tree's step lists hold this node, -1 when they do not.
    int32_t process_slot_ = -1;
    int32_t physics_slot_ = -1;
    // Where the tree's list of nodes waiting to join the step lists holds this node, or -1.
    int32_t waiting_slot_ = -1;
    // The tree's note, while it adds waiting nodes to a step list, of the first listed node
    // after this one and all below it (see SceneTree::first_listed_after).
    mutable uint32_t after_found_ = 0;
    mutable bool after_noted_ = false;
    bool process_internal_ = false;
    bool physics_process_internal_ = false;
    bool process_input_ = false;
    bool process_unhandled_input_ = false;
    bool unique_name_ = false;
    bool ready_done_ = false;
    bool queued_free_ = false;
    bool switched_off_ = false;  // by set_switched_on
    bool off_ = false;           // switched off, itself or above
    // The tree's step loop it was switched on in (SceneTree::loop_serial_), which skips it.
    uint32_t switched_on_in_loop_ = 0;
    uint8_t tags_ = 0;
};

}  // namespace engine
