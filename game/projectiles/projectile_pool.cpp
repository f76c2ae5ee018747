#include "game/projectiles/projectile_pool.h"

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

void ProjectilePool::keep(std::unique_ptr<PooledNode2D> node) {
    if (!node || node->is_inside_tree()) return;
    node->reset_for_pool();
    Idle& idle = idle_for(node->pool_scene);
    if (idle.nodes.size() < MAX_IDLE_PER_SCENE) idle.nodes.push_back(std::move(node));
}

std::unique_ptr<PooledNode2D> ProjectilePool::take_node(std::string_view scene) {
    for (Idle& idle : idle_) {
        if (idle.scene != scene || idle.nodes.empty()) continue;
        std::unique_ptr<PooledNode2D> node = std::move(idle.nodes.back());
        idle.nodes.pop_back();
        return node;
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
