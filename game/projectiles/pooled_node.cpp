#include "game/projectiles/pooled_node.h"

#include <memory>

#include "game/projectiles/projectile_pool.h"
#include "game/singletons/service_access.h"

namespace game {

void PooledNode2D::release() {
    if (released_) return;
    released_ = true;
    if (!is_inside_tree()) return;
    call_deferred([this] { go_back(); });
}

void PooledNode2D::go_back() {
    ProjectilePool* pool = service<ProjectilePool>(*this);
    engine::Node* parent = get_parent();
    // Freed by someone else meanwhile, or no room: it goes as any node does.
    if (!pool || !parent || is_queued_for_deletion() || !pool->has_room(pool_scene)) {
        queue_free();
        return;
    }
    std::unique_ptr<engine::Node> owned = parent->remove_child(this);
    owned.release();
    pool->keep(std::unique_ptr<PooledNode2D>(this));
}

void PooledNode2D::reset_for_pool() {
    released_ = false;
    set_position({});
    set_rotation(0.0);
    set_scale({1, 1});
    show();
    tree_entered.disconnect_all_except(this);
    tree_exiting.disconnect_all_except(this);
    tree_exited.disconnect_all_except(this);
    ready.disconnect_all_except(this);
}

}  // namespace game
