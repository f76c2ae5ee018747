#include "game/entities/structures/structure_scenes.h"

#include <memory>

#include "game/entities/structures/structure.h"

namespace game {

void register_structure_scenes(engine::SceneRegistry& scenes) {
    scenes.add(LANDMINE_SCENE, [] { return std::make_unique<Structure>("Landmine"); });
    scenes.add(TURRET_SCENE, [] { return std::make_unique<Turret>("Turret"); });
    scenes.add(FLAME_TURRET_SCENE, [] { return std::make_unique<Turret>("FlameTurret"); });
    scenes.add(WANDERING_BOT_SCENE, [] { return std::make_unique<Turret>("WanderingBot"); });
}

}  // namespace game
