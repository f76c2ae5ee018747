#include "game/overlap/hit_area_shape.h"

namespace game {

HitAreaShape::HitAreaShape(std::string name) : engine::Area2D(std::move(name)) {
    collision_ = add_new<engine::CollisionShape2D>();
}

void HitAreaShape::switch_to(bool disabled) {
    if (!is_inside_tree()) {
        collision_->set_disabled(disabled);
        return;
    }
    call_deferred([this, disabled] { collision_->set_disabled(disabled); });
}

}  // namespace game
