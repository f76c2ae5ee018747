#include "game/entities/units/neutral.h"

#include "engine/physics/collision_shape2d.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hurtbox.h"

namespace game {

namespace layers = collision_layers;

namespace {
constexpr double BODY_SHARE = 0.35;
constexpr double HURTBOX_SHARE = 0.45;
}  // namespace

Neutral::Neutral(double size, std::string name) : Unit(std::move(name)) {
    stats->knockback_resistance = 1.0;
    mirror_sprite_with_movement = false;
    collision()->set_shape(engine::Shape2D::circle(size * BODY_SHARE));
    // Nothing looks for its body; its areas are what others meet.
    set_collision_layer(0);
    set_collision_mask(layers::bit(layers::WALLS));
    hurtbox()->set_shape(engine::Shape2D::circle(size * HURTBOX_SHARE));
    hurtbox()->be_found_on(layers::bit(layers::ENEMY_HURTBOX));
}

void Neutral::init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
                   engine::Node2D* p_player_ref, EntitySpawner* entity_spawner_ref) {
    Unit::init(zone_min_pos, zone_max_pos, p_player_ref, entity_spawner_ref);
    init_current_stats();
}

}  // namespace game
