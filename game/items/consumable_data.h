#pragma once

#include <string>
#include <vector>

#include "game/items/item_data.h"

namespace game {

// A pickup dropped in the arena (a repair pickup, the item box, the diamond box). Its effects
// are applied once when it is picked up and never removed.
class ConsumableData : public ItemData {
public:
    bool to_be_processed_at_end_of_wave = false;  // also queued for a choice at the wave's end
    std::vector<std::string> pickup_sounds;       // sound paths, one played at random

    void read_json(const engine::Dictionary& d, engine::ResourceLoader& loader) override;
};

}  // namespace game
