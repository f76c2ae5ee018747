#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vector2.h"
#include "game/effects/burning_data.h"
#include "game/effects/effect.h"
#include "game/overlap/hit_area_shape.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

// The area that carries the numbers of a hit: a weapon's blade, a projectile, an explosion, an
// enemy's body. Its owner sets the numbers; the unit it enters reads them, runs its damage and
// emits `hit_something`, `critically_hit_something` and `killed_something` with itself, on which
// weapons and projectiles count their pierces, bounces and kills. It is seen by hurtboxes and
// watches nothing itself.
class Hitbox final : public HitAreaShape {
public:
    // Projectiles that a hit fires from the struck unit.
    struct ProjectilesOnHit {
        int64_t count = 0;
        std::shared_ptr<RangedWeaponStats> weapon_stats;
        bool auto_target_enemy = false;  // each aims at a random enemy
    };

    Hitbox();

    int64_t damage = 1;
    // Points from the struck unit back toward the source; the unit is pushed the other way.
    engine::Vector2 knockback_direction;
    double knockback_amount = 0.0;
    double crit_chance = 0.0;  // from 0 to 1
    double crit_damage = 1.0;  // the factor of a critical hit
    double effect_scale = 1.0;
    std::shared_ptr<BurningData> burning_data;  // none: the hit does not burn
    bool deals_damage = true;                   // false for areas that only touch (a slowing field)
    // Cleared when its owner is finished (a spent projectile): overlaps still reported before
    // its shape goes off at the end of the frame touch nobody.
    bool active = true;
    double accuracy = 1.0;    // handed on to the explosions the hit causes
    bool is_healing = false;  // heals the player instead of hurting
    std::optional<ProjectilesOnHit> projectiles_on_hit;
    std::vector<engine::Handle<engine::Node>> ignored_objects;  // never touched by this hitbox
    std::vector<std::shared_ptr<Effect>> effects;               // those of the weapon carrying it

    // Without a burning, a new empty one (chance 0).
    void set_damage(int64_t p_value, double p_accuracy = 1.0, double p_crit_chance = 0.0,
                    double p_crit_damage = 0.0,
                    std::shared_ptr<BurningData> p_burning_data = nullptr,
                    bool p_is_healing = false);
    void set_knockback(engine::Vector2 direction, double amount);
    bool ignores(const engine::Node* unit) const;
    // Finished (a spent shot): it touches nobody from now on, and a watching one hears no more
    // of the areas it meets in this step.
    void spend();
    // Back to a new hitbox's numbers, lists and switches (switched on), with only the connections
    // of `owner` left on its three signals: for the areas of nodes used again (projectiles).
    // `deals_damage` stays, being the area's kind.
    void reset(const engine::Object* owner);

    engine::Signal<engine::Node*> critically_hit_something;
    engine::Signal<engine::Node*> hit_something;
    engine::Signal<engine::Node*> killed_something;
};

}  // namespace game
