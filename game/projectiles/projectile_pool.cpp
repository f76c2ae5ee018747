/*
 * Keeps a list of waiting nodes per scene, as plain pointers to nodes their parents own. A listed
 * node stores its own index, which `wait_again` sets and `forget` uses to find it without a
 * search. `place` first asks `waiting_under` for a node it can leave where it stands, then falls
 * back on `take_node`, which takes one out of its place or makes one.
 */
#include "game/projectiles/projectile_pool.h"

#include <memory>

#include "engine/engine.h"
#include "game/singletons/service_access.h"

namespace game {

const ProjectilePool::Idle* ProjectilePool::idle_of(std::string_view scene) const {
    for (const Idle& idle : idle_) {
        if (idle.scene == scene) return &idle;
    }
    return nullptr;
}

ProjectilePool::Idle& ProjectilePool::idle_for(std::string_view scene) {
    for (Idle& idle : idle_) {
        if (idle.scene == scene) return idle;
    }
    // The reference holds until another scene is added, which may move the entries.
    return idle_.emplace_back(Idle{std::string(scene), {}});
}

bool ProjectilePool::has_room(std::string_view scene) const {
    const Idle* idle = idle_of(scene);
    return !idle || idle->nodes.size() < MAX_IDLE_PER_SCENE;
}

size_t ProjectilePool::idle_count(std::string_view scene) const {
    const Idle* idle = idle_of(scene);
    return idle ? idle->nodes.size() : 0;
}

void ProjectilePool::keep(PooledNode2D& node) {
    Idle& idle = idle_for(node.pool_scene);
    if (idle.nodes.size() >= MAX_IDLE_PER_SCENE) {
        node.queue_free();
        return;
    }
    node.set_switched_on(false);
    // Reset as it goes in, not as it comes out: `place` runs the caller's `setup` before
    // `use_again`, and a later reset would wipe that.
    node.reset_for_pool();
    wait_again(node);
}

void ProjectilePool::forget(PooledNode2D& node) {
    Idle& idle = idle_for(node.pool_scene);
    const size_t at = node.waiting_at_;
    node.waiting_at_ = PooledNode2D::NOT_WAITING;
    if (at >= idle.nodes.size() || idle.nodes[at] != &node) return;
    // The last one takes its place: the order of those waiting matters to nobody.
    idle.nodes[at] = idle.nodes.back();
    idle.nodes[at]->waiting_at_ = at;
    idle.nodes.pop_back();
}

PooledNode2D* ProjectilePool::pop(Idle& idle) {
    // Callers check first that the list is not empty; `back` on an empty one is undefined.
    PooledNode2D* node = idle.nodes.back();
    idle.nodes.pop_back();
    node->waiting_at_ = PooledNode2D::NOT_WAITING;
    return node;
}

PooledNode2D* ProjectilePool::waiting_under(std::string_view scene, const engine::Node& parent) {
    for (Idle& idle : idle_) {
        if (idle.scene != scene) continue;
        // Those about to be freed with something above them go first.
        while (!idle.nodes.empty() && idle.nodes.back()->is_queued_for_deletion()) pop(idle);
        // Looks at the last node alone: with A under P and then B under Q waiting, a request for P
        // gets null, and `place` then moves B to P through `take_node`.
        if (idle.nodes.empty() || idle.nodes.back()->get_parent() != &parent) return nullptr;
        return pop(idle);
    }
    return nullptr;
}

void ProjectilePool::wait_again(PooledNode2D& node) {
    Idle& idle = idle_for(node.pool_scene);
    node.waiting_at_ = idle.nodes.size();
    idle.nodes.push_back(&node);
}

std::unique_ptr<PooledNode2D> ProjectilePool::take_node(std::string_view scene) {
    for (Idle& idle : idle_) {
        if (idle.scene != scene) continue;
        while (!idle.nodes.empty() && idle.nodes.back()->is_queued_for_deletion()) pop(idle);
        if (idle.nodes.empty()) break;
        // Popped before `remove_child`, so that `_exit_tree` finds it no longer waiting and leaves
        // the list alone.
        PooledNode2D* node = pop(idle);
        // Out of its place, and on again: it begins as it enters the tree anew.
        std::unique_ptr<engine::Node> owned = node->get_parent()->remove_child(node);
        owned.release();
        node->set_switched_on(true);
        return std::unique_ptr<PooledNode2D>(node);
    }
    std::unique_ptr<engine::Node> made = engine_of(*this).scenes().instance(scene);
    auto* pooled = dynamic_cast<PooledNode2D*>(made.get());
    // An instance of another type is freed here with `made`, and `take` logs the null.
    if (!pooled) return nullptr;
    made.release();
    // Without this name `go_back` would free the node instead of keeping it.
    pooled->pool_scene = std::string(scene);
    return std::unique_ptr<PooledNode2D>(pooled);
}

void ProjectilePool::refuse(std::string_view scene, std::string_view kind) {
    engine_of(*this).log().error("projectile pool: the scene \"" + std::string(scene) +
                                 "\" gives no " + std::string(kind));
}

}  // namespace game
