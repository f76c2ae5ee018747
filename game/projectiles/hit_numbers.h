#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/math/vector2.h"
#include "game/effects/burning_data.h"
#include "game/effects/effect.h"

namespace game {

// The numbers of a hit, which the struck unit reads: what a projectile's or an explosion's hit
// area carries. Kept on the projectile or explosion node until the hit areas come.
struct HitNumbers {
    int64_t damage = 0;
    double accuracy = 1.0;
    double crit_chance = 0.0;
    double crit_damage = 0.0;  // multiplier of a critical hit
    std::shared_ptr<BurningData> burning_data;
    bool is_healing = false;
    engine::Vector2 knockback_direction;  // points back toward the source
    double knockback_amount = 0.0;
    double effect_scale = 1.0;
    std::vector<std::shared_ptr<Effect>> effects;  // the area's own copies
    std::vector<engine::Handle<engine::Node>> ignored_objects;
};

}  // namespace game
