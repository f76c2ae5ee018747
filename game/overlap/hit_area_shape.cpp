/*
 * Gives an area one of two roles, watcher or target, and switches its collision shape on and off.
 */
#include "game/overlap/hit_area_shape.h"

namespace game {

HitAreaShape::HitAreaShape(std::string name) : engine::Area2D(std::move(name)) {
    collision_ = add_new<engine::CollisionShape2D>();
}

void HitAreaShape::watch(uint32_t layers) {
    set_monitoring(true);
    set_monitorable(false);
    set_collision_layer(0);
    set_collision_mask(layers);
}

void HitAreaShape::be_found_on(uint32_t layer) {
    set_monitoring(false);
    set_monitorable(true);
    set_collision_layer(layer);
    set_collision_mask(0);
}

void HitAreaShape::switch_to(bool disabled) {
    if (!is_inside_tree()) {
        collision_->set_disabled(disabled);
        return;
    }
    // Inside the tree the shape changes when deferred calls run, so code right after this call
    // still finds the old state.
    call_deferred([this, disabled] { collision_->set_disabled(disabled); });
}

}  // namespace game
