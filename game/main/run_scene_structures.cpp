// The run scene and the player's structures: their numbers follow the run's stats while the run
// burns, since a structure's burning adds the stats it scales with.
#include "game/entities/structures/structure.h"
#include "game/global/entity_spawner.h"
#include "game/main/run_scene.h"
#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

void RunScene::reload_structures_when_burning() {
    const auto* run = service<RunData>(*this);
    if (!run) return;
    const auto burning = rule_burning(run->effects, rules::BURN_CHANCE);
    if (!burning || burning->chance <= 0) return;
    for (const auto& entity : spawner_->structures) {
        if (auto* structure = dynamic_cast<Structure*>(entity.get())) structure->reload_data();
    }
}

}  // namespace game
