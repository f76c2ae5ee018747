/*
 * A round area that collects the pickups entering it, seeing the leftover layer alone.
 */
#include "game/items/pickups/gold_bag.h"

#include "engine/physics/collision_shape2d.h"
#include "game/items/pickups/item.h"

namespace game {

GoldBag::GoldBag(std::string name) : engine::Area2D(std::move(name)) {
    add_new<engine::CollisionShape2D>(engine::Shape2D::circle(RADIUS));
    // On no layer and not monitorable, the bag is a pure observer.
    set_collision_layer(0);
    set_collision_mask(0);
    set_collision_mask_bit(Item::LEFTOVER_LAYER_BIT, true);
    set_monitorable(false);
    area_entered.connect(this, &GoldBag::_on_GoldBag_area_entered);
}

void GoldBag::_on_GoldBag_area_entered(engine::Area2D* area) {
    // Areas that are not pickups are ignored.
    if (auto* item = dynamic_cast<Item*>(area)) item->pickup();
}

}  // namespace game
