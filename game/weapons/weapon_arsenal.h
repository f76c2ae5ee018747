#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "game/weapons/weapon_stats/weapon_scaling.h"

namespace engine {
class Node;
}

namespace game {

class ExplodingEffect;
class PlayerProjectile;

// What weapons on the ring ask besides their numbers: their shots and explosions in the current
// scene. The weapon service is the one the game uses; see it for the rules.
class WeaponArsenal : public WeaponScaling {
public:
    // Fires a projectile of the numbers' scene from `pos` at the angle `rotation`, with its own
    // copies of `effects`; `deferred` for callers inside an overlap callback.
    virtual PlayerProjectile* spawn_projectile(double rotation,
                                               const RangedWeaponStats& weapon_stats,
                                               engine::Vector2 pos,
                                               engine::Vector2 knockback_direction = {},
                                               bool deferred = false,
                                               const Effects& effects = {}) = 0;
    // An explosion of the effect's scene at `pos`, set up at the end of the frame.
    virtual void explode(const ExplodingEffect& effect, engine::Vector2 pos, int64_t damage,
                         double accuracy, double crit_chance, double crit_dmg,
                         std::shared_ptr<BurningData> burning_data, bool is_healing = false,
                         std::vector<engine::Handle<engine::Node>> ignored_objects = {}) = 0;
};

}  // namespace game
