/*
 * Ends a use in two steps: `release` marks the node at once, and the deferred `go_back` then hands
 * it to the pool or frees it.
 */
#include "game/projectiles/pooled_node.h"

#include "game/projectiles/projectile_pool.h"
#include "game/singletons/service_access.h"

namespace game {

void PooledNode2D::release() {
    if (released_) return;
    // Raised before the deferred call, so a hit and a timer ending the node in one frame queue
    // `go_back` once, not twice.
    released_ = true;
    if (!is_inside_tree()) return;
    call_deferred([this] { go_back(); });
}

void PooledNode2D::go_back() {
    ProjectilePool* pool = service<ProjectilePool>(*this);
    // Freed by someone else meanwhile, no pool for it or no room: it goes as any node does.
    if (!pool || !get_parent() || is_queued_for_deletion() || pool_scene.empty() ||
        !pool->has_room(pool_scene)) {
        queue_free();
        return;
    }
    pool->keep(*this);
}

void PooledNode2D::reset_for_pool() {
    released_ = false;
    set_position({});
    set_rotation(0.0);
    set_scale({1, 1});
    show();
    // Listeners of the last use would otherwise hear of the next one too.
    tree_entered.disconnect_all_except(this);
    tree_exiting.disconnect_all_except(this);
    tree_exited.disconnect_all_except(this);
    ready.disconnect_all_except(this);
}

void PooledNode2D::_exit_tree() {
    if (waiting_at_ == NOT_WAITING) return;
    if (ProjectilePool* pool = service<ProjectilePool>(*this)) pool->forget(*this);
}

void PooledNode2D::use_again() {
    set_switched_on(true);
    begin_use();
}

}  // namespace game
