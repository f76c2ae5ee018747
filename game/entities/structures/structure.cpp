/*
 * Gives a structure its authored numbers and effects and derives its fighting numbers through the
 * WeaponService. If that service cannot be reached when the data is set, stats stays null and
 * entering the tree tries again.
 */
#include "game/entities/structures/structure.h"

#include <algorithm>

#include "game/effects/structure_effects.h"
#include "game/effects/weapons/burning_effect.h"
#include "game/singletons/service_access.h"
#include "game/weapons/weapon_service.h"

namespace game {

Structure::Structure(std::string name) : Entity(std::move(name)) {
    set_collision_layer(0);
    set_collision_mask(0);
}

void Structure::set_data(const StructureEffect& data) {
    base_stats = data.stats;
    effects = data.effects;
    reload_data();
}

void Structure::_enter_tree() {
    Entity::_enter_tree();
    // Made outside a tree, the numbers could not read the run: work them out now.
    if (!stats && base_stats) reload_data();
}

void Structure::reload_data() {
    const auto* weapons = service<WeaponService>(*this);
    if (!weapons || !base_stats) return;
    // Rebuilds stats from base_stats, so repeated reloads do not pile up.
    stats = weapons->init_ranged_stats(base_stats.get(), "", {}, effects, true);
    for (const auto& effect : effects) {
        const auto* burning = dynamic_cast<const BurningEffect*>(effect.get());
        if (!burning || !burning->burning_data) continue;
        const BurningData& from = *burning->burning_data;
        // A local copy carries the scaled damage, leaving the shared effect's data untouched. The
        // floor is 1: authored 2 with scaling -4 gives 1, with scaling 3 gives 5.
        const BurningData own(
            from.chance,
            std::max(1.0, from.damage + weapons->get_scaling_stats_value(stats->scaling_stats)),
            from.duration, from.spread, from.type);
        stats->burning_data = weapons->init_burning_data(&own, false, true);
    }
}

}  // namespace game
