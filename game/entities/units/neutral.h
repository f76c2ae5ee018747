#pragma once

#include <string>

#include "game/entities/units/unit.h"

namespace game {

// A neutral unit, as the scrap trees are until their own rules come: it stands where it was
// born (the base movement behaviour, and it takes no knockback), is hit by the player's weapons
// through its hurtbox and takes its numbers for the run's wave at `init`.
class Neutral : public Unit {
public:
    static constexpr double DEFAULT_SIZE = 112.0;

    explicit Neutral(double size = DEFAULT_SIZE, std::string name = "Neutral");

    void init(engine::Vector2 zone_min_pos, engine::Vector2 zone_max_pos,
              engine::Node2D* p_player_ref = nullptr,
              EntitySpawner* entity_spawner_ref = nullptr) override;
};

}  // namespace game
