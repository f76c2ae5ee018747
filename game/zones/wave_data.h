#pragma once

#include <memory>
#include <vector>

#include "engine/io/resource.h"
#include "game/zones/wave_group_data.h"

namespace game {

// One wave of a zone: the length of its clock, the cap on living enemies and its spawn groups
// in table order.
class WaveData : public engine::Resource {
public:
    double wave_duration = 60;  // seconds
    double max_enemies = 100;
    std::vector<std::shared_ptr<WaveGroupData>> groups_data;
};

}  // namespace game
