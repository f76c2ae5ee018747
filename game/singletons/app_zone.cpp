// App's zone records built for a run from the zone tables, and the rows behind a spawned unit.
#include "engine/engine.h"
#include "game/singletons/app.h"
#include "game/singletons/service_access.h"
#include "game/singletons/zone_progress.h"
#include "game/zones/game_zone_builder.h"

namespace game {

// Null when the tables are not there, and callers have to be ready for it: new_game stops the run
// on a null zone. The builder is a temporary that lives for this one call.
std::shared_ptr<ZoneData> App::create_game_zone(int64_t zone_id) const {
    if (!config_) return nullptr;
    engine::Engine& eng = engine_of(*this);
    return GameZoneBuilder(*config_, eng.scenes(), eng.log()).create_game_zone(zone_id);
}

// Falls back to zone 1 when there is no ZoneProgress.
std::shared_ptr<ZoneData> App::create_selected_game_zone() const {
    const auto* zones = service<ZoneProgress>(*this);
    return create_game_zone(zones ? zones->get_current_zone_id() : 1);
}

std::shared_ptr<ZoneData> App::create_gold_challenge_game_zone() const {
    return create_game_zone(GOLD_CHALLENGE_ZONE_ID);
}

// The row belongs to the tables, so callers must not free it.
const GameDRWaveUnit* App::get_wave_unit_config(int64_t wave_unit_id) const {
    return config_ ? config_->DTWaveUnit.get(wave_unit_id) : nullptr;
}

const GameDRWaveGroup* App::get_wave_group_config(int64_t wave_groupt_id) const {
    return config_ ? config_->DTWaveGroup.get(wave_groupt_id) : nullptr;
}

}  // namespace game
