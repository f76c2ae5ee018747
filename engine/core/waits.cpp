/*
 * Coroutines that hold a node's routine until a signal of its scene tree fires: a timer's timeout
 * or a frame signal. A null owner counts as one outside a tree, so the waits end at once.
 */
#include "engine/core/waits.h"

#include "engine/core/scene_tree.h"

namespace engine {

Task<> wait_seconds(Node* owner, double seconds) {
    SceneTree* tree = owner ? owner->get_tree() : nullptr;
    if (!tree) co_return;
    std::shared_ptr<TreeTimer> timer = tree->create_timer(seconds, owner);
    co_await timer->timeout;
}

Task<> wait_idle_frame(Node* owner) {
    SceneTree* tree = owner ? owner->get_tree() : nullptr;
    if (!tree) co_return;
    co_await tree->process_frame;
}

Task<> wait_physics_frame(Node* owner) {
    SceneTree* tree = owner ? owner->get_tree() : nullptr;
    if (!tree) co_return;
    co_await tree->physics_frame;
}

Task<bool> wait_until(Node* owner, std::function<bool()> done) {
    // Asked before the tree is looked up, so a condition that already holds gives true even for a
    // null owner.
    while (!done()) {
        // Looked up each time: the owner may have left the tree meanwhile.
        SceneTree* tree = owner ? owner->get_tree() : nullptr;
        if (!tree) co_return false;
        co_await tree->physics_frame;
    }
    co_return true;
}

namespace detail {

std::shared_ptr<TreeTimer> start_time_out(Node* owner, double seconds) {
    SceneTree* tree = owner ? owner->get_tree() : nullptr;
    // A null timer makes FirstSignalAwaiter ready at once, its result still reading as timed out.
    return tree ? tree->create_timer(seconds, owner) : nullptr;
}

}  // namespace detail

}  // namespace engine
