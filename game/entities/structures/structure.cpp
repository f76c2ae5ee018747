#include "game/entities/structures/structure.h"

#include "game/effects/structure_effects.h"

namespace game {

void Structure::set_data(const StructureEffect& data) {
    base_stats = data.stats;
    effects = data.effects;
}

void Turret::set_data(const StructureEffect& data) {
    Structure::set_data(data);
    if (const auto* turret = dynamic_cast<const TurretEffect*>(&data)) {
        shooting_speed = turret->shooting_animation_speed;
    }
}

}  // namespace game
