/*
 * Builds two opposite blades on a turning pivot, each a picture with a hitbox at the same spot.
 * Their damage is filled in by init(), and a phase change speeds up the pivot and so both blades
 * together.
 */
#include "game/entities/units/enemies/kinds/grinder.h"

#include "engine/physics/collision_shape2d.h"
#include "game/entities/units/enemies/kinds/carried_picture.h"
#include "game/entities/units/enemies/pivot.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"

namespace game {

namespace layers = collision_layers;

Grinder::Grinder(double size) : Boss(size, "Grinder") {
    pivot_ = add_new<Pivot>("Pivot");
    // A size of 200 puts the blades at 124 and -124, each with a radius of 24.
    for (const double side : {1.0, -1.0}) {
        const engine::Vector2 at{side * size * BLADE_DISTANCE_SHARE, 0};
        add_carried_picture(*pivot_, BLADE_PICTURE, at);
        auto* blade = pivot_->add_new<Hitbox>();
        blade->set_position(at);
        blade->set_shape(engine::Shape2D::circle(size * BLADE_RADIUS_SHARE));
        blade->be_found_on(layers::bit(layers::ENEMY_HITBOX));
    }
    died.connect(pivot_, &Pivot::_on_Enemy_died);
}

void Grinder::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                   engine::Node2D* p_player_ref, EntitySpawner* entity_spawner_ref) {
    Boss::init(zone_min_pos, zone_max_pos, p_player_ref, entity_spawner_ref);
    // The pivot also holds the pictures, so the cast picks out the hitboxes. This runs after
    // Boss::init() so that the blades copy the damage the body's hitbox has by then.
    for (size_t i = 0; i < pivot_->get_child_count(); ++i) {
        if (auto* blade = dynamic_cast<Hitbox*>(pivot_->get_child(i)))
            blade->damage = hitbox()->damage;
    }
}

void Grinder::on_state_changed(int64_t new_state) {
    Boss::on_state_changed(new_state);
    // The factor multiplies the current speed, so it would build up if state 0 were entered again.
    if (new_state == 0) pivot_->rotation_speed *= PHASE_SPIN_UP;
}

}  // namespace game
