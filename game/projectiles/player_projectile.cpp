/*
 * Flies a shot and spends its own firing numbers. The physics step ends it past its reach, while
 * hits reported by the hit area use up a bounce, a pass or the shot itself. The critical-hit
 * handler adds bounces to the same record the hit handler reads. `copy_for_flight` and
 * `reset_for_pool` pass one record from flight to flight through `spare_numbers_`, which can spare
 * an allocation per shot.
 */
#include "game/projectiles/player_projectile.h"

#include <algorithm>
#include <numbers>

#include "engine/engine.h"
#include "game/effects/weapons/null_effect.h"
#include "game/entities/units/unit.h"
#include "game/global/entity_spawner.h"
#include "game/overlap/collision_layers.h"
#include "game/overlap/hitbox.h"
#include "game/projectiles/projectile_numbers.h"
#include "game/singletons/data/progress_data.h"
#include "game/singletons/run_data.h"

namespace game {

namespace layers = collision_layers;

namespace {

// What is left of a damage above 0 once a share of it is lost: cut, at least 1.
int64_t reduced(int64_t damage, double share_lost) {
    // A damage of 0 or less stays as it is, so the floor of 1 gives no damage to a shot without
    // any. Losing 0.25 of 10 leaves 7 (7.5 cut); losing 0.5 of 1 still leaves 1.
    if (damage <= 0) return damage;
    return std::max<int64_t>(
        1, static_cast<int64_t>(static_cast<double>(damage) * (1.0 - share_lost)));
}

}  // namespace

PlayerProjectile::PlayerProjectile(std::string name, double radius) : Projectile(std::move(name)) {
    hitbox()->set_shape(engine::Shape2D::circle(radius));
    hitbox()->watch(layers::bit(layers::ENEMY_HURTBOX));
    hitbox()->hit_something.connect(this, &PlayerProjectile::_on_Hitbox_hit_something);
    hitbox()->critically_hit_something.connect(
        this, &PlayerProjectile::_on_Hitbox_critically_hit_something);
}

void PlayerProjectile::set_effects(std::vector<std::shared_ptr<Effect>> effects) {
    hitbox()->effects = std::move(effects);
}

void PlayerProjectile::begin_use() {
    Projectile::begin_use();
    set_physics_process(enable_physics_process);
    reach_past_range_ = additional_distance();
}

double PlayerProjectile::additional_distance() const {
    const ProgressData* progress = progress_.get(*this);
    const engine::Variant* manual = progress ? progress->settings.find("manual_aim") : nullptr;
    return manual && manual->to_bool() ? MANUAL_AIM_ADDITIONAL_DISTANCE
                                       : PROJECTILE_ADDITIONAL_DISTANCE;
}

void PlayerProjectile::_physics_process(double delta) {
    if (to_be_destroyed) return;
    Projectile::_physics_process(delta);
    if (weapon_stats) {
        // Straight distance from the firing point, not the path flown, compared squared to avoid a
        // root. A range of 300 plus 100 ends the shot once the square passes 160000.
        const double reach = static_cast<double>(weapon_stats->max_range) + reach_past_range_;
        if (get_position().distance_squared_to(spawn_position) > reach * reach) {
            set_to_be_destroyed();
            return;
        }
    }
    if (rotation_speed != 0) rotate(SPIN_PER_STEP * std::numbers::pi / 180.0);
}

void PlayerProjectile::_on_Hitbox_hit_something(engine::Node* thing_hit) {
    Hitbox& area = *hitbox();
    // Replaces the whole list: after hits on A and then B only B is ignored, and what the creator
    // had set is gone from the first hit on.
    area.ignored_objects.assign(1, engine::Handle<engine::Node>(thing_hit));
    if (!weapon_stats) {
        set_to_be_destroyed();
        return;
    }
    RangedWeaponStats& numbers = *weapon_stats;
    // Bounces go first and leave the piercing untouched: with one of each, the first hit turns the
    // shot, the second passes through and the third ends it.
    if (numbers.bounce > 0) {
        bounce(thing_hit);
    } else if (numbers.piercing <= 0) {
        set_to_be_destroyed();
    } else {
        --numbers.piercing;
        area.damage = reduced(area.damage, numbers.piercing_dmg_reduction);
    }
    // Reached by a hit that ended the shot too; `numbers` is still valid then, since the reset
    // that moves the record away runs deferred.
    if (RunData* run = run_.get(*this)) run->manage_life_steal(numbers.lifesteal);
}

void PlayerProjectile::bounce(engine::Node* thing_hit) {
    RangedWeaponStats& numbers = *weapon_stats;
    --numbers.bounce;
    EntitySpawner* spawner = nullptr;
    if (auto* unit = dynamic_cast<Unit*>(thing_hit)) spawner = unit->_entity_spawner_ref.get();
    const engine::Node2D* target = spawner ? spawner->get_rand_enemy(nullptr) : nullptr;
    const double angle =
        target ? get_global_position().angle_to_point(target->get_global_position())
               : engine_of(*this).rng().randf_range(-std::numbers::pi, std::numbers::pi);
    velocity = engine::Vector2::from_angle(angle) * velocity.length();
    set_rotation(angle);
    numbers.max_range = static_cast<int64_t>(BOUNCED_RANGE);
    set_knockback_vector({}, 0.0);
    Hitbox& area = *hitbox();
    area.damage = reduced(area.damage, numbers.bounce_dmg_reduction);
}

void PlayerProjectile::_on_Hitbox_critically_hit_something(engine::Node* /*thing_hit*/) {
    std::vector<std::shared_ptr<Effect>>& effects = hitbox()->effects;
    bool spent = false;
    for (const auto& effect : effects) {
        // One critical hit takes 1 from each marker and adds a bounce for each, so a marker of
        // value 2 lasts two critical hits.
        if (!effect || effect->key != NullEffect::BOUNCE_ON_CRIT) continue;
        if (weapon_stats) ++weapon_stats->bounce;
        --effect->value;
        spent = spent || effect->value <= 0;
    }
    // Only the markers spent here leave: other effects of value 0 (an explosion's) stay.
    if (spent) {
        std::erase_if(effects, [](const std::shared_ptr<Effect>& e) {
            return e && e->key == NullEffect::BOUNCE_ON_CRIT && e->value <= 0;
        });
    }
}

std::shared_ptr<RangedWeaponStats> PlayerProjectile::copy_for_flight(
    const RangedWeaponStats& numbers) {
    // Moved rather than copied: a second holder would raise the use count and make `copy_numbers`
    // build a new record.
    std::shared_ptr<RangedWeaponStats> copy = std::move(spare_numbers_);
    copy_numbers(numbers, copy);
    return copy;
}

void PlayerProjectile::reset_for_pool() {
    spare_numbers_ = std::move(weapon_stats);
    weapon_stats.reset();
    spawn_position = {};
    Projectile::reset_for_pool();
}

}  // namespace game
