#pragma once

#include <cstdint>
#include <string>

#include "game/entities/units/unit.h"

namespace game {

// A neutral unit, a scrap tree: it stands where it was born (the base movement behaviour, and it
// takes no knockback), is hit by the player's weapons through its hurtbox and takes its numbers
// for the run's wave at `init`. It falls at its `number_of_hits_before_dying`-th damaging hit
// (burning ticks do not count), at the first with the run's "one_shot_trees", or when its health
// runs out; it drops loot like an enemy. A tree felled in play counts in the lifetime
// "trees_killed" and the "TREE" challenge counter; one removed by the wave's clean-up does not.
class Neutral : public Unit {
public:
    static constexpr double DEFAULT_SIZE = 112.0;
    static constexpr int64_t DEFAULT_HITS_BEFORE_DYING = 8;

    explicit Neutral(double size = DEFAULT_SIZE, std::string name = "Neutral");

    int64_t number_of_hits_before_dying = DEFAULT_HITS_BEFORE_DYING;  // set in the scene
    int64_t current_number_of_hits = 0;

    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* p_player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;
    void on_hurt() override;
    // Falls straight down (the knockback is ignored), never marked as clean-up.
    void die(engine::Vector2 knockback_vector = {}, bool p_cleaning_up = false) override;
};

}  // namespace game
