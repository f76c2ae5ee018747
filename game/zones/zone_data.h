#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "engine/io/resource.h"
#include "game/zones/wave_data.h"

namespace game {

// A zone (a chapter): the arena's size in tiles of 64 pixels and its waves in play order, the
// last one the boss wave. App builds the zone of every run afresh from the zone tables; the
// zones listed with the zone service are authored files that say which zones exist and which
// is open from the start, and hold no waves.
class ZoneData : public engine::Resource {
public:
    int64_t my_id = 0;  // the id of the zone table's row
    bool unlocked_by_default = false;
    std::string name;
    std::string icon;  // picture path, "" for none
    int64_t width = 24;
    int64_t height = 32;
    std::vector<std::shared_ptr<WaveData>> waves_data;  // wave n is element n - 1

    // The authored fields: id, unlock flag, name, icon and size.
    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader);
};

}  // namespace game
