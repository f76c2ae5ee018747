#include "engine/core/waits.h"

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"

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

}  // namespace engine
