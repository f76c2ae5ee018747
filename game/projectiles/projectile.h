#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene2d/node2d.h"
#include "game/projectiles/hit_numbers.h"

namespace game {

// The moving base of everything that flies in a fight and hits: its creator sets its velocity,
// rotation and the numbers of its hit.
class Projectile : public engine::Node2D {
public:
    explicit Projectile(std::string name = "Projectile") : engine::Node2D(std::move(name)) {}

    engine::Vector2 velocity;  // pixels per second
    HitNumbers hit;

    int64_t get_damage() const { return hit.damage; }
    // Without a burning, a record with chance 0.
    void set_damage(int64_t value, double accuracy = 1.0, double crit_chance = 0.0,
                    double crit_damage = 0.0, std::shared_ptr<BurningData> burning_data = nullptr,
                    bool is_healing = false);
    void set_knockback_vector(engine::Vector2 knockback_direction, double knockback_amount);
    void set_effect_scale(double effect_scale) { hit.effect_scale = effect_scale; }
    void set_ignored_objects(std::vector<engine::Handle<engine::Node>> objects) {
        hit.ignored_objects = std::move(objects);
    }
};

}  // namespace game
