#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/call_queue.h"
#include "engine/core/error.h"
#include "engine/core/error_log.h"
#include "engine/core/interfaces.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace engine {

class InputEvent;
class SceneRegistry;
class Timer;
class TreeTimer;
class Tween;

// Something stepped at the start of every physics step, before timers and nodes: the overlap
// detection of the 2D world.
class PhysicsStepper {
public:
    virtual ~PhysicsStepper() = default;
    virtual void physics_step(double delta) = 0;
};

// The stage of input delivery between the nodes' `_input` and `_unhandled_input` hooks: the
// interface's controls, which take the events that fall on them.
class GuiInputStage {
public:
    virtual ~GuiInputStage() = default;
    virtual void gui_input(InputEvent& event) = 0;
};

// The scene tree: a root node holding the global services (in the order they were added) and
// then the current scene. It is stepped from outside, a fixed physics step at a time and an
// idle step per drawn frame:
//
//   physics step: physics_frame signal, overlap detection and its signals, physics timers,
//                 _physics_process, deferred calls and woken routines until none is left, frees;
//   idle step:    process_frame signal, idle timers, tweens, _process, deferred calls and
//                 routines, frees, then a pending scene change (with its own deferred calls
//                 and frees).
//
// The engine root owns the tree and hands it the services its nodes use (`interfaces`); the
// tree owns every node in it, and its timers and tweens. Callers keep Handles to its nodes, and
// ScopedConnections or owned connections to its signals.
class SceneTree {
public:
    static constexpr double PHYSICS_DELTA = 1.0 / 60.0;

    // Scene changes instance from `scenes`; faults met while playing go to `log`.
    SceneTree(SceneRegistry& scenes, ErrorLog& log);
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* root() const { return root_.get(); }
    Node* current_scene() const { return current_scene_.get(); }

    // ---- the engine's services for the nodes, by the interface they are used through
    Interfaces& interfaces() { return interfaces_; }
    const Interfaces& interfaces() const { return interfaces_; }
    ErrorLog& error_log() const { return log_; }

    // ---- global services: nodes under the root, kept across scene changes
    // Adds a service under the root, after the services added before it and before the
    // current scene. It is found by its node name and by its type.
    template <class T>
    T* add_service(std::unique_ptr<T> service) {
        T* raw = service.get();
        services_by_type_[std::type_index(typeid(T))] = raw;
        add_service_node(std::move(service));
        return raw;
    }
    Node* service(std::string_view name) const;
    template <class T>
    T* service() const {
        auto it = services_by_type_.find(std::type_index(typeid(T)));
        return it == services_by_type_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // ---- scenes
    // Replaces the current scene at the end of the idle step. Fails at once for an unknown path.
    Error change_scene(std::string_view path);
    void change_scene_to(std::unique_ptr<Node> scene);
    bool has_pending_scene_change() const { return pending_scene_ != nullptr; }

    // ---- pause
    void set_pause(bool paused);
    bool is_paused() const { return paused_; }

    // ---- stepping
    void physics_step();
    void idle_step(double delta);
    uint64_t physics_frame_count() const { return physics_frames_; }
    uint64_t idle_frame_count() const { return idle_frames_; }
    Signal<> physics_frame;  // emitted as each physics step begins
    Signal<> process_frame;  // emitted as each idle step begins
    void set_physics_stepper(PhysicsStepper* stepper) { physics_stepper_ = stepper; }
    bool in_physics_step() const { return in_physics_; }
    bool in_idle_step() const { return in_idle_; }

    // ---- input: an event goes to `_input` of the nodes that take it, last in tree order
    // first (the deepest, frontmost nodes first), then to the interface's controls, then to
    // `_unhandled_input` in the same order, until one of them marks it handled. Nodes that
    // cannot process (pause) are skipped. The caller knows the event's type; the tree only asks
    // it whether the event is handled yet.
    template <class Event>
    void dispatch_input(Event& event) {
        deliver_input(event, [&event] { return event.is_handled(); });
    }
    void set_gui_input_stage(GuiInputStage* stage) { gui_stage_ = stage; }

    // ---- the window and the app (emitted by the platform layer between steps)
    Signal<> focus_lost;
    Signal<> focus_gained;
    Signal<> app_backgrounded;  // save now: the app may be stopped without further notice
    Signal<> app_foregrounded;
    Signal<> close_requested;  // the player closed the window; the tree quits after it

    void quit(int exit_code = 0);
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

    // ---- routines
    // Routines started by nodes while they were in this tree, and still alive.
    size_t routine_count() const { return routines_.size(); }

    // Frees every node as the destructor does, then tells what is still registered with the tree
    // (one line each): routines started in it whose nodes live on outside it, and connections to
    // its signals. Nothing can be done with the tree afterwards but destroy it.
    std::vector<std::string> tear_down();
    // The line tear_down gives for `count` connections left on a signal, added to `left`.
    static void note_connections_left(std::vector<std::string>& left, std::string_view signal,
                                      size_t count);

    // ---- deferred work
    CallQueue& deferred() { return deferred_; }
    // Deletes every node queued for freeing now (the end of a step does this by itself).
    void flush_frees();

    // ---- groups
    std::vector<Node*> get_nodes_in_group(std::string_view group) const;
    Node* get_first_node_in_group(std::string_view group) const;
    size_t group_size(std::string_view group) const;

    // ---- timers
    // A one-shot timer owned by the tree. With an owner it follows the owner's process mode and
    // dies with it; without one it runs even while the tree is paused.
    std::shared_ptr<TreeTimer> create_timer(double seconds, Node* owner = nullptr,
                                            bool physics = false);

private:
    // Starts fetching what a step loop reads of a node: its type's table and its flags.
    static void prefetch_for_step(const Node* node);
    friend class Node;
    friend class Timer;
    friend class Routine;

    void add_service_node(std::unique_ptr<Node> service);
    void deliver_input(InputEvent& event, const std::function<bool()>& handled);
    void node_entered(Node* node);
    void node_exited(Node* node);
    void register_timer(Timer* timer);
    void unregister_timer(Timer* timer);
    void register_tween(std::shared_ptr<Tween> tween);
    void queue_delete(Node* node);
    void mark_process_lists_dirty() { process_lists_dirty_ = true; }
    void rebuild_process_lists();
    // A node in the tree that steps but is not in the step lists joins them before the next
    // step, in its place in tree order, without walking the whole tree.
    void wait_for_step_lists(Node* node);
    static bool wants_process(const Node* n);
    static bool wants_physics(const Node* n);
    void update_process_lists();
    void add_waiting_to(std::vector<Node*>& list, int32_t Node::*slot, bool (*wants)(const Node*));
    size_t first_listed_below(const Node* node, const std::vector<Node*>& list,
                              int32_t Node::*slot) const;
    size_t first_listed_after(const Node* node, const std::vector<Node*>& list,
                              int32_t Node::*slot);
    bool before_in_tree(const Node* a, const Node* b);
    struct Joining;
    void put_in_tree_order(std::vector<Joining>::iterator from, std::vector<Joining>::iterator to);
    // Starts a loop over a step list: its serial.
    uint32_t begin_loop();
    void run_timers(bool physics, double delta);
    void run_tweens(double delta);
    void finish_step();
    void apply_scene_change();
    void routine_started(Routine* routine);
    void routine_ended(Routine* routine);

    SceneRegistry& scenes_;
    ErrorLog& log_;
    Interfaces interfaces_;
    std::unique_ptr<Node> root_;
    size_t service_count_ = 0;
    std::unordered_map<std::type_index, Node*> services_by_type_;
    Handle<Node> current_scene_;
    std::unique_ptr<Node> pending_scene_;
    bool paused_ = false;
    bool quit_requested_ = false;
    int exit_code_ = 0;
    uint64_t physics_frames_ = 0;
    uint64_t idle_frames_ = 0;
    PhysicsStepper* physics_stepper_ = nullptr;
    GuiInputStage* gui_stage_ = nullptr;
    bool in_physics_ = false;
    bool in_idle_ = false;
    // Counts the step loops over the lists; a node switched on during one waits for the next.
    uint32_t loop_serial_ = 0;
    bool looping_ = false;
    CallQueue deferred_;
    std::vector<Handle<Node>> free_queue_;
    std::vector<Handle<Node>> freeing_;  // the batch being freed, its room kept between frames
    std::unordered_map<std::string, std::vector<Handle<Node>>> groups_;
    // Raw pointers: a node leaving the tree clears its own entry (see node_exited), so the lists
    // never hold a dead node and stepping them costs no reference counting.
    std::vector<Node*> process_list_;
    std::vector<Node*> physics_list_;
    std::vector<Node*> rebuild_stack_;
    // Nodes waiting to join the step lists (cleared entries are nodes that left meanwhile), and
    // the scratch space of joining them.
    std::vector<Node*> waiting_;
    // A waiting node, the listed node it goes before and its place among the waiting.
    struct Joining {
        size_t before = 0;
        size_t order = 0;
        Node* node = nullptr;
    };
    std::vector<Joining> joining_;
    // The children holding the nodes of a run in put_in_tree_order, by address, and their places.
    std::vector<std::pair<const Node*, size_t>> places_;
    std::vector<Node*> merged_;
    std::vector<const Node*> after_noted_;  // the nodes noted in the pass, unnoted at its end
    std::vector<const Node*> chain_a_;
    std::vector<const Node*> chain_b_;
    std::vector<Handle<Node>> input_list_;
    std::vector<Handle<Node>> unhandled_input_list_;
    bool process_lists_dirty_ = true;
    std::vector<Handle<Timer>> idle_timers_;
    std::vector<Handle<Timer>> physics_timers_;
    std::vector<std::shared_ptr<TreeTimer>> tree_timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<Routine*> routines_;  // each knows its place here
};

}  // namespace engine
