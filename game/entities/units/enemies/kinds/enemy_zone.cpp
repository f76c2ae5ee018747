/*
 * Builds the detection circle that neighbour-affecting enemies listen to, and maps an area met by
 * it back to its enemy.
 */
#include "game/entities/units/enemies/kinds/enemy_zone.h"

#include <memory>

#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "game/entities/units/enemies/enemy.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hurtbox.h"

namespace game {

namespace layers = collision_layers;

engine::Area2D* add_enemy_zone(Enemy& owner, std::string name, double radius) {
    auto* zone = owner.add_new<engine::Area2D>(std::move(name));
    zone->add_new<engine::CollisionShape2D>(engine::Shape2D::circle(radius));
    // With no layer of its own the zone only detects; its mask limits that to enemy hurtboxes.
    zone->set_collision_layer(0);
    zone->set_collision_mask(layers::bit(layers::ENEMY_HURTBOX));
    zone->set_monitorable(false);
    return zone;
}

Enemy* enemy_of_area(engine::Area2D* area) {
    if (!area_as<Hurtbox>(area)) return nullptr;
    // A hurtbox whose parent is something other than an enemy gives null here, so callers must
    // check.
    return dynamic_cast<Enemy*>(area->get_parent());
}

}  // namespace game
