/*
 * Reads the enemy speed factor from the current run, with 1.0 standing in when no run service is
 * found.
 */
#include "game/entities/units/enemies/enemy_scaling.h"

#include "game/singletons/run_data.h"
#include "game/singletons/service_access.h"

namespace game {

double enemy_speed_scaling(const engine::Node& node) {
    const RunData* run = service<RunData>(node);
    return run ? run->current_run_accessibility_settings.get("speed", 1.0).to_real() : 1.0;
}

}  // namespace game
