/*
 * Sets up a unit that is met through its hurtbox and falls after a number of hits. on_hurt counts
 * the hits and calls die, which leaves the fall itself to Unit::die and then records it in the
 * progress data and with the challenge services. Only the first death is recorded, and not one
 * passed in as clean-up.
 */
#include "game/entities/units/neutral.h"

#include "engine/physics/collision_shape2d.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hurtbox.h"
#include "game/singletons/challenge_manager.h"
#include "game/singletons/challenge_service.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/service_access.h"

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

void Neutral::on_hurt() {
    // A hit on a dead unit is still counted but cannot fell it again.
    ++current_number_of_hits;
    if (dead) return;
    // With the default of 8, the eighth hit raises the count from 7 to 8 and fells it.
    if (current_number_of_hits >= number_of_hits_before_dying ||
        run_effect(rules::ONE_SHOT_TREES) > 0)
        die();
}

void Neutral::die(engine::Vector2 /*knockback_vector*/, bool p_cleaning_up) {
    // Read before Unit::die runs, so that a repeated call can be told from the first.
    const bool first_death = !dead;
    Unit::die({}, false);
    if (!first_death || p_cleaning_up) return;
    // Added before the check below, so that the check can take this tree into account.
    if (auto* progress = service<ProgressData>(*this)) progress->add_data("trees_killed");
    if (const auto* challenges = service<ChallengeService>(*this))
        challenges->check_counted_challenges();
    if (auto* counters = service<ChallengeManager>(*this))
        static_cast<void>(counters->trigger_challenge_event("TREE", 1));
}

}  // namespace game
