#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/effects/effect.h"
#include "game/projectiles/projectile.h"
#include "game/singletons/service_access.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

class ProgressData;
class RunData;

// A projectile fired by the player's ranged weapons, by structures and by item effects (through
// the weapon service). It flies with its own copy of the firing numbers, whose piercing, bounce
// and range it uses up: a hit passes through while piercing is left (each pass costing its share
// of the damage), turns toward a random enemy while a bounce is left (no longer ended by its
// range, and pushing no more), and otherwise ends it; a critical hit spends its bounce-on-crit
// markers for extra bounces; every hit rolls the lifesteal. It ends once it is farther than its
// range plus PROJECTILE_ADDITIONAL_DISTANCE from where it was fired (less under manual aim).
// Its hit area looks for the enemies' hurtboxes.
class PlayerProjectile : public Projectile {
public:
    static constexpr const char* KIND = "player projectile";
    static constexpr double PROJECTILE_ADDITIONAL_DISTANCE = 100;
    static constexpr double MANUAL_AIM_ADDITIONAL_DISTANCE = 50;
    static constexpr double SPIN_PER_STEP = 25.0;  // degrees, whatever the rotation speed
    static constexpr double BOUNCED_RANGE = 99999;

    explicit PlayerProjectile(std::string name = "PlayerProjectile", double radius = 12.0);

    // ---- set in the scene
    bool enable_physics_process = false;  // a projectile that flies sets it
    int64_t rotation_speed = 0;           // any other than 0 spins it

    // ---- set by its creator
    std::shared_ptr<RangedWeaponStats> weapon_stats;  // its own copy
    engine::Vector2 spawn_position;                   // where it was fired

    // The hit area's effects; the caller passes copies of its own.
    void set_effects(std::vector<std::shared_ptr<Effect>> effects);
    // A copy of the numbers for its flight, written into the record of its last flight when
    // nobody else holds that (see copy_numbers): give it to `weapon_stats`.
    std::shared_ptr<RangedWeaponStats> copy_for_flight(const RangedWeaponStats& numbers);

    void _on_Hitbox_hit_something(engine::Node* thing_hit);
    void _on_Hitbox_critically_hit_something(engine::Node* thing_hit);

    void reset_for_pool() override;

protected:
    void begin_use() override;
    void _physics_process(double delta) override;

private:
    // Turns toward a random enemy of the spawner of the body hit, or anywhere without one.
    void bounce(engine::Node* thing_hit);
    double additional_distance() const;

    double reach_past_range_ = PROJECTILE_ADDITIONAL_DISTANCE;  // read as each flight begins
    std::shared_ptr<RangedWeaponStats> spare_numbers_;          // those of its last flight
    CachedService<RunData> run_;
    CachedService<ProgressData> progress_;
};

}  // namespace game
