#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/math/vector2.h"
#include "game/singletons/utils.h"
#include "game/zones/zone_data.h"

namespace game {

// The zone of the run in progress, the zones the game has, and the arena's bounds. App puts a
// newly built zone here when a run starts (or a saved run is laid back); the run scene, the
// wave manager and the spawner read it, and the run scene sets the arena's and the camera's
// bottom-right corners at each wave start. The zone list is read from
// res://singletons/zone_service.json when the service starts.
class ZoneService : public engine::Node {
public:
    static constexpr std::string_view CONFIG_PATH = "res://singletons/zone_service.json";

    ZoneService() : engine::Node("ZoneService") {}

    // ---- given with the service
    std::vector<std::shared_ptr<ZoneData>> zones;  // the zones of the zone table, in its order
    std::shared_ptr<ZoneData> challenge_zone;      // the gold challenge's zone

    // ---- the arena of the current wave, in pixels
    engine::Vector2 current_zone_min_position{0, 0};
    engine::Vector2 current_zone_max_position{0, 0};
    engine::Vector2 current_camera_zone_min_position{0, -50};
    engine::Vector2 current_camera_zone_max_position{0, 0};

    std::shared_ptr<ZoneData> current_zone;  // none before the first run

    // The current zone, whatever the id.
    std::shared_ptr<ZoneData> get_zone_data(int64_t my_id) const;
    // A copy of wave `index` (from 1) of the current zone, whatever the id: a new wave with a new
    // list of the same group records, so a caller may take groups out of it. Null when the
    // zone has no such wave.
    std::shared_ptr<WaveData> get_wave_data(int64_t my_id, int64_t index) const;
    // A random point of the arena kept `edge` pixels inside its borders; on an arena too small
    // for that, within a pixel of its centre line.
    engine::Vector2 get_rand_pos(int64_t edge = Utils::EDGE_MAP_DIST) const;
    // A random point of the square of side `area` around `base_pos`, the square first moved
    // `edge` pixels inside the arena.
    engine::Vector2 get_rand_pos_in_area(engine::Vector2 base_pos, double area,
                                         int64_t edge = Utils::EDGE_MAP_DIST) const;

protected:
    void _ready() override;
};

}  // namespace game
