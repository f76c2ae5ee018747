/*
 * Runs a melee attack as a routine that moves the weapon's sprite step by step, waiting for each
 * tween to finish. `shoot` fixes the timings for this attack, marks the weapon as attacking and
 * picks the form. Each form then pulls back, sounds, switches the hitbox on, strikes, returns and
 * ends the attacking state.
 */
#include "game/weapons/shooting_behaviors/melee_weapon_shooting_behavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tween.h"
#include "engine/scene2d/sprite.h"
#include "game/weapons/melee_weapon.h"
#include "game/weapons/weapon_stats/melee_weapon_stats.h"

namespace game {

void MeleeWeaponShootingBehavior::shoot(double distance) {
    auto* owner = dynamic_cast<MeleeWeapon*>(weapon());
    if (!owner || !owner->current_stats) return;
    const WeaponStats& numbers = *owner->current_stats;
    // Computed anew for each attack, so changes in attack speed count from the next one. It must
    // precede both routines, which dereference it.
    shooting_data.emplace(numbers, ShootingData::attack_speed(numbers, owner->context.stats));
    owner->set_shooting(true);
    if (owner->next_attack_type == MeleeAttackType::SWEEP) {
        start(sweep(distance));
    } else {
        start(thrust());
    }
}

bool MeleeWeaponShootingBehavior::deals_damage_on_return() const {
    const Weapon* owner = weapon();
    const auto* base = owner ? dynamic_cast<const MeleeWeaponStats*>(owner->stats.get()) : nullptr;
    return base && base->deal_dmg_on_return;
}

engine::Task<> MeleeWeaponShootingBehavior::thrust() {
    Weapon* owner = weapon();
    const WeaponStats& numbers = *owner->current_stats;
    const MeleeShootingData data = *shooting_data;
    const bool on_return = deals_damage_on_return();
    // The values needed later are read before the first wait, as `init_stats` may replace
    // `current_stats` while the routine is suspended.
    const engine::Vector2 start_pos = owner->sprite()->get_position();
    const auto recoil = static_cast<double>(numbers.recoil);
    const auto reach = static_cast<double>(numbers.max_range);

    auto move = move_sprite({start_pos.x - recoil, start_pos.y}, data.recoil_duration);
    co_await move->finished;
    play_shooting_sound();
    owner->enable_hitbox();
    move = move_sprite({start_pos.x + reach, start_pos.y}, data.atk_duration / 2.0);
    co_await move->finished;
    // The hitbox goes off at full reach, or after the way back when the weapon also hurts on
    // return; one of the two branches must run before the attack ends.
    if (!on_return) owner->disable_hitbox();
    move = move_sprite(start_pos, data.back_duration);
    co_await move->finished;
    if (on_return) owner->disable_hitbox();
    owner->set_shooting(false);
}

engine::Task<> MeleeWeaponShootingBehavior::sweep(double distance) {
    Weapon* owner = weapon();
    const WeaponStats& numbers = *owner->current_stats;
    const bool on_return = deals_damage_on_return();
    const auto reach = static_cast<double>(numbers.max_range);
    // The reach wins over the minimum: with a target at 120, a reach of 400 covers 250, but a
    // reach of 200 covers 200.
    const double covered = std::min(reach, std::max(MIN_SWEEP_DISTANCE, distance));
    // The duration depends on the distance covered, so it is updated before `data` is copied.
    shooting_data->update_atk_duration(covered);
    const MeleeShootingData data = *shooting_data;
    const double half = covered / 2.0;
    const double quarter = data.atk_duration / 4.0;
    // A flipped sprite starts its arc from the opposite side, which mirrors the whole sweep.
    const double side = owner->sprite()->is_flipped_v() ? 1.0 : -1.0;
    const engine::Vector2 start_pos = owner->sprite()->get_position();
    const auto recoil = static_cast<double>(numbers.recoil);

    double turn = side * SWEEP_ANGLE;
    auto move = move_sprite({start_pos.x - recoil, start_pos.y + side * half}, data.recoil_duration,
                            false, &turn);
    co_await move->finished;
    play_shooting_sound();
    owner->enable_hitbox();
    turn = 0.0;
    // With 250 covered, the blade starts 125 to one side, passes 187.5 ahead and ends 125 to the
    // other side. These two strikes are linear, so the blade does not slow down at the middle.
    move =
        move_sprite({start_pos.x + 0.75 * std::trunc(covered), start_pos.y}, quarter, true, &turn);
    co_await move->finished;
    turn = -side * SWEEP_ANGLE;
    move = move_sprite({start_pos.x - recoil, start_pos.y - side * half}, quarter, true, &turn);
    co_await move->finished;
    if (!on_return) owner->disable_hitbox();
    turn = 0.0;
    move = move_sprite(start_pos, data.back_duration, false, &turn);
    co_await move->finished;
    if (on_return) owner->disable_hitbox();
    owner->set_shooting(false);
}

}  // namespace game
