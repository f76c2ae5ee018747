/*
 * Fires all the shots of an attack at once, then plays the sprite's kick as a routine. `shoot`
 * draws an angle for each shot, and `shoot_projectile` has the arsenal spawn it and announces it
 * through `projectile_shot`, which the weapon uses to follow kills. The weapon counts as attacking
 * until the kick is over.
 */
#include "game/weapons/shooting_behaviors/ranged_weapon_shooting_behavior.h"

#include "engine/core/tween.h"
#include "engine/engine.h"
#include "engine/scene2d/sprite.h"
#include "game/projectiles/player_projectile.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_arsenal.h"
#include "game/weapons/weapon_stats/ranged_weapon_stats.h"

namespace game {

void RangedWeaponShootingBehavior::shoot(double /*distance*/) {
    Weapon* owner = weapon();
    const auto* numbers =
        owner ? dynamic_cast<const RangedWeaponStats*>(owner->current_stats.get()) : nullptr;
    // Leaves before the attacking state is set, since only `recoil` ends it.
    if (!numbers) return;
    play_shooting_sound();
    const engine::Vector2 start_pos = owner->sprite()->get_position();
    owner->set_shooting(true);
    engine::RandomNumberGenerator& rng = engine_of(*this).rng();
    // The weapon has already been turned by its accuracy error, which all shots share; the
    // projectile spread is then drawn for each shot on its own. An aim of 1.0 with a spread of 0.2
    // gives angles from 0.8 to 1.2.
    const double aim = owner->get_global_rotation();
    for (int64_t i = 0; i < numbers->nb_projectiles; ++i) {
        const double angle =
            aim + rng.randf_range(-numbers->projectile_spread, numbers->projectile_spread);
        shoot_projectile(angle, -engine::Vector2::from_angle(angle));
    }
    start(recoil(start_pos));
}

PlayerProjectile* RangedWeaponShootingBehavior::shoot_projectile(double rotation,
                                                                 engine::Vector2 knockback) {
    Weapon* owner = weapon();
    WeaponArsenal* weapons = owner ? owner->context.weapons : nullptr;
    const auto* numbers =
        owner ? dynamic_cast<const RangedWeaponStats*>(owner->current_stats.get()) : nullptr;
    if (!weapons || !numbers) return nullptr;
    PlayerProjectile* projectile =
        weapons->spawn_projectile(rotation, *numbers, owner->muzzle()->get_global_position(),
                                  knockback, false, owner->effects);
    // Emitted only for a shot that was really made, so a listener gets no null from here.
    if (projectile) projectile_shot.emit(projectile);
    return projectile;
}

// Returns to the position read before the kick, so repeated attacks do not make the sprite drift.
engine::Task<> RangedWeaponShootingBehavior::recoil(engine::Vector2 start_pos) {
    Weapon* owner = weapon();
    const WeaponStats& numbers = *owner->current_stats;
    auto move = move_sprite({start_pos.x - static_cast<double>(numbers.recoil), start_pos.y},
                            numbers.recoil_duration);
    co_await move->finished;
    move = move_sprite(start_pos, numbers.recoil_duration);
    co_await move->finished;
    owner->set_shooting(false);
}

}  // namespace game
