#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/node2d.h"
#include "game/projectiles/hit_numbers.h"

namespace game {

// A short-lived bursting hit area, created by the weapon service's `explode`.
class PlayerExplosion : public engine::Node2D {
public:
    explicit PlayerExplosion(std::string name = "PlayerExplosion")
        : engine::Node2D(std::move(name)) {}

    double sound_db_mod = -10.0;  // set by its creator before its first physics step
    HitNumbers hit;
    int64_t smoke_amount = 0;  // particles of its smoke

    void set_damage(int64_t value, double accuracy = 1.0, double crit_chance = 0.0,
                    double crit_damage = 0.0, std::shared_ptr<BurningData> burning_data = nullptr,
                    bool is_healing = false,
                    std::vector<engine::Handle<engine::Node>> ignored_objects = {});
    // Scales the explosion uniformly by max(0.1, p_area x (1 + the run's "explosion_size" / 100)).
    void set_area(double p_area);
    void set_smoke_amount(int64_t value) { smoke_amount = value; }
};

}  // namespace game
