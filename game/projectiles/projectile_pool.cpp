#include "game/projectiles/projectile_pool.h"

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "game/singletons/service_access.h"

namespace game {

namespace {

// Drops the nodes freed with their scene.
void drop_gone(std::vector<engine::Handle<PooledNode2D>>& nodes) {
    std::erase_if(nodes, [](const engine::Handle<PooledNode2D>& h) { return !h.get(); });
}

}  // namespace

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
    return idle_.emplace_back(Idle{std::string(scene), {}});
}

bool ProjectilePool::has_room(std::string_view scene) const {
    const Idle* idle = idle_of(scene);
    return !idle || idle->nodes.size() < MAX_IDLE_PER_SCENE;
}

size_t ProjectilePool::idle_count(std::string_view scene) const {
    const Idle* idle = idle_of(scene);
    if (!idle) return 0;
    return static_cast<size_t>(
        std::count_if(idle->nodes.begin(), idle->nodes.end(),
                      [](const engine::Handle<PooledNode2D>& h) { return h.get() != nullptr; }));
}

void ProjectilePool::keep(PooledNode2D& node) {
    Idle& idle = idle_for(node.pool_scene);
    if (idle.nodes.size() >= MAX_IDLE_PER_SCENE) drop_gone(idle.nodes);
    if (idle.nodes.size() >= MAX_IDLE_PER_SCENE) {
        node.queue_free();
        return;
    }
    node.set_switched_on(false);
    node.reset_for_pool();
    idle.nodes.emplace_back(&node);
}

PooledNode2D* ProjectilePool::waiting_under(std::string_view scene, const engine::Node& parent) {
    for (Idle& idle : idle_) {
        if (idle.scene != scene) continue;
        while (!idle.nodes.empty()) {
            PooledNode2D* node = idle.nodes.back().get();
            if (node && node->get_parent() && !node->is_queued_for_deletion()) {
                if (node->get_parent() != &parent) return nullptr;
                idle.nodes.pop_back();
                return node;
            }
            idle.nodes.pop_back();
        }
        return nullptr;
    }
    return nullptr;
}

void ProjectilePool::wait_again(PooledNode2D& node) {
    idle_for(node.pool_scene).nodes.emplace_back(&node);
}

std::unique_ptr<PooledNode2D> ProjectilePool::take_node(std::string_view scene) {
    for (Idle& idle : idle_) {
        if (idle.scene != scene) continue;
        while (!idle.nodes.empty()) {
            PooledNode2D* node = idle.nodes.back().get();
            idle.nodes.pop_back();
            if (!node || !node->get_parent() || node->is_queued_for_deletion()) continue;
            // Out of its place, and on again: it begins as it enters the tree anew.
            std::unique_ptr<engine::Node> owned = node->get_parent()->remove_child(node);
            owned.release();
            node->set_switched_on(true);
            return std::unique_ptr<PooledNode2D>(node);
        }
        break;
    }
    std::unique_ptr<engine::Node> made = engine_of(*this).scenes().instance(scene);
    auto* pooled = dynamic_cast<PooledNode2D*>(made.get());
    if (!pooled) return nullptr;
    made.release();
    pooled->pool_scene = std::string(scene);
    return std::unique_ptr<PooledNode2D>(pooled);
}

void ProjectilePool::refuse(std::string_view scene, std::string_view kind) {
    engine_of(*this).log().error("projectile pool: the scene \"" + std::string(scene) +
                                 "\" gives no " + std::string(kind));
}

}  // namespace game
