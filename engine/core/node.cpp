/*
 * Carries nodes through entering, running in and leaving a tree, together with the coroutines they
 * own. A subtree added inside the tree is walked twice, first to enter parent first, then to get
 * ready children first; a removed one is walked while still attached to exit, and again once
 * detached. Changes to stepping, groups and deletion are passed on to the SceneTree, which a node
 * points to only while inside it. Routines wake through the tree's deferred queue and die with
 * their node, except one running at that moment, which is orphaned and deletes itself when control
 * comes back.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/error_log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"

namespace engine {

// ---- Routine -------------------------------------------------------------------------------

Routine::Routine(Node* owner, Task<> task) : owner_(owner), task_(std::move(task)) {
    if (SceneTree* tree = owner->get_tree()) tree->routine_started(this);
}

Routine::~Routine() {
    token_->alive = false;
    if (tree_) tree_->routine_ended(this);
}

void Routine::start() {
    task_.handle().promise().routine = this;
    resume(task_.handle());
}

void Routine::wake(std::coroutine_handle<> h) {
    CallQueue* queue = owner_ ? owner_->call_queue() : nullptr;
    if (!queue) {
        // Outside a tree there is no end of step to wait for.
        resume(h);
        return;
    }
    // The token goes along because the routine may be destroyed before the queue gets to this
    // call; both the destructor and orphan() mark it dead.
    queue->push([this, h] { resume(h); }, token_);
}

void Routine::resume(std::coroutine_handle<> h) {
    running_ = true;
    h.resume();
    running_ = false;
    // This test must come before any use of owner_, which orphan() has set to null: the code just
    // resumed may have freed the node.
    if (orphaned_) {
        delete this;  // the owner died while we ran and handed us over to ourselves
        return;
    }
    if (task_.done()) owner_->finish_routine(this);  // destroys this routine
}

void Routine::orphan() {
    orphaned_ = true;
    token_->alive = false;
    owner_ = nullptr;
}

// ---- Node ----------------------------------------------------------------------------------

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // A coroutine's frame must not be destroyed while it runs, and this destructor may be called
    // from inside one. Such a routine is let go to delete itself in resume(); the rest are
    // destroyed here, before the children their frames may refer to.
    for (auto& r : routines_) {
        if (r->running()) {
            r->orphan();
            (void)r.release();
        }
    }
    routines_.clear();
    children_.clear();
}

std::string Node::get_path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    // Inside the tree every name gets a slash before it, as in "/root/Main"; outside, the topmost
    // name starts the path bare and the loop skips it, as in "Main/Player".
    std::string path = tree_ ? "" : chain.back()->name_;
    for (auto it = chain.rbegin() + (tree_ ? 0 : 1); it != chain.rend(); ++it) {
        path += "/" + (*it)->name_;
    }
    return path;
}

std::vector<Node*> Node::get_children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

int Node::get_index() const {
    if (!parent_) return -1;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::add_child_node(std::unique_ptr<Node> child, int index) {
    if (!child) return;
    Node* raw = child.get();
    // The parent is set before the child enters, since inherit_mode() and the enter hooks read it.
    // A negative index, or one past the last child, appends.
    raw->parent_ = this;
    if (index < 0 || static_cast<size_t>(index) >= children_.size()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    if (tree_) {
        raw->propagate_enter(tree_);
        raw->propagate_ready();
    }
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    if (!child || child->parent_ != this) return nullptr;
    SceneTree* tree = tree_;
    // The exit walk runs while the child is still attached, so its hooks can still reach the
    // parent and the tree. tree_exited follows only after detaching.
    if (tree) child->propagate_exit();
    // Exit hooks may have rearranged the children, so look the child up afterwards.
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    // An exit hook has already taken the child out, so there is nothing left to hand over.
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    if (tree) owned->propagate_exited();
    return owned;
}

void Node::move_child(Node* child, size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The index counts places after the child was taken out: moving A to 1 in A, B, C gives B, A,
    // C. Larger values put it last.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<long>(index), std::move(owned));
    if (tree_) tree_->mark_process_lists_dirty();
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

Node* Node::get_node_or_null(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Node* at = this;
    if (path.front() == '/') {
        if (!tree_) return nullptr;
        at = tree_->root();
        path.remove_prefix(1);
        // The first name of an absolute path is the root's own.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != at->name_) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "A/B/" both find the same node as "A/B".
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
            continue;
        }
        const Node* next = nullptr;
        if (part.front() == '%') {
            // The search uses the scene of the node reached so far: "Sub/%Bar" looks in Sub's own
            // scene if Sub is a scene root. A miss makes `at` null and ends the loop.
            at = find_unique(at->get_scene_root(), part.substr(1));
            continue;
        }
        for (const auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<Node*>(at);
}

Node* Node::get_scene_root() const {
    const Node* at = this;
    while (at->scene_file_path_.empty() && at->parent_) at = at->parent_;
    return const_cast<Node*>(at);
}

Node* Node::find_unique(const Node* scene, std::string_view name) {
    for (const auto& c : scene->children_) {
        // The root of a nested scene is itself tested here, as it can be a unique node of the
        // outer scene; only the nodes below it are left out.
        if (c->unique_name_ && c->name_ == name) return c.get();
        // A nested scene's own nodes belong to it, not to this scene.
        if (c->scene_file_path_.empty()) {
            if (Node* found = find_unique(c.get(), name)) return found;
        }
    }
    return nullptr;
}

Node* Node::get_node(std::string_view path) const {
    Node* n = get_node_or_null(path);
    if (!n) {
        std::string msg =
            "Node not found: \"" + std::string(path) + "\" (relative to \"" + get_path() + "\")";
        if (tree_) {
            tree_->error_log().error(msg);
        } else {
            log_fallback(msg);
        }
    }
    return n;
}

Node* Node::find_child(std::string_view name, bool recursive) const {
    // All direct children are tested before any is searched, so a direct child wins over a node of
    // the same name inside an earlier sibling.
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    if (!recursive) return nullptr;
    for (const auto& c : children_)
        if (Node* found = c->find_child(name, true)) return found;
    return nullptr;
}

void Node::add_to_group(std::string_view group) {
    if (is_in_group(group)) return;
    groups_.emplace_back(group);
    // Outside the tree only the node's own list records the group; the tree's table is touched
    // only by nodes inside it.
    if (tree_) tree_->groups_[std::string(group)].push_back(Handle<Node>(this));
}

void Node::remove_from_group(std::string_view group) {
    auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    groups_.erase(it);
    if (!tree_) return;
    auto g = tree_->groups_.find(std::string(group));
    if (g != tree_->groups_.end()) {
        std::erase_if(g->second,
                      [this](const Handle<Node>& h) { return h.get_unchecked() == this; });
    }
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

// `_process` and process_internal share process_slot_, so a node already listed for one does not
// wait to be listed again for the other. The two physics flags share physics_slot_ in the same
// way.
void Node::set_process(bool enabled) {
    if (process_ == enabled) return;
    process_ = enabled;
    // Switching off needs no new list: the step skips nodes whose flags are off.
    if (tree_ && enabled && process_slot_ < 0) tree_->wait_for_step_lists(this);
}

void Node::set_physics_process(bool enabled) {
    if (physics_process_ == enabled) return;
    physics_process_ = enabled;
    // Switching off needs no new list: the step skips nodes whose flags are off.
    if (tree_ && enabled && physics_slot_ < 0) tree_->wait_for_step_lists(this);
}

void Node::set_process_internal(bool enabled) {
    if (process_internal_ == enabled) return;
    process_internal_ = enabled;
    // Switching off needs no new list: the step skips nodes whose flags are off.
    if (tree_ && enabled && process_slot_ < 0) tree_->wait_for_step_lists(this);
}

void Node::set_physics_process_internal(bool enabled) {
    if (physics_process_internal_ == enabled) return;
    physics_process_internal_ = enabled;
    // Switching off needs no new list: the step skips nodes whose flags are off.
    if (tree_ && enabled && physics_slot_ < 0) tree_->wait_for_step_lists(this);
}

void Node::set_process_input(bool enabled) {
    if (process_input_ == enabled) return;
    process_input_ = enabled;
    if (tree_) tree_->mark_process_lists_dirty();
}

void Node::set_process_unhandled_input(bool enabled) {
    if (process_unhandled_input_ == enabled) return;
    process_unhandled_input_ = enabled;
    if (tree_) tree_->mark_process_lists_dirty();
}

void Node::set_process_mode(ProcessMode mode) {
    process_mode_ = mode;
    update_effective_mode();
}

// Reads the parent's off_ and effective_mode_, so the parent must be worked out first. Being
// switched off overrides every mode, even ALWAYS.
void Node::inherit_mode() {
    off_ = switched_off_ || (parent_ && parent_->off_);
    if (off_) {
        effective_mode_ = ProcessMode::DISABLED;
    } else if (process_mode_ != ProcessMode::INHERIT) {
        effective_mode_ = process_mode_;
    } else {
        effective_mode_ = parent_ ? parent_->effective_mode_ : ProcessMode::PAUSABLE;
    }
}

void Node::update_effective_mode() {
    inherit_mode();
    // Children with a mode of their own do not depend on this one, so the walk stops at them.
    for (auto& c : children_)
        if (c->process_mode_ == ProcessMode::INHERIT) c->update_effective_mode();
}

void Node::set_switched_on(bool on) {
    if (switched_off_ == !on) return;
    switched_off_ = !on;
    propagate_switch();
}

void Node::propagate_switch() {
    const bool was_off = off_;
    // The node's own state is settled before the children are visited, because they read it
    // through parent_. A child that was switched off itself stays off when its parent comes on,
    // and its subtree is not walked.
    inherit_mode();
    if (off_ == was_off) return;  // switched off above as well: nothing changes below
    if (off_) {
        for (size_t i = children_.size(); i-- > 0;) children_[i]->propagate_switch();
        if (tree_) switched_internal(false);
        return;
    }
    if (tree_) {
        if (tree_->looping_) switched_on_in_loop_ = tree_->loop_serial_;
        switched_internal(true);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_switch();
}

bool Node::can_process() const {
    if (!tree_) return false;
    switch (effective_mode_) {
        case ProcessMode::ALWAYS: return true;
        case ProcessMode::WHEN_PAUSED: return tree_->is_paused();
        case ProcessMode::DISABLED: return false;
        // Covers PAUSABLE; inherit_mode() never leaves INHERIT as the effective mode.
        default: return !tree_->is_paused();
    }
}

void* Node::require_service(const std::type_info& type) const {
    if (!tree_) {
        log_fallback("Node::require() called on \"" + name_ + "\", which is outside the tree");
        std::abort();
    }
    void* service = tree_->interfaces().find(type);
    if (!service) {
        log_fallback("Node::require() called on \"" + name_ + "\" for " + type.name() +
                     ", which the tree was not given");
        std::abort();
    }
    return service;
}

void Node::queue_free() {
    if (queued_free_) return;
    queued_free_ = true;
    if (tree_) {
        tree_->queue_delete(this);
    } else if (parent_) {
        // Part of a subtree being built: nothing can be processing it, so it goes now.
        Node* parent = parent_;
        // Routines of the whole subtree go first, while all the nodes their frames may refer to
        // still exist. The next line deletes this node, so no member may be touched after it.
        kill_routines();
        parent->remove_child(this).reset();
    }
    // A free-standing node stays with whoever owns it; it is freed if it enters a tree.
}

CallQueue* Node::call_queue() const { return tree_ ? &tree_->deferred() : nullptr; }

void Node::call_deferred(std::function<void()> fn) {
    if (tree_) {
        tree_->deferred().push(std::move(fn), life_token());
    } else {
        // With no tree there is no queue, so the call runs at once, before call_deferred returns.
        fn();
    }
}

void Node::start(Task<> routine) {
    if (!routine.valid()) return;
    auto r = std::make_unique<Routine>(this, std::move(routine));
    Routine* raw = r.get();
    // The routine is stored before it starts, because it may finish without ever waiting, and
    // finish_routine() then looks for it in this list. Once start() returns, `raw` may already be
    // deleted.
    routines_.push_back(std::move(r));
    raw->start();
}

void Node::finish_routine(Routine* routine) {
    auto it =
        std::find_if(routines_.begin(), routines_.end(),
                     [routine](const std::unique_ptr<Routine>& r) { return r.get() == routine; });
    if (it != routines_.end()) routines_.erase(it);
}

void Node::kill_routines() {
    for (auto& c : children_) c->kill_routines();
    for (auto& r : routines_) {
        // As in the destructor, a running routine is orphaned instead of destroyed, so a routine
        // may free its own node.
        if (r->running()) {
            r->orphan();
            (void)r.release();
        }
    }
    routines_.clear();
}

std::shared_ptr<Tween> Node::create_tween() {
    auto tween = std::make_shared<Tween>(this);
    if (tree_) {
        tree_->register_tween(tween);
    } else {
        log_fallback("create_tween on \"" + name_ + "\" outside the tree: the tween will not run");
    }
    return tween;
}

void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    // The children work out their own as they enter.
    inherit_mode();
    tree->node_entered(this);
    enter_tree_internal();
    _enter_tree();
    tree_entered.emit();
    // Walks by index with the size read afresh, as hooks may add children meanwhile. One added by
    // a hook of this node has already entered through add_child_node(), so its tree_ is set and it
    // is skipped.
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (!c->tree_) c->propagate_enter(tree);
    }
    // A queue_free() made on a free-standing node takes effect here, once its subtree has entered.
    if (queued_free_) tree->queue_delete(this);
}

void Node::request_ready() {
    ready_done_ = false;
    for (const auto& child : children_) child->request_ready();
}

void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // Children are walked even when this node was ready before, so ones added while it was outside
    // the tree get their turn. tree_ is tested because a child's `_ready` may have removed this
    // node, and the flag is set first so that `_ready` cannot run twice.
    if (!ready_done_ && tree_) {
        ready_done_ = true;
        _ready();
        ready.emit();
    }
}

void Node::propagate_exit() {
    for (size_t i = children_.size(); i-- > 0;) {
        // The bound is tested again because an exit hook may have removed several children.
        if (i < children_.size() && children_[i]->tree_) children_[i]->propagate_exit();
    }
    _exit_tree();
    exit_tree_internal();
    tree_exiting.emit();
    if (tree_) tree_->node_exited(this);
    // Cleared last, so `_exit_tree`, exit_tree_internal and the tree_exiting listeners can still
    // use the tree.
    tree_ = nullptr;
}

void Node::propagate_exited() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_exited();
    tree_exited.emit();
}

}  // namespace engine
