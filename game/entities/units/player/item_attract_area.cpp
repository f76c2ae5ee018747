/*
 * Senses pickups with a circle that is given a base size when built and its real size from the run
 * on entering the tree; a range gained afterwards shows only at the next entry.
 */
#include "game/entities/units/player/item_attract_area.h"

#include <algorithm>

#include "engine/physics/collision_shape2d.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

ItemAttractArea::ItemAttractArea() : engine::Area2D("ItemAttractArea") {
    shape_ = add_new<engine::CollisionShape2D>(engine::Shape2D::circle(BASE_RADIUS));
    set_collision_layer(0);
    set_monitorable(false);
}

void ItemAttractArea::_enter_tree() {
    const auto* run = service<RunData>(*this);
    const double range = run ? rule_number(run->effects, rules::PICKUP_RANGE) : 0.0;
    // A range of 50 gives 150 * 1.5 = 225; at -90 the 15 left is raised to 30.
    shape_->set_shape(
        engine::Shape2D::circle(std::max(MIN_RADIUS, BASE_RADIUS * (1 + range / 100))));
}

double ItemAttractArea::radius() const { return shape_->get_shape().radius; }

}  // namespace game
