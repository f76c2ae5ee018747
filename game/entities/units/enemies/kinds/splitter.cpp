/*
 * Asks for several new enemies through a signal when it dies, once per life and not during a
 * clean-up.
 */
#include "game/entities/units/enemies/kinds/splitter.h"

#include "game/singletons/service_access.h"
#include "game/singletons/zone_service.h"

namespace game {

void Splitter::die(engine::Vector2 knockback_vector, bool p_cleaning_up) {
    // Read before the base call, after which a repeated death would look the same as a first.
    const bool first_death = !dead;
    Enemy::die(knockback_vector, p_cleaning_up);
    if (!first_death || p_cleaning_up) return;
    const auto* zones = service<ZoneService>(*this);
    for (int i = 0; i < SPLIT_COUNT; ++i) {
        // Without a zone service all three appear at the enemy's own position.
        const engine::Vector2 at =
            zones ? zones->get_rand_pos_in_area(get_global_position(), SPLIT_AREA)
                  : get_global_position();
        wanted_to_spawn_an_enemy.emit(enemy_to_spawn, at, 1);
    }
}

}  // namespace game
