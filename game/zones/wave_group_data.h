#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/resource.h"
#include "game/zones/wave_unit_data.h"

namespace game {

// A spawn group of a wave: when it falls due on the wave clock (seconds), how often it repeats
// and where its units appear. The defaults are those of a group that no table row fills: it
// spawns nothing.
class WaveGroupData : public engine::Resource {
public:
    double spawn_chance = 1.0;  // from 0 to 1, when the group first falls due
    double spawn_timing = 1;    // seconds after the wave's start
    double repeating = 999;     // repeats after the first time; 0 or less for none
    double repeating_interval = 3;
    double reduce_repeating_interval = 0;  // taken off the interval after each repeat
    double min_repeating_interval = 1;
    double area = -1;  // side in pixels of the square its units appear in; -1: the whole arena
    bool spawn_edge_of_map = false;
    double spawn_dist_away_from_edges = 0;  // pixels kept from the borders when spread
    std::vector<std::shared_ptr<WaveUnitData>> wave_units_data;
    bool is_neutral = false;
    bool is_boss = false;
    bool is_elite = false;
    double min_difficulty = 0;  // lowest difficulty of the run at which it may fall due
    // The wave-group row it was built from (-1: none); passed to every unit it brings.
    int64_t wave_groupt_id = -1;
};

}  // namespace game
